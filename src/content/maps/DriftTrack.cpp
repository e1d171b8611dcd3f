// Linked sweepers and hairpins on open, level ground, with a pad beside the straight.
#include "content/maps/Circuit.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

using namespace palette;

constexpr float Width = 17;
// The right edge is where the asphalt begins: the straight runs at x -160 and half of Width is
// 8.5, giving -168.5. Moving the straight or changing Width means moving this too.
constexpr Rect Pad{{-285, -65}, {-168.5f, 65}};
constexpr Rect Grounds{{-300, -172}, {195, 172}};
constexpr float CircleRadius = 22;
constexpr float RunOff = 9;

const Circuit& Track() {
    // Built on first use and then shared. The start must stay on the straight between the last
    // bend and the first, both at x -160.
    static const Circuit circuit({{{-160, 135}, 55},
                                  {{-45, 135}, 45},
                                  {{-80, 5}, 28},
                                  {{-15, -12}, 28},
                                  {{30, 125}, 48},
                                  {{155, 135}, 48},
                                  {{155, 35}, 45},
                                  {{75, -20}, 34},
                                  {{170, -80}, 26},
                                  {{130, -140}, 28},
                                  {{20, -85}, 75},
                                  {{-65, -138}, 65},
                                  {{-160, -125}, 45}},
                                 {-160, 10}, Width, [](Vec2) { return 0.0f; });
    return circuit;
}

// Painted run-off and a wall of tyres round the outside of each corner, and a bed of sand within it.
void AddRunOff(Scenery& scenery) {
    // Puts the run-off between the asphalt at 0 and the grass at -0.04, so that the surfaces do
    // not share a height where they overlap.
    constexpr float Lift = -0.02f;
    for (const auto& [path, inside] : Track().Corners(80)) {
        // Left-hand corners are reversed so that the outside is on the left of every path, and the
        // negative offsets below lead outwards for both kinds.
        const Path rightHander = inside > 0 ? path : Reversed(path);
        const Path wall = Offset(rightHander, -Width / 2 - RunOff, Lift);
        scenery.AddGround(Surface::Concrete, Ribbon(wall, 0, RunOff / 2).Tint(Color::Hex(0xB9A58C)));
        // Measured from the wall, the asphalt starts at 9, so this band, ending at 9.5, goes half
        // a metre under it.
        scenery.AddGround(Surface::Concrete, Ribbon(wall, RunOff / 2, RunOff + 0.5f).Tint(Color::Hex(0x3F86A8)));
        // Four panels of tyres, then two with an advert: panels 4 and 5 get Advert(0), 10 and 11
        // get Advert(3).
        AddBarrier(scenery, wall, [](int i) { return i % 6 < 4 ? Sign::Tyres : Advert(i / 6 * 3); });
        const Pose apex = Along(Offset(wall, -4), LengthOf(wall) / 2);
        scenery.Place(props::Floodlight(), Along(Offset(wall, -2), 1).position, YawOf(apex.rotation * Vec3::Back));
        const Scenery::Frame board(scenery, Standing(apex.position, YawOf(apex.rotation * Vec3::Left)));
        AddBillboard(scenery, Advert(RoundToInt(apex.position.x)), 14, 2.6f);
    }
}

void AddPad(Scenery& scenery) {
    RandomStream random(2);
    scenery.AddGround(Surface::Asphalt, Patch(Pad));
    for (const float side : {-1.0f, 1.0f}) {
        // Centres 22 m either side of the pad's middle make two circles of CircleRadius touch
        // there, in line with the figure of eight that DriftTrackData adds as a route.
        const Vec3 centre = OnGround(Pad.Center() + Vec2{0, side * CircleRadius});
        scenery.Add(Surface::Marking, Fan(Arc(centre, 3, 0, 360, 20), centre).Tint(Orange));
        scenery.Add(Surface::Marking, Line(Arc(centre, 12, 0, 360, 40), 0, 0.35f).Tint(Chalk));
        for (int i = 0; i < 7; ++i) {
            const float from = random.Range(0.0f, 360.0f);
            scenery.Add(Surface::Stain,
                        TyreMarks(Arc(centre, random.Range(8.0f, 25.0f), from, from + 260, 30), 1.5f, random));
        }
        for (const float x : {Pad.min.x - 2, Pad.max.x - 12})
            scenery.Place(props::Floodlight(), {x, 0, side * (Pad.max.y + 2)}, -side * 90);
    }
    // AddPits builds from z 0 to 12, so a frame on the pad's edge puts the garage fronts right
    // along it.
    const Scenery::Frame pits(scenery, Standing({Pad.Center().x, 0, Pad.max.y}, 0));
    Circuit::AddPits(scenery, 8);
}

Scenery Model() {
    Scenery scenery;
    Track().AddTrack(scenery, 4);
    Track().AddLand(scenery, {{-420, -300}, {300, 300}}, 30, 0.04f);
    AddRunOff(scenery);
    AddPad(scenery);
    const Path fence = RoundedRectangle(Grounds, 40);
    AddBarrier(scenery, fence, [](int i) { return Advert(i / 4); });
    for (const Pose& stand : {Standing({-142, 0, -30}, 90), Standing({-142, 0, 45}, 90), Standing({-227, 0, -68}, 180),
                              Standing({90, 0, 174}, 0)}) {
        const Scenery::Frame frame(scenery, stand);
        AddGrandstand(scenery, 56, Orange);
    }
    // Keeps trees off the pad, the pits, which end at z 77, and the three stands near them.
    constexpr Rect Buildings{{-295, -95}, {-120, 95}};
    Track().AddWoods(scenery, {{-350, -225}, {245, 225}}, 1000, [&](Vec3 at) {
        // The tyre wall stands 17.5 m from the centre line, so 27 also clears the billboards and
        // floodlights behind it.
        return DistanceTo(Track().Centre(), at) > 27 && DistanceTo(fence, at) > 5 && !Buildings.Contains(at.XZ()) &&
               Distance(at, {90, 0, 180}) > 35;
    });
    scenery.Bake(200);
    return scenery;
}

}  // namespace

const MapData& DriftTrackData() {
    static const MapData data = [] {
        MapData map = Track().Data();
        map.routes.push_back(RouteAlong("Pad", FigureOfEight(Standing(OnGround(Pad.Center()), 90), CircleRadius), 20));
        map.places = {AreaOf("Pad", Pad)};
        for (const float z : {-40.0f, 30.0f, 52.0f}) map.places.push_back({"Paddock", Standing({-182, 0, z}, 0)});
        map.minimap = "minimaps/drift";
        map.bounds = {{-350, -300}, {250, 300}};
        return map;
    }();
    return data;
}

Light& AddDriftTrack(Scene& scene) {
    // Modelled once, on the first call, and kept until the program ends, so later calls reuse it.
    static const Scenery scenery = Model();
    return AddMap(scene, "Drift Track", scenery, Outdoors());
}

void DrawDriftTrack(MapPicture& picture) {
    // The road is drawn last, to lie over the green and the pad. The rounding of 40 repeats that
    // of the fence in Model and must change with it.
    picture.Area(RoundedRectangle(Grounds, 40), MapPicture::Green);
    picture.Area(Pad, MapPicture::Lot);
    Track().Draw(picture);
}

}  // namespace content
