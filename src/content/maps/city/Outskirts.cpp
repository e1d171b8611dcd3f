/*
 * Builds the land, shore and roadside beyond the ring road, and separately the distant sea and
 * hills. DevelopOutskirts fills the plot's body, tall and detail sceneries, with ShoreAt deciding
 * for both ground and props whether a place is beach, quay or land. Props that need objects are
 * left to AddLivingProps, which is queued on the plot and works from the constants here and from
 * Roads(). Horizon uses no plot and returns a scenery of its own.
 */
#include "content/kit/Shapes.h"
#include "content/maps/city/Districts.h"
#include "content/maps/city/Landmarks.h"
#include "content/traffic/StreetProps.h"

using namespace engine;
using namespace kit;

namespace content::city {
namespace {

using namespace palette;

constexpr float QuayWidth = 34, VergeWidth = 60;
constexpr float QuayFrom = -330, QuayTo = 560;  // x
// Ships lie 29 beyond the cranes. With a half width of 12 they take up 17 to 41 from the crane
// line, so the trolley at 26 hangs over them.
constexpr float CraneLine = -RingReach - 39, ShipLine = -RingReach - 68;
constexpr float CraneSpots[] = {-200, -140, 110, 170, 230, 440};  // x
// Relative to a crane's origin; it has to match the underside of the trolley that AddCrane draws.
constexpr Vec3 CraneTrolley{0, 33, -26};

enum class Shore { Beach, Quay, Land };

// The quay is tested first. Its x > QuayFrom and the beach's x <= QuayFrom leave no gap between
// them: (-400, 0, -700) is beach. West of -560 the beach ends at z = 520, and (-700, 0, 600) is
// land.
Shore ShoreAt(Vec3 point) {
    if (point.z < -RingReach && point.x > QuayFrom && point.x < QuayTo) return Shore::Quay;
    return (point.x < -560 && point.z < 520) || (point.z < -560 && point.x <= QuayFrom) ? Shore::Beach : Shore::Land;
}

// The ground beyond the pavement, which lies to the right of `edge`.
void AddShore(Plot& plot, const Path& edge) {
    // The loop indexes these paths in step with `edge`, so it relies on Offset giving one point
    // for each point of it.
    const Path crest = Offset(edge, 14), quay = Offset(edge, QuayWidth), far = Offset(edge, VergeWidth);
    for (std::size_t i = 1; i < edge.size(); ++i) {
        const auto part = [i](const Path& path) { return Path{path[i - 1], path[i]}; };
        // The outer rim is put 0.6 under SeaLevel, at -2.8, so that the water covers the ground's
        // edge.
        const auto sunk = [i](const Path& path) {
            return Path{path[i - 1].WithY(SeaLevel - 0.6f), path[i].WithY(SeaLevel - 0.6f)};
        };
        // The middle of a segment decides for the whole of it, so the kind of ground changes just
        // at the points of `edge`. Beach is flat for 14 and then falls until 34, land is flat for
        // 34 and falls until 60, and the quay stays flat.
        switch (ShoreAt((edge[i - 1] + edge[i]) / 2)) {
            case Shore::Beach:
                plot.tall.AddTiled(Surface::Grass,
                                   Strip(part(edge), part(crest)).Add(Strip(part(crest), sunk(quay))).Tint(Sand));
                break;
            case Shore::Quay: plot.tall.AddTiled(Surface::Concrete, Strip(part(edge), part(quay)).Tint(Stone)); break;
            case Shore::Land:
                plot.tall.AddTiled(Surface::Grass,
                                   Grassy(Strip(part(edge), part(quay)).Add(Strip(part(quay), sunk(far)))));
                break;
        }
    }
}

void AddWayside(Plot& plot) {
    plot.AlongKerbs(21, 1.4f, [&](const Plot::Frontage&, const Pose& pose, int index) {
        const float yaw = YawOf(pose.rotation * Vec3::Forward);
        // A random spot on the side away from the road, sunk by 0.1. Braces evaluate from left to
        // right, so x is drawn before z and the same seed gives the same spot.
        const auto beyond = [&](float from, float to) {
            return pose.position +
                   pose.rotation * Vec3{plot.random.Range(from, to), -0.1f, plot.random.Range(-6.0f, 6.0f)};
        };
        // Lamps take the even poses, one in about 42 m; parasols on the beach take the odd ones
        // between them.
        if (index % 2 == 0) plot.detail.Place(props::StreetLamp(), pose.position, yaw);
        switch (ShoreAt(pose.position)) {
            case Shore::Beach:
                Plant(plot.detail, Tree::Palm, beyond(5, 7), plot.random, 1.25f);
                if (index % 2) plot.detail.Place(props::Parasol(), beyond(10, 15));
                break;
            case Shore::Quay:
                if (index % 3 == 0) AddContainer(plot.detail, beyond(9, 14), plot.random);
                break;
            case Shore::Land:
                Plant(plot.detail, static_cast<Tree>(plot.random.Range(0, 3)), beyond(7, 14), plot.random, 1.3f);
                Plant(plot.detail, Tree::Pine, beyond(16, 36), plot.random, 1.7f);
                // The index starts again on each frontage, so billboards stand at poses 4, 13, 22
                // and so on, about 189 m apart.
                if (index % 9 != 4) break;
                const Scenery::Frame frame(plot.detail, Standing(beyond(12, 13), yaw + 25));
                AddBillboard(plot.detail, Advert(plot.random.Range(0, AdvertCount)), 15, 6);
        }
    });
    int crossings = 0;
    for (const Plot::Frontage& frontage : plot.block.frontages) {
        if (LengthOf(frontage.kerb) < 250) continue;
        // The negative offset leads from the kerb back to the middle of the ring road.
        const Pose middle = Along(Offset(frontage.kerb, -Ring.HalfWidth()), LengthOf(frontage.kerb) * 0.3f);
        const Scenery::Frame frame(plot.body, Standing(middle.position, YawOf(middle.rotation * Vec3::Forward)));
        const float span = 2 * Ring.HalfWidth() + 6;
        // Counts long frontages alone: the first gets a footbridge with Advert(1), the second a
        // gantry, the third a footbridge with Advert(3).
        if (++crossings % 2)
            AddFootbridge(plot.body, span, Advert(crossings));
        else
            AddGantry(plot.body, Sign::Ring, span);
    }
}

void AddHarbour(Plot& plot) {
    for (const float x : CraneSpots) {
        const Scenery::Frame frame(plot.tall, {{x, 0, CraneLine}});
        // Blue at -200 and -140, Orange at 110, 170 and 230, Red at 440.
        AddCrane(plot.tall, x < 0 ? Blue : x < 300 ? Orange : Red);
    }
    for (const float x : {-165.0f, 170.0f}) {
        // AddShip has its origin on the waterline, so the frame is put at SeaLevel and not at 0.
        const Scenery::Frame frame(plot.tall, {{x, SeaLevel, ShipLine}});
        AddShip(plot.tall, plot.random);
    }
    const Scenery::Frame frame(plot.tall, {{-765, 0, -735}});
    AddLighthouse(plot.tall);
}

// Gets nothing but the object to add to, so it finds the frontages again through Roads() and the
// cranes through CraneSpots.
void AddLivingProps(Object& outskirts) {
    for (const float x : CraneSpots) AddCraneHook(outskirts, {Vec3{x, 0, CraneLine} + CraneTrolley});
    for (float z = -500; z < 450; z += 190) AddBuoy(outskirts, {{-RingReach - 85, SeaLevel, z}});
    for (float z = -300; z < 500; z += 170) AddWindTurbine(outskirts, Standing({RingReach + 48, 0, z}, -110));
    for (const Plot::Frontage& frontage : Roads().Outside().frontages) {
        const Vec3 from = frontage.kerb.front(), to = frontage.kerb.back();
        // A frontage whose ends nearly agree in x or in z runs along an axis and needs no board. A
        // corner's ends differ in both, and its board goes 3.4 from the kerb, halfway round.
        if (std::abs(from.x - to.x) < 1 || std::abs(from.z - to.z) < 1) continue;  // straight
        const Pose bend = Along(Offset(frontage.kerb, 3.4f), LengthOf(frontage.kerb) / 2);
        AddChevronBoard(outskirts, {bend.position, bend.rotation * Quat::Euler(0, -140, 0)}, Dorvu::Direction::Left);
    }
}

}  // namespace

void DevelopOutskirts(Plot& plot) {
    constexpr float WallHeight = 0.85f, SolidHeight = 12;
    const Path edge = plot.block.Inside();
    plot.block.AddPavement(plot.body, Stone);
    plot.body.Add(Surface::Plain,
                  Sweep({{0.5f, 0}, {0.5f, WallHeight}, {0, WallHeight}, {0, 0}}, edge).Tint(Chalk.Shaded(0.9f)));
    // Follows the same line as the low parapet but uses SolidHeight, 12 against the 0.85 that is
    // seen.
    plot.body.AddWall(edge, 0, 4, SolidHeight);
    AddShore(plot, edge);
    AddWayside(plot);
    AddHarbour(plot);
    plot.livingProps.push_back(AddLivingProps);
}

Scenery Horizon() {
    constexpr float Far = 1900, Near = RingReach + 20, Foot = RingReach + 60;
    Scenery scenery;
    scenery.castsShadows = false;
    // Two patches form an L along the west and north. The second starts at x = -Near, where the
    // first ends, so they do not overlap.
    Shape sea = Patch({{-Far, -Far}, {-Near, Far}}).Add(Patch({{-Near, -Far}, {Far, -Near}}));
    sea.Add(Patch({{-Near, -Near}, {-560, -560}}));  // the bay outside the ring road's corner
    scenery.AddTiled(Surface::Water, sea.Move({0, SeaLevel, 0}).Tint(Sea));
    // The foot of the hills rounds three corners and leaves out the one at -x, -z, where the sea
    // lies.
    Path foot{{-Foot - 30, 0, 430}};
    Append(foot, Arc({-570, 0, 570}, Foot - 570, -90, 0, 8));
    Append(foot, Arc({570, 0, 570}, Foot - 570, 0, 90, 8));
    Append(foot, Arc({570, 0, -570}, Foot - 570, 90, 182, 8));
    // The foot is lowered to 0.5 under SeaLevel so that no gap shows above the water.
    AddHills(scenery, Offset(foot, 0, SeaLevel - 0.5f), 150, 380);
    scenery.Bake(600);
    return scenery;
}

}  // namespace content::city
