// A fast lap between barriers: a pit straight, a hairpin, a crest, and a slow section back to the line.
#include "content/maps/Circuit.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

using namespace palette;

constexpr float Width = 14;
constexpr float Verge = 10;
// Distance from the centre line to the barrier: 14 / 2 + 10 = 17 m. The verge, the barrier and the
// rows of buildings are all measured from it.
constexpr float Edge = Width / 2 + Verge;
constexpr Vec2 Start{-60, -220};
// The strip of verge from z = -237 to -227, between the barrier and the track's edge beside the
// pit straight. AddSide paves it and the minimap shows it as a lot.
constexpr Rect PitLane{{-190, Start.y - Edge}, {70, Start.y - Width / 2}};

// Adds up three bell-shaped hills, each falling to 1/e of its height at its radius: the 11 m one
// is about 4 m high 105 m from its top.
float Height(Vec2 point) {
    const auto mound = [&](Vec2 top, float radius) {
        return std::exp(-(point - top).LengthSquared() / Square(radius));
    };
    // Up to z = -170 this is 0, so the pits, stands and tower can be placed at a plain y of 0
    // without draping. From z = -40 the hills have their full height.
    const float level = SmoothStep(0, 1, InverseLerp(-170, -40, point.y));  // the pit straight lies flat
    return level * (11 * mound({40, 170}, 105) + 5 * mound({-290, 120}, 110) + 4 * mound({300, 40}, 130));
}

// Built on the first call and shared by the model, the map data and the minimap. The last point
// and the first both have Start's z of -220, so the lap closes along the straight that holds the
// start.
const Circuit& Track() {
    static const Circuit circuit({{{330, -220}, 48},
                                  {{385, -60}, 110},
                                  {{220, 40}, 55},
                                  {{345, 190}, 36},
                                  {{260, 265}, 42},
                                  {{40, 150}, 170},
                                  {{-150, 255}, 110},
                                  {{-335, 230}, 55},
                                  {{-305, 60}, 55},
                                  {{-175, 25}, 40},
                                  {{-215, -85}, 45},
                                  {{-420, -95}, 48},
                                  {{-400, -220}, 52}},
                                 Start, Width, Height);
    return circuit;
}

// The verge to the left of the path, and the barrier beyond it.
void AddSide(Scenery& scenery, const Path& path) {
    const Shape verge = Track().Draped(Ribbon(path, -Edge, -Width / 2));
    // Tests a point halfway between one corner and the centre, which is inside the triangle and
    // not on an edge shared with its neighbour. Each triangle goes whole to concrete or to grass.
    const auto inPits = [](const Shape::Triangle& triangle) {
        return PitLane.Contains((triangle.corners[0].position.XZ() + triangle.Centre().XZ()) / 2);
    };
    scenery.AddGround(Surface::Concrete, verge.Where(inPits).Tint(Color::Hex(0x9C9A98)));
    scenery.AddGround(Surface::Grass, Grassy(verge.Where([&](const auto& triangle) { return !inPits(triangle); })));
    // Signs come in groups of 24: the first eight show one advert and the other sixteen show
    // doors. Signs 0 to 7 get advert 0, signs 24 to 31 get advert 1.
    AddBarrier(scenery, Track().Draped(Offset(path, -Edge)),
               [](int i) { return i / 8 % 3 ? Sign::Door : Advert(i / 24); });
}

void AddCornerFurniture(Scenery& scenery) {
    for (const auto& [path, inside] : Track().Corners(70)) {
        // A left-hander taken backwards is a right-hander, so the negative offsets below fall on
        // the outside of the bend either way.
        const Path rightHander = inside > 0 ? path : Reversed(path);
        scenery.Add(Surface::Marking,
                    Track().Draped(Ribbon(rightHander, -Edge, -Width / 2 - 2)).Tint(Sand.Shaded(0.88f)));
        for (const Pose& post : Spread(Offset(rightHander, -Edge - 0.9f), 22)) {
            // The frame's z points away from the track, so the board is seen from the road.
            const Scenery::Frame frame(scenery,
                                       Standing(Track().Draped(post.position), YawOf(post.rotation * Vec3::Left)));
            const Vec3 half = Vec3::Right * 3;
            Rect uv = UvOf(Sign::Chevrons);
            // Left-handers were walked backwards, so their picture is mirrored to point along the
            // bend again.
            if (inside < 0) std::swap(uv.min.x, uv.max.x);
            scenery.Add(Surface::Signs, Upright(-half, half, 1.5f, uv).Move({0, 1.2f, 0}));
        }
    }
}

void AddBuildings(Scenery& scenery) {
    for (const float x : {-120.0f, 0.0f}) {
        const Scenery::Frame frame(scenery, Standing({x, 0, Start.y - Edge - 2}, 180));
        Circuit::AddPits(scenery, 12);
    }
    for (const float x : {-130.0f, -55.0f, 20.0f, 250.0f}) {
        const Scenery::Frame frame(scenery, Standing({x, 0, Start.y + Edge + 3}, 0));
        AddGrandstand(scenery, 64, x > 0 ? Blue : Red);
    }
    // Point 0 is the tower's foot and point 1 its roof, 24 m up. The glass runs from 19 to 24 m,
    // so it overlaps the 20 m shaft and meets the roof slab.
    const Path tower{{Start.x, 0, Start.y - Edge - 9}, {Start.x, 24, Start.y - Edge - 9}};
    scenery.Add(Surface::Plain, Block(tower[0], {6, 20, 6}, Chalk).Add(Block(tower[1], {13, 0.6f, 13}, Orange)));
    scenery.AddTiled(Surface::CurtainWall, Block(tower[0].WithY(19), {11, 5, 11}, Color::Hex(0x9CC4E0)));
    scenery.Add(Surface::Marking,
                Dashes({OnGround(PitLane.min), {PitLane.max.x, 0, PitLane.min.y}}, -6, 0.2f, 3, 3).Tint(Yellow));

    // Counts the boards actually placed, and goes on through the gantries. Its parity picks the
    // side of the track, and a skipped spot uses up neither an advert nor a turn.
    int index = 0;
    for (const Pose& pose : Spread(Track().Centre(), 150)) {
        // On the pit straight z is -220, and 16 m less is -236, which lies in the pit lane. The
        // second test drops the rest of that straight, where the stands are.
        if (PitLane.Contains(pose.position.XZ() - Vec2{0, Edge - 1}) || pose.position.z < Start.y + 1) continue;
        // Sunk by a metre, as the height is taken at the centre line while the board stands 27 m
        // to the side of it.
        const Scenery::Frame frame(scenery, {Track().Draped(pose.position) + Vec3::Down, pose.rotation});
        const Scenery::Frame aside(scenery, Standing({index % 2 ? Edge + 10 : -Edge - 10, 0, 0}, 0));
        AddBillboard(scenery, Advert(index++), 16, 4.5f);
    }
    for (const float share : {0.16f, 0.46f, 0.8f}) {
        const Pose pose = Along(Track().Centre(), share * LengthOf(Track().Centre()));
        const Scenery::Frame frame(scenery, {Track().Draped(pose.position) + Vec3::Down * 0.8f, pose.rotation});
        AddGantry(scenery, Advert(index++), 2 * Edge + 2);
    }
}

Scenery Model() {
    Scenery scenery;
    Track().AddTrack(scenery, 1);
    Track().AddLand(scenery, {{-560, -360}, {530, 420}}, 26, 0.35f);
    AddSide(scenery, Track().Centre());
    AddSide(scenery, Reversed(Track().Centre()));
    AddCornerFurniture(scenery);
    AddBuildings(scenery);
    constexpr Rect Buildings{{-190, -262}, {295, -178}};
    const Path outline = Thinned(Track().Centre(), 1);
    // Trees keep 6 m clear of the barriers and stay within 75 m of the track. The distance is
    // measured to a thinned outline, which has fewer points to go through for each spot.
    Track().AddWoods(scenery, {{-490, -295}, {460, 335}}, 2600, [&](Vec3 at) {
        const float distance = DistanceTo(outline, at);
        return distance > Edge + 6 && distance < 75 && !Buildings.Contains(at.XZ());
    });
    scenery.Bake(240);
    return scenery;
}

}  // namespace

const MapData& RacingTrackData() {
    static const MapData data = [] {
        MapData map = Track().Data();
        for (const float x : {-120.0f, -30.0f, 10.0f})
            map.places.push_back({"Paddock", Standing({x, 0, PitLane.Center().y}, 90)});
        map.minimap = "minimaps/racing";
        map.bounds = {{-520, -480}, {480, 520}};
        return map;
    }();
    return data;
}

Light& AddRacingTrack(Scene& scene) {
    static const Scenery scenery = Model();
    return AddMap(scene, "Racing Track", scenery, Outdoors());
}

void DrawRacingTrack(MapPicture& picture) {
    // The wide green band goes first, so that the pit lane and the track are drawn over it.
    picture.Road(Track().Centre(), 2 * Edge + 8, MapPicture::Green);
    picture.Area(PitLane, MapPicture::Lot);
    Track().Draw(picture);
}

}  // namespace content
