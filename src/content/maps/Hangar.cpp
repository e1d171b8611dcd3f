// A warehouse whose wide door opens south on to a walled yard.
#include "content/kit/Shapes.h"
#include "content/maps/Interiors.h"
#include "content/vehicles/body/TrailerShapes.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

using namespace palette;
using kit::Surface;

constexpr Rect Hall{{-24, 0}, {24, 46}};
constexpr Rect Yard{{-48, -56}, {48, 0}};
constexpr Rect LoadingBay{{-2.6f, 1}, {2.6f, 19}};
// The trailer stands in a well that brings its deck level with the floor, so that the forklift drives straight in.
constexpr float DeckHeight = TrailerFrame::DeckY;
// Also the middle of LoadingBay (z 1 to 19) and of Well (z 5.45 to 14.55). None of the three is
// derived from another, so they have to be moved together.
constexpr Vec3 TrailerSpot{0, 0, 10};
constexpr Rect Well{{-1.36f, 5.45f}, {1.36f, 14.55f}};  // close round that trailer
constexpr float WellWall = 0.3f;
constexpr Color WellConcrete = Color::Hex(0x8E8F91);
constexpr float Ceiling = 9.5f, DoorWidth = 16, DoorHeight = 6.2f;
constexpr int BaysPerSector = 14;
constexpr float BayPitch = 2.6f, BayFromWall = 3.6f;
constexpr Color Sheet = Color::Hex(0xC4CAD2), Outside = Color::Hex(0x5F83A8);

// The middle of each sector's wall, looking at it.
std::array<Pose, 3> SectorWalls() {
    // The side walls are taken at z = 21 rather than at their true middle of 23: their bays then
    // end at z = 38.9, clear of the north sector's, which begin at z = 41.4.
    return {Standing({Hall.min.x, 0, 21}, -90), Standing({0, 0, Hall.max.y}, 0), Standing({Hall.max.x, 0, 21}, 90)};
}

// In the frame of a sector's wall, where z points into the wall, so negative z lies in the hall.
// The row is centred: bay 0 is at x = -6.5 * 2.6 = -16.9 and bay 13 at 16.9. Paint, places and
// minimap all take their bays from here, which keeps them in step.
Vec3 BaySpot(int bay) {
    return {(bay - (BaysPerSector - 1) / 2.0f) * BayPitch, 0, -BayFromWall};
}

void AddWell(Scenery& scenery) {
    scenery.AddGround(Surface::Concrete, Patch(Well, -DeckHeight).Tint(WellConcrete.Shaded(0.8f)));
    // The half size reaches to the middle of the walls' thickness, so that their inner faces fall
    // on the edge of Well: 1.36 + 0.15 = 1.51 across.
    const Vec2 middle = Well.Center(), half = Well.Size() / 2 + Vec2{WellWall, WellWall} / 2;
    const auto wall = [&](Vec2 centre, Vec2 size) {
        const Vec3 at{centre.x, -DeckHeight / 2, centre.y}, extent{size.x, DeckHeight, size.y};
        // Only seen: the trailer leaves no gap that anything could fall through.
        scenery.Add(Surface::Plain, Box(at, extent).Tint(WellConcrete));
    };
    for (const float side : {-1.0f, 1.0f}) {
        wall({middle.x + side * half.x, middle.y}, {WellWall, Well.Height() + 2 * WellWall});
        wall({middle.x, middle.y + side * half.y}, {Well.Width(), WellWall});
    }
    scenery.Add(Surface::Marking, FloorFrame({Well.min - Vec2{0.1f, 0.1f}, Well.max + Vec2{0.1f, 0.1f}}, Yellow));
}

void AddHall(Scenery& scenery) {
    // Starts and ends at the door's two sides, which leaves the opening free. Seen from inside it
    // runs from left to right, as AddInnerWall needs; reversed, the solid walls would stand inside
    // the hall.
    const Path walls{{-DoorWidth / 2, 0, 0}, OnGround(Hall.min), {Hall.min.x, 0, Hall.max.y},
                     OnGround(Hall.max),     {Hall.max.x, 0, 0}, {DoorWidth / 2, 0, 0}};
    const Color floor = Color::Hex(0xA9AAAC);
    for (const Rect& part : {Rect{Hall.min, {Well.min.x, Hall.max.y}}, Rect{{Well.max.x, Hall.min.y}, Hall.max},
                             Rect{{Well.min.x, Hall.min.y}, {Well.max.x, Well.min.y}},
                             Rect{{Well.min.x, Well.max.y}, {Well.max.x, Hall.max.y}}})
        scenery.AddGround(Surface::Concrete, Patch(part).Tint(floor));
    AddWell(scenery);
    for (std::size_t i = 1; i < walls.size(); ++i) AddInnerWall(scenery, walls[i - 1], walls[i], Ceiling, Sheet, Blue);
    // The cladding lies 0.5 m behind the inner faces, which is the thickness of the solid that
    // AddInnerWall adds, so the two have to agree. Its ends are swapped to make it face outwards.
    const Path outer = Offset(walls, -0.5f);
    for (std::size_t i = 1; i < outer.size(); ++i)
        scenery.AddTiled(Surface::Cladding, Upright(outer[i], outer[i - 1], Ceiling).Tint(Outside));
    scenery.AddTiled(
        Surface::Cladding,
        Box({0, (DoorHeight + Ceiling) / 2, -0.25f}, {DoorWidth, Ceiling - DoorHeight, 0.5f}).Tint(Outside));
    scenery.Add(Surface::Plain, Block({DoorWidth / 2, 0, -0.25f}, {0.5f, DoorHeight, 0.8f}, Yellow).Mirror());
    scenery.Add(Surface::Plain,
                Box(OnGround(Hall.Center(), Ceiling + 0.3f), {Hall.Width() + 2, 0.6f, Hall.Height() + 2}).Tint(Steel));
    scenery.Add(Surface::Plain, Truss(Hall.Width(), Ceiling - 1.1f, Iron).Move({0, 0, 5}).Repeat({0, 0, 9}, 5));
    scenery.AddSign(Sign::Depot, {0, DoorHeight + 0.3f, -0.6f}, 11);
    for (const float x : {-16.0f, 16.0f}) scenery.AddSign(Sign::Door, {x, 0, -0.6f}, 6, 4.6f);
    // Four columns by four rows, through integer division: i = 6 gives x = 5 and z = 18.5. The
    // rows fall midway between the trusses, and at 5 m long the lamps end short of them.
    for (int i = 0; i < 16; ++i) AddStripLight(scenery, {i % 4 * 10 - 15.0f, Ceiling - 1.3f, i / 4 * 9 + 9.5f}, 5);
    scenery.Add(Surface::Marking, FloorFrame(LoadingBay, Yellow).Add(FloorFrame({{-17, 3}, {17, 39}}, Chalk)));
    for (float z = LoadingBay.max.y - 4; z < LoadingBay.max.y - 1; z += 0.8f)
        scenery.Add(Surface::Marking,
                    Line({{LoadingBay.min.x, 0, z}, {LoadingBay.max.x, 0, z + 1}}, 0, 0.25f).Tint(Yellow));
}

void AddSectors(Scenery& scenery) {
    RandomStream random(12);
    // Counted up once per wall, so the three sectors' signs have to follow one another in the
    // enum, BayA first.
    int sign = static_cast<int>(Sign::BayA);
    for (const Pose& wall : SectorWalls()) {
        const Scenery::Frame frame(scenery, wall);
        scenery.AddSign(static_cast<kit::Sign>(sign++), {0, 5.3f, -1.6f}, 7);
        scenery.Add(Surface::Glow, Upright({-18, 7.2f, -0.05f}, {-15, 7.2f, -0.05f}, 1.1f)
                                       .Repeat({3.66f, 0, 0}, 10)
                                       .Tint(Color::Hex(0xFFE3BC)));
        for (int bay = 0; bay < BaysPerSector; ++bay)
            scenery.Add(Surface::Marking,
                        FloorFrame({BaySpot(bay).XZ() - Vec2{1, 1}, BaySpot(bay).XZ() + Vec2{1, 1}}, Yellow));
        // Nested in the wall's frame. The rack's back is then 0.2 m from the wall and its front
        // 1.5 m, just behind the sign at 1.6 m; the floor frames begin at 2.6 m.
        const Scenery::Frame rack(scenery, {{0, 0, -0.85f}});
        AddRack(scenery, 12, 3, random);
    }
}

void AddYard(Scenery& scenery) {
    RandomStream random(14);
    scenery.AddGround(Surface::Asphalt, Patch(Yard));
    // Runs with the yard on its right, as AddBarrier builds its thickness to the left. The hall's
    // front closes the gap between the ends. Every fourth board shows the hazard sign.
    AddBarrier(scenery,
               {{Hall.max.x, 0, 0},
                OnGround(Yard.max),
                {Yard.max.x, 0, Yard.min.y},
                OnGround(Yard.min),
                {Yard.min.x, 0, 0},
                {Hall.min.x, 0, 0}},
               [](int i) { return i % 4 ? Sign::Door : Sign::Hazard; });
    scenery.Add(Surface::Marking,
                Line({{-40, 0, -12}, {-40, 0, -2}}, 0, 0.15f).Repeat({4, 0, 0}, 4).Mirror().Tint(Chalk));
    scenery.Add(Surface::Marking, Dashes({{0, 0, -44}, {0, 0, -2}}, 0, 0.2f, 2, 2).Tint(Yellow));
    for (float x = -35; x < 40; x += 14) {
        const int levels = random.Range(1, 4);
        for (int level = 0; level < levels; ++level) AddContainer(scenery, {x, level * ContainerSize.y, -52}, random);
        scenery.AddObstacle({x, 2, -52}, ContainerSize.WithY(4));
    }
    for (const float side : {-1.0f, 1.0f}) {
        // The lamps look along the mast's -x, so the eastern one stays at 0 degrees and the
        // western one turns by 180 to face the yard.
        scenery.Place(props::Floodlight(), {side * 46, 0, -28}, 90 - side * 90);
        for (const float x : {10.0f, 10.8f, 21.0f}) scenery.Place(props::Drum(), {side * x, 0, -1.2f});
    }
    constexpr Rect Land{{-260, -260}, {260, 260}};
    scenery.AddTiled(Surface::Grass, Grassy(Patch(Land, -0.1f)));
    AddHills(scenery, Offset(RoundedRectangle({{-200, -200}, {200, 200}}, 150), 0, -1), 80, 300);
    // Trees may stray 6 m from this line and still stand outside the barrier: 62 - 6 = 56, while
    // the yard ends at 48.
    for (const Pose& pose : Spread(RoundedRectangle({{-62, -70}, {62, 62}}, 20), 8))
        Plant(scenery, random.Chance(0.5f) ? Tree::Pine : Tree::Green,
              pose.position + OnGround(random.InsideUnitCircle() * 6), random, 1.3f);
}

Scenery Model() {
    Scenery scenery;
    scenery.castsShadows = false;  // the sun stands in for the lamps under the roof
    AddHall(scenery);
    AddSectors(scenery);
    AddYard(scenery);
    scenery.Bake();
    return scenery;
}

}  // namespace

const MapData& HangarData() {
    static const MapData data = [] {
        MapData map{.spawn = Standing({-9, 0, 14}, 25), .minimap = "minimaps/hangar", .bounds = {{-65, -70}, {65, 60}}};
        // At x = 5.5 and 4 m wide, the lap takes up 3.5 to 7.5 m from the middle: past the loading
        // bay, which ends at 2.6, and through the door, whose edge is at 8.
        map.routes = {RouteAlong("Lap",
                                 RoundedLoop({{{-5.5f, 10}, 20},
                                              {{-12, 33}, 8},
                                              {{12, 33}, 8},
                                              {{5.5f, 10}, 20},
                                              {{5.5f, -8}, 20},
                                              {{22, -38}, 12},
                                              {{-22, -38}, 12},
                                              {{-5.5f, -8}, 20}}),
                                 4)};
        map.places = {AreaOf("Hall", {{-17, 1}, {17, 39}}),
                      AreaOf("Yard", {{-44, -49}, {44, -3}}),
                      {"LoadingBay", Standing(TrailerSpot, 180), LoadingBay.Size()},
                      {"Forklift", map.spawn},
                      {"Door", {}}};
        int sector = 0;
        // Numbered in the order of SectorWalls. Bay 0 of Sector1 comes to (-24 + 3.6, 0, 21 -
        // 16.9) = (-20.4, 0, 4.1), and the half turn makes it face the aisle instead of the wall.
        for (const Pose& wall : SectorWalls()) {
            const std::string name = "Sector" + std::to_string(++sector);
            for (int bay = 0; bay < BaysPerSector; ++bay)
                map.places.push_back(
                    {name, {wall.position + wall.rotation * BaySpot(bay), wall.rotation * Quat::Euler(0, 180, 0)}});
        }
        return map;
    }();
    return data;
}

Light& AddHangar(Scene& scene) {
    static const Scenery scenery = Model();
    Atmosphere atmosphere = Outdoors();
    atmosphere.ambientSky = Color::Hex(0xB0B6CA);
    atmosphere.ambientGround = Color::Hex(0x908884);
    atmosphere.shadowDistance = 60;
    Light& sun = AddMap(scene, "Hangar", scenery, atmosphere);
    // Replaces the golden hour angle that AddMap has set, so it has to come after that call.
    sun.transform().SetEuler({42, 25, 0});
    sun.intensity = 1;
    return sun;
}

void DrawHangar(MapPicture& picture) {
    picture.Area(Yard, MapPicture::Built);
    picture.Area(Hall, MapPicture::Lot);
    picture.Area(LoadingBay, MapPicture::Highway);
    for (const Pose& wall : SectorWalls()) {
        const auto end = [&](int bay) { return wall.position + wall.rotation * BaySpot(bay); };
        picture.Road({end(0), end(BaysPerSector - 1)}, 2, MapPicture::Street);
    }
}

}  // namespace content
