/*
 * Fills a plot according to the district that its centre lies in. Each recipe lays the ground
 * first and sets aside room for landmarks or lots before it lines the streets with buildings;
 * street furniture and parked cars come last. Fixed scenery goes into the plot's body, tall and
 * detail parts, while things that need live objects are queued in livingProps as functions to run
 * when their parent object is built. Those functions copy what they need. Choices come from the
 * plot's own random numbers, so an added or moved draw changes what follows it in that plot.
 */
#include "content/maps/city/Districts.h"

#include <algorithm>
#include <array>

#include "content/kit/Shapes.h"
#include "content/maps/Maps.h"
#include "content/maps/city/Buildings.h"
#include "content/maps/city/Landmarks.h"
#include "content/traffic/Cargo.h"
#include "content/traffic/RoadEvents.h"
#include "content/traffic/StreetProps.h"

using namespace engine;
using namespace kit;

namespace content::city {
namespace {

using namespace palette;
using Frontage = Plot::Frontage;

constexpr Color Cobbles = Color::Hex(0xD2B494), Granite = Color::Hex(0xB4B4B8), Apron = Color::Hex(0xA8A49E);

// Hides kit's function of the same name, which takes a direction; hence the qualified call.
float YawOf(const Pose& pose) {
    return kit::YawOf(pose.rotation * Vec3::Forward);
}

// Keeps the position and heading but drops any tilt.
Pose Turned(const Pose& pose, float yaw) {
    return Standing(pose.position, YawOf(pose) + yaw);
}

// Events start and vehicles appear at these.
bool IsKeptClear(Vec3 point) {
    constexpr float Clearance = 22;
    // Things beside the avenue stand more than a metre outside this limit and stay. It catches
    // those where the delivery leaves the road and crosses the pavement to a lot.
    return DistanceTo(CityData().Route("Delivery").points, point) < Avenue.HalfWidth() - 1 ||
           std::ranges::any_of(CityData().places, [&](const MapPlace& place) {
               return place.name.ends_with("Start") && Distance(place.pose.position, point) < Clearance;
           });
}

// Lamps and trees by turns, with now and then a bench or a bus stop.
void Furnish(Plot& plot, const Prop& lamp, std::initializer_list<Tree> trees) {
    plot.AlongKerbs(17, 1.1f, [&](const Frontage& frontage, const Pose& pose, int index) {
        if (IsKeptClear(pose.position)) return;
        // Side streets get the district's own lamp; avenues and the ring road get the tall common
        // one.
        if (index % 2 == 0)
            return plot.detail.Place(frontage.profile == SideStreet ? lamp : props::StreetLamp(), pose.position,
                                     YawOf(pose));
        const Vec3 behind = pose.position + pose.rotation * Vec3{1.2f, 0, 5};
        // 3 is odd, so a bus stop takes the place of a tree and not of a lamp.
        if (index == 3 && frontage.profile == Avenue && plot.random.Chance(0.5f))
            return plot.detail.Place(props::BusStop(), behind, YawOf(pose));
        // Without trees there is nothing to choose from below. Such districts go without benches
        // too.
        if (trees.size() == 0) return;
        Plant(plot.detail, trees.begin()[plot.random.Range(0, static_cast<int>(trees.size()))], pose.position,
              plot.random, 0.9f);
        if (plot.random.Chance(0.3f)) plot.detail.Place(props::Bench(), behind, YawOf(pose));
    });
}

// Most parked cars are scenery, which is cheaper; some blocks have a real vehicle among them, or a road event.
void Park(Plot& plot, float chance) {
    int parked = 0;
    plot.AlongKerbs(24, -1.2f, [&](const Frontage& frontage, const Pose& pose, int) {
        // The chance is drawn for side streets only, and `parked` counts just the places that pass
        // all three tests.
        if (frontage.profile != SideStreet || !plot.random.Chance(chance) || IsKeptClear(pose.position)) return;
        // At the second place a real vehicle comes in a quarter of cases; otherwise the scenery
        // car below is used. The fourth may become a road event in the same way. Since the count
        // passes each number once, a plot gets at most one of each.
        if (++parked == 2 && plot.random.Chance(0.25f))
            return plot.livingProps.push_back([pose](Object& sector) { AddParkedVehicle(sector, pose); });
        if (parked == 4 && plot.random.Chance(0.6f))
            return plot.livingProps.push_back([pose](Object& sector) { AddRoadEventSpot(sector, pose); });
        plot.detail.PlaceAt(props::ParkedCar(plot.random), pose);
    });
}

void AddLandmark(Plot& plot, Vec3 at, Vec2 size, const std::function<void(Scenery&)>& add, float yaw = 0) {
    const Pose pose = Standing(plot.Grounded(at), yaw);
    // Must come before the streets are lined, so that buildings keep off this ground.
    plot.Reserve(pose, size);
    // Sets the origin to the landmark's pose for as long as it lives, so it needs a name: a
    // temporary would be gone before the next line.
    const Plot::Site site(plot, pose);
    add(plot.tall);
}

// Landmarks are given in city coordinates and every plot of a district is asked, so this picks the
// one plot that gets it.
bool Holds(const Plot& plot, Vec3 point) {
    return Encloses(plot.block.outline, point);
}

// An open square on a corner, with a landmark in it.
void AddSquare(Plot& plot, Vec3 at, float size, void (*landmark)(Scenery&), Tree tree) {
    if (!Holds(plot, at)) return;
    AddLandmark(plot, at, {size, size}, landmark);
    for (const Vec3 spot : Arc(at, size * 0.3f, 30, 330, 5)) {
        Plant(plot.detail, tree, plot.Grounded(spot), plot.random);
        // The tree's spot turned by 30 degrees about the middle, so that parasols stand between
        // the trees at the same distance.
        plot.detail.Place(props::Parasol(), plot.Grounded(at + Quat::Euler(0, 30, 0) * (spot - at)));
    }
}

void Downtown(Plot& plot) {
    plot.Lay(Surface::Paving, Granite, Granite);
    AddSquare(plot, {22, 0, 172}, 62, AddTelevisionTower, Tree::Blossom);
    // No gap: the towers stand wall to wall.
    plot.LineStreets({.width = {28, 40}, .depth = {26, 36}, .gap = 0}, Tower);
    Furnish(plot, props::StreetLamp(), {Tree::Lime});
    Park(plot, 0.5f);
}

void Midtown(Plot& plot) {
    plot.Lay(Surface::Paving, Stone);
    plot.LineStreets({.width = {17, 30}, .depth = {15, 20}}, MidRise);
    Furnish(plot, props::StreetLamp(), {Tree::Green, Tree::Autumn});
    Park(plot, 0.5f);
}

// Strings of pennants over the side streets. Each block hangs those of the streets to its west and north.
void AddBunting(Plot& plot) {
    constexpr std::array Cloths{Red, Yellow, Chalk, Blue, Color::Hex(0x3E9C6B)};
    constexpr int Pennants = 15;
    constexpr float Height = 7.3f, Sag = 2.6f;
    // From the back of one pavement to the back of the other. The string starts at 0 and runs to
    // -span, as the far side of the street lies to the left of a kerb's pose.
    const float span = 2 * (SideStreet.HalfWidth() + RoadNetwork::PavementWidth);
    const Path string = kit::Curve({0, Height, 0}, {-span / 2, Height - Sag, 0}, {-span, Height, 0}, Pennants);
    Shape bunting;
    for (int i = 0; i < Pennants; ++i) {
        // Midway between two neighbouring points of the string and 0.85 m below, which takes one
        // more point than there are pennants.
        const Vec3 tip = (string[i] + string[i + 1]) / 2 + Vec3::Down * 0.85f;
        bunting.Add(Shape().AddTriangle(string[i], string[i + 1], tip).Tint(Cloths[i % Cloths.size()]));
    }
    // Made once and shared by all plots. The flipped copy gives the cloths a back, so that they
    // show from both ways along the street.
    static const Prop prop{bunting.Add(Shape(bunting).Flip()).ToMesh(), 90};
    plot.AlongKerbs(42, RoadNetwork::PavementWidth, [&](const Frontage& frontage, const Pose& pose, int) {
        // Both blocks on a street walk it, in opposite directions. North gives a sum of 1 and
        // south -1, so one of the two hangs the string. The point 60 m across lies in the block
        // opposite, which must be old town as well.
        const Vec3 heading = pose.rotation * Vec3::Forward, across = pose.position + pose.rotation * Vec3{-60, 0, 0};
        if (frontage.profile == SideStreet && heading.x + heading.z > 0 && DistrictAt(across) == District::OldTown)
            plot.detail.PlaceAt(prop, pose);
    });
}

void OldTown(Plot& plot) {
    plot.Lay(Surface::Paving, Cobbles, Cobbles);
    AddSquare(plot, {-400, 0, -200}, 56, AddClockTower, Tree::Lime);
    plot.LineStreets({.width = {13, 22}, .depth = {11, 14}}, TownHouse);
    Furnish(plot, props::Lantern(), {Tree::Blossom, Tree::Lime});
    AddBunting(plot);
    Park(plot, 0.4f);
}

void Hills(Plot& plot) {
    constexpr Vec3 Summit{-450, 0, 420};
    plot.Lay(Surface::Grass, Lawn);
    // Several plots are hills, but the summit lies in one.
    if (Holds(plot, Summit)) AddLandmark(plot, Summit, {16, 16}, AddWaterTower);
    plot.LineStreets({.width = {11, 16}, .depth = {8.5f, 11}, .gap = 13, .setback = 6}, Villa);
    // One tree for each 20 m of outline: 600 m ask for 30.
    plot.Scatter(RoundToInt(LengthOf(plot.block.outline) / 20), 4, [&](Vec3 at) {
        Plant(plot.detail, plot.random.Chance(0.5f) ? Tree::Pine : Tree::Green, at, plot.random, 1.35f);
    });
    Furnish(plot, props::Lantern(), {Tree::Autumn, Tree::Green, Tree::Blossom});
    Park(plot, 0.25f);
}

void Gardens(Plot& plot) {
    constexpr float PondRadius = 34;
    plot.Lay(Surface::Grass, Lawn, Cobbles);
    // Placed without asking Holds, because the whole park is a single plot; the grid has no
    // junction in its middle.
    AddLandmark(plot, {-75, 0, 50}, {64, 24}, AddFerrisWheel, 40);
    const Vec3 middle = plot.centre + Vec3::Up * 0.04f;
    const Path shore = Arc(middle, PondRadius, 0, 360, 24);
    plot.ponds.push_back(shore);
    // 98 m square, or 49 m each way: the pond's 34 m and the 15 m out to the ring of trees. It
    // must be set aside before trees are scattered.
    plot.Reserve({middle}, Vec2{1, 1} * (2 * PondRadius + 30));
    // The water stands 0.25 m above the ground, inside a rim 0.7 m high.
    plot.body.AddTiled(Surface::Water, Fan(Offset(shore, 0, 0.25f), middle + Vec3::Up * 0.25f).Tint(Sea));
    plot.body.AddGround(Surface::Paving, Ribbon(shore, -14, 0).Tint(Cobbles));
    plot.body.Add(Surface::Plain, Sweep({{0.4f, 0}, {0.4f, 0.7f}, {-0.4f, 0.7f}, {-0.4f, 0}}, shore).Tint(Chalk));
    plot.body.AddWall(shore, -0.4f, 0.4f, 2);
    // Negative is outwards here. The path takes 14 m, the trees stand a metre beyond it, and the
    // benches 2 m nearer to the water, on the path's outer edge.
    for (const Pose& pose : Spread(Offset(shore, -15), 24)) {
        Plant(plot.detail, Tree::Blossom, pose.position, plot.random, 1.2f);
        plot.detail.Place(props::Bench(), pose.position + pose.rotation * Vec3{2, 0, 5}, YawOf(pose) + 180);
    }
    plot.Scatter(110, 5, [&](Vec3 at) {
        // Relies on the order of Tree: the values 0 to 4 are those that grow in the park.
        Plant(plot.detail, static_cast<Tree>(plot.random.Range(0, 5)), at, plot.random, 1.5f);
    });
    Furnish(plot, props::Lantern(), {Tree::Blossom});
    plot.livingProps.push_back([middle](Object& sector) { AddFireworks(sector, {middle}, Yellow); });
}

void Industry(Plot& plot) {
    plot.Lay(Surface::Concrete, Apron, Apron);
    if (plot.random.Chance(0.6f)) AddLandmark(plot, plot.centre, {56, 44}, AddRefinery);
    // The warehouses go first, since they need the most room; the narrow stacks of the next row
    // take what is left.
    plot.LineStreets({.width = {34, 56}, .depth = {22, 30}, .gap = 13, .setback = 6}, Warehouse);
    plot.LineStreets({.width = {12.2f, 12.2f}, .depth = {2.5f, 5.5f}, .gap = 20, .setback = 1}, ContainerStack);
    plot.Scatter(3, 6,
                 [&](Vec3 at) { plot.livingProps.push_back([at](Object& sector) { AddCargoSlot(sector, {at}); }); });
    Furnish(plot, props::StreetLamp(), {});
    Park(plot, 0.25f);
}

void Docks(Plot& plot) {
    plot.Lay(Surface::Concrete, Apron, Apron);
    for (const float side : {-1.0f, 1.0f}) {
        // The western shed gets yaw 0 and the eastern one 180, so the two face opposite ways.
        const Pose front = Standing(plot.centre + Vec3{side * 55, 0, 0}, 90 + side * 90);
        // Claims 60 m of depth for a shed of 28, which leaves it a yard. If the ground is not to
        // be had, that side goes without.
        if (!plot.Claim(front, {70, 60})) continue;
        const Plot::Site site(plot, front);
        Shed(plot, {70, 28}, side > 0 ? Red.Shaded(0.85f) : Blue, Sign::Harbour);
    }
    plot.LineStreets({.width = {12.2f, 12.2f}, .depth = {3, 6}, .gap = 7, .setback = 3}, ContainerStack);
    Furnish(plot, props::StreetLamp(), {});
}

void Beach(Plot& plot) {
    plot.Lay(Surface::Grass, Lawn, Sand);
    plot.LineStreets({.width = {30, 42}, .depth = {15, 19}, .gap = 14, .setback = 1}, Hotel);
    plot.Scatter(30, 3, [&](Vec3 at) { Plant(plot.detail, Tree::Palm, at, plot.random, 1.2f); });
    Furnish(plot, props::Lantern(), {Tree::Palm});
}

void Arena(Plot& plot) {
    constexpr float Radius = 54;
    plot.Lay(Surface::Paving, Granite, Granite);
    AddLandmark(plot, plot.centre, {1.7f * Radius, 1.7f * Radius}, [](Scenery& scenery) { AddArena(scenery, Radius); });
    Furnish(plot, props::StreetLamp(), {Tree::Palm});
    plot.livingProps.push_back([at = plot.centre](Object& sector) { AddFireworks(sector, {at}, Orange); });
}

// Double rows of parking bays, with lanes between.
void PaintBays(Plot& plot, const MapPlace& lot, Color color, float bayWidth, float bayLength) {
    // Two bays end to end and a lane of 9 m. On the market lot, 110 by 130 m, with bays of 3.2 by
    // 5 m, the pitch is 19 m, which gives 5 double rows of 38 bays. The two bays taken off leave
    // room to drive round the ends.
    const float pitch = 2 * bayLength + 9;
    const int rows = FloorToInt(lot.size.x / pitch), bays = FloorToInt(lot.size.y / bayWidth) - 2;
    // One line more than there are bays, to close the last. The long stripe between the two halves
    // is added before the whole is repeated.
    Shape row = Patch({{-bayLength, 0}, {bayLength, 0.16f}}).Repeat({0, 0, bayWidth}, bays + 1);
    row.Add(Patch({{-0.08f, 0}, {0.08f, bays * bayWidth}})).Repeat({pitch, 0, 0}, rows);
    plot.detail.Add(Surface::Marking,
                    row.Move(lot.pose.position - Vec3{(rows - 1) * pitch, 0, bays * bayWidth} / 2).Tint(color));
}

// Two painted islands to circle, and the rubber of those who have.
void PaintDriftCircles(Plot& plot, const MapPlace& lot) {
    // Everything below is relative to the lot's middle, raised a centimetre to lie above the bays
    // painted before.
    const Scenery::Frame frame(plot.detail, {lot.pose.position + Vec3::Up * 0.01f});
    for (const float side : {-1.0f, 1.0f}) {
        // The same radius as in the figure of eight that CityData lays here, so the islands sit in
        // the middles of its two loops.
        const Vec3 pivot{side * DriftRadius, 0, 0};
        plot.detail.Add(Surface::Marking,
                        Line(Arc(pivot, 6, 0, 360, 24), 0, 3).Tint(side > 0 ? Orange : Color::Hex(0x2FA8C0)));
        for (int i = 0; i < 7; ++i) {
            const float from = plot.random.Range(0.0f, 360.0f), radius = plot.random.Range(10.0f, 26.0f);
            plot.detail.Add(Surface::Stain, TyreMarks(Arc(pivot, radius, from, from + 200, 20), 1.5f, plot.random));
        }
    }
}

// At each corner a floodlight, hoardings, palms and onlookers' cars; the middle of every side stays open.
void AddLotCorners(Plot& plot, const MapPlace& lot, bool drifted) {
    constexpr float Hoarding = 20;
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Quat turn = Quat::Euler(0, yaw, 0);
        // Abs takes the half size as seen from the turned side, which matters when a lot is not
        // square. At 90 degrees, half sizes of 55 and 65 become 65 and 55; with the metre added
        // and turned back, the corner is at (56, -66), one metre outside the lot.
        const Pose corner{lot.pose.position + turn * (Abs(turn * OnGround(lot.size / 2)) + Vec3{1, 0, 1}), turn};
        const Scenery::Frame frame(plot.detail, corner);
        plot.detail.Place(props::Floodlight(), {1.5f, 0, 1.5f}, -45);
        const int advert = plot.random.Range(0, AdvertCount);
        // In the corner's frame the lot lies towards -x and -z, so the hoardings run 20 m back
        // along both sides.
        AddBarrier(plot.detail, {{-Hoarding, 0, 0}, {}, {0, 0, -Hoarding}},
                   [&](int i) { return drifted ? Advert(advert + i / 2) : Sign::Hazard; });
        // In city coordinates, worked out by hand: the frame above moves only what goes into
        // plot.detail, and this pose is used later by a queued function.
        const Pose beside{corner.position + turn * Vec3{-9, 0, 3.4f}, turn * Quat::Euler(0, 90, 0)};
        if (!drifted) {
            plot.livingProps.push_back([beside](Object& sector) { AddCargoSlot(sector, beside); });
            continue;
        }
        plot.detail.PlaceAt(props::ParkedCar(plot.random), Standing({-9, 0, 3}, 90));
        plot.detail.Place(props::Parasol(), {3, 0, -11});
        for (const Vec3 spot : {Vec3{-17, 0, 2.5f}, Vec3{2.5f, 0, -5}, Vec3{2.5f, 0, -17}})
            Plant(plot.detail, Tree::Palm, spot, plot.random, 1.3f);
    }
}

// The lot, and a building of that name beside it, `yaw` from its middle.
void Lot(Plot& plot, District district, kit::Sign name, float yaw, Color color) {
    // The district must be one with a lot, since a null is not looked for here.
    const MapPlace& lot = *LotOf(district);
    // The same test by which CityData gives a lot its figure of eight. The others get larger,
    // yellow bays and cargo slots.
    const bool drifted = lot.name.ends_with("Lot");
    plot.Lay(Surface::Asphalt, Color::White, Apron);
    plot.Reserve(lot.pose, lot.size + Vec2{4, 4});
    drifted ? PaintBays(plot, lot, Chalk.Shaded(0.85f), 3.2f, 5) : PaintBays(plot, lot, Yellow, 5, 11);
    if (drifted) PaintDriftCircles(plot, lot);

    const Quat towards = Quat::Euler(0, yaw, 0);
    // The lot as seen from the building: x runs along the side it faces, z away from it. For the
    // market lot at yaw 90 that is 130 and 110, so the front stands 55 + 6 m east of the middle
    // and is 78 m wide.
    const Vec3 extent = Abs(towards * OnGround(lot.size));
    const Pose front{lot.pose.position + towards * Vec3{0, 0, extent.z / 2 + 6}, towards};
    const Vec2 size{extent.x * 0.6f, 22};
    // The claim is centred half a depth behind the front, as the shed reaches back from there. If
    // it fails, the graffiti and the sweeping lamp are left out along with the building.
    if (plot.Claim({front.position + towards * Vec3{0, 0, size.y / 2}, towards}, size)) {
        const Plot::Site site(plot, front);
        Shed(plot, size, color, name);
        plot.livingProps.push_back([front, size](Object& sector) {
            const auto onWall = [&](float x, float y) {
                // A quarter of a metre before the wall, facing the lot. x counts from the middle
                // of the front and y from the ground.
                return Turned({front.position + front.rotation * Vec3{x, y, -0.25f}, front.rotation}, 180);
            };
            AddGraffiti(sector, onWall(size.x / 2 - 4, 5), Color::Hex(0xFF4FA0));
            AddSweepingLamp(sector, onWall(6 - size.x / 2, 5));
        });
    }
    AddLotCorners(plot, lot, drifted);
    plot.AlongKerbs(55, 1.1f, [&](const Frontage&, const Pose& pose, int) {
        // Wider than the general rule, so that no light stands within 9 m of the delivery's line.
        if (!IsKeptClear(pose.position) && DistanceTo(CityData().Route("Delivery").points, pose.position) > 9)
            plot.livingProps.push_back([pose](Object& sector) { AddStreetLight(sector, Turned(pose, -90), true); });
    });
    // The corner is copied at once, so the plot must have a frontage even where no sign is shown.
    plot.livingProps.push_back([at = plot.block.frontages[0].corner, drifted, color](Object& sector) {
        if (drifted) AddSpinningSign(sector, {at + Vec3{2, 0, 2}}, color);
    });
}

// Builds along those streets that lie further than that from the lot.
void BuildAwayFromLot(Plot& plot, District district, const Plot::Row& row, const Plot::Builder& build) {
    constexpr float Approach = 45;
    // Adds 22.5 m on each side. Call this after Lot: the shed stands only 6 m from the lot and
    // could no longer claim its ground.
    plot.Reserve(LotOf(district)->pose, LotOf(district)->size + Vec2{Approach, Approach});
    plot.LineStreets(row, build);
}

}  // namespace

void Develop(Plot& plot) {
    // The table is asked once for the whole plot, so a block made of several cells follows the one
    // under its centre.
    switch (const District district = DistrictAt(plot.centre)) {
        case District::Downtown: return Downtown(plot);
        case District::Midtown: return Midtown(plot);
        case District::OldTown: return OldTown(plot);
        case District::Hills: return Hills(plot);
        case District::Park: return Gardens(plot);
        case District::Industry: return Industry(plot);
        case District::Docks: return Docks(plot);
        case District::Beach: return Beach(plot);
        case District::Arena: return Arena(plot);
        case District::StadiumLot: return Lot(plot, district, Sign::Stadium, 180, Orange);
        // The building goes to the west, because the delivery leaves towards the avenue on the
        // east.
        case District::Depot: return Lot(plot, district, Sign::Depot, -90, Blue);
        case District::MarketLot:
            Lot(plot, district, Sign::Market, 90, Yellow);
            return BuildAwayFromLot(plot, district, {.width = {22, 34}, .depth = {15, 20}, .gap = 8}, MidRise);
        case District::HarbourLot:
            Lot(plot, district, Sign::Harbour, 90, Blue);
            return BuildAwayFromLot(plot, district, {.width = {12.2f, 12.2f}, .depth = {3, 6}, .gap = 9, .setback = 1},
                                    ContainerStack);
        case District::Destination:
            // Here it goes to the east, as the delivery comes in from the west.
            Lot(plot, district, Sign::Depot, 90, Red);
            plot.livingProps.push_back([at = plot.centre](Object& sector) { AddLandmarkBeam(sector, {at}, Orange); });
            return BuildAwayFromLot(plot, district, {.width = {34, 56}, .depth = {22, 30}, .gap = 13, .setback = 5},
                                    Warehouse);
    }
}

}  // namespace content::city
