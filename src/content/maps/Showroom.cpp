// A workshop round a lit stand, with the parts store at its east end.
#include "content/kit/Shapes.h"
#include "content/maps/Interiors.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

using namespace palette;

// 38 by 22 m. The origin is the middle of the stand and not of the room, which reaches further
// east for the store.
constexpr Rect Room{{-11, -11}, {27, 11}};
constexpr float Ceiling = 7.4f;
constexpr float StandRadius = 3.9f;
constexpr Vec3 CaseSpot{19, 0, 3.5f};
constexpr Color Graphite = Color::Hex(0x2B2F37), Ice = Color::Hex(0xCFE8FF);

void AddFloor(Scenery& scenery) {
    constexpr int Steps = 48;
    const Path rim = Arc({}, StandRadius, 0, 360, Steps);
    // Baked pools of light under the stand and in the store.
    const auto lit = [](Vertex& v) {
        // Takes the brighter of two pools and does not add them up. One fades from 1 at the origin
        // to 0 at 11 m, the other from 0.85 at CaseSpot to 0 at 7.65 m.
        const float light = std::max(1 - v.position.Length() / 11, 0.85f - Distance(v.position, CaseSpot) / 9);
        v.color = Rgba8::From(Lerp(Color::Hex(0x41454E), Color::Hex(0x8B8E96), light));
    };
    // 19 by 11 tiles of 2 m cover the room exactly. The light is stored in the vertices, so one
    // large quad would have only its four corners to show it with. A change of Room needs new
    // counts here.
    Shape floor = Patch({Room.min, Room.min + Vec2{2, 2}}, -0.01f).Repeat({2, 0, 0}, 19).Repeat({0, 0, 2}, 11);
    scenery.AddTiled(Surface::Concrete, floor.ForEachVertex(lit));
    scenery.AddFloor(Patch(Room));
    scenery.Add(Surface::Plain, Fan(rim, {}).ForEachVertex([](Vertex& v) {
        v.color = Rgba8::From(Lerp(Color::Hex(0x7C808A), Color::Hex(0x4A4E58), v.position.Length() / StandRadius));
    }));
    // Lifted by 4 mm so that it does not flicker against the disc in the same plane.
    scenery.Add(Surface::Glow, Ribbon(Offset(rim, 0, 0.004f), -0.07f, 0).Tint(Orange));
    scenery.Add(Surface::Stain, Ribbon(rim, -0.8f, 0).ForEachVertex([](Vertex& v) {
        // Fades the glow across the ribbon: uv.x of 0 at the rim gives an alpha of 0.3, and -0.8
        // gives 0.
        v.color = Rgba8::From(Orange.WithAlpha(0.3f * (1 + v.uv.x / 0.8f)));
    }));
    scenery.Add(Surface::Marking,
                Dashes(Arc({}, StandRadius - 0.3f, 0, 360, Steps), 0, 0.14f, 0.04f, 0.45f).Tint(Steel));
    scenery.Add(Surface::Marking, FloorFrame({{-8.2f, -8.2f}, {8.2f, 8.2f}}, Steel.Shaded(0.8f)));
    // Eight by five metres round CaseSpot, the same as the "Case" place in ShowroomData. Change
    // the two together.
    scenery.Add(Surface::Marking, FloorFrame({CaseSpot.XZ() - Vec2{4, 2.5f}, CaseSpot.XZ() + Vec2{4, 2.5f}}, Yellow));
}

void AddShell(Scenery& scenery) {
    // The first corner is repeated to close the loop, which runs west, north, east and south.
    const Path corners{OnGround(Room.min),
                       {Room.min.x, 0, Room.max.y},
                       OnGround(Room.max),
                       {Room.max.x, 0, Room.min.y},
                       OnGround(Room.min)};
    for (std::size_t i = 1; i < corners.size(); ++i) {
        AddInnerWall(scenery, corners[i - 1], corners[i], Ceiling, Color::Hex(0x565D6B), Graphite);
        const float length = Distance(corners[i - 1], corners[i]);
        // Here x runs along the wall from its first corner and z points out of the room, so
        // negative z is inside.
        const Scenery::Frame wall(scenery, Standing(corners[i - 1], YawOf(corners[i] - corners[i - 1]) - 90));
        for (const float x : {5.0f, 17.0f, 23.0f, 33.0f}) {
            // The south wall is walked from east to west, so its pillars are measured from the far
            // end. That sets them opposite those of the north wall: 5 becomes 38 - 5 = 33, and
            // both stand at x = -6.
            const float at = i == 4 ? length - x : x;
            // The short walls are 22 m long and take just the pillars at 5 and 17, which lie
            // evenly about the middle.
            if (x > length) continue;
            scenery.Add(Surface::Plain, Block({at, 0, -0.2f}, {0.5f, Ceiling, 0.4f}, Graphite));
            scenery.Add(Surface::Glow, Block({at, 0.5f, -0.42f}, {0.08f, 4.2f, 0.04f}, Ice));
        }
    }
    // A patch faces up, so it is flipped to be seen from the room.
    scenery.Add(Surface::Plain, Patch(Room, Ceiling).Flip().Tint(Graphite));
    scenery.Add(Surface::Plain,
                Truss(Room.Height(), Ceiling - 1, Iron).Turn(0, 90, 0).Move({-6, 0, 0}).Repeat({6, 0, 0}, 6));
    // Six steps make the ring a hexagon of light, hung above the stand.
    scenery.Add(Surface::Glow,
                Sweep(Rectangle({-0.08f, 0}, {0.08f, 0.1f}), Arc({0, 6.1f, 0}, 4, 0, 360, 6)).Tint(Color::White));
    for (const float x : {-8.0f, 8.0f, 16.0f, 22.0f}) {
        for (const float z : {-5.0f, 5.0f}) AddStripLight(scenery, {x, 6.2f, z}, 5);
    }
}

// Built round its own middle and moved at the very end, so that the shading by height, the row of
// handles and the mirrored foot work from the origin. The front is at -z.
Shape ToolChest(Vec3 at, Color paint) {
    Shape chest = Box({0, 0.58f, 0}, {1.3f, 0.95f, 0.6f}, 0.03f).Tint(paint).DarkenBelow(0, 1, 0.7f);
    chest.Add(Box({0, 1.07f, 0}, {1.34f, 0.04f, 0.64f}).Tint(Iron));
    chest.Add(Box({0, 0.28f, -0.31f}, {1.1f, 0.025f, 0.03f}).Repeat({0, 0.16f, 0}, 5).Tint(Steel));
    return chest.Add(Block({0.5f, 0, 0}, {0.1f, 0.12f, 0.5f}, Iron).Mirror()).Move(at);
}

// The wall furniture is modelled against a wall at z = 0.
void AddWorkbench(Scenery& scenery) {
    // A fixed seed, so that the same tools hang there on every run.
    RandomStream random(6);
    Shape bench = Box({0, 0.95f, -0.45f}, {5, 0.08f, 0.9f}).Tint(Wood);
    bench.Add(Block({0, 0, -0.4f}, {4.8f, 0.9f, 0.7f}, Iron))
        .Add(Box({0, 1.85f, -0.04f}, {5, 1.4f, 0.05f}).Tint(Steel));
    for (float x = -2.2f; x < 2.3f; x += 0.22f) {
        const float length = random.Range(0.25f, 0.7f);
        // The tools hang from one line at 2.35 m. A box is placed by its middle, so that lies half
        // a length lower: a tool of 0.5 m is centred at 2.1 m.
        bench.Add(Box({x, 2.35f - length / 2, -0.09f}, {0.05f, length, 0.03f}).Tint(random.Chance(0.35f) ? Red : Iron));
        if (random.Chance(0.3f))
            bench.Add(Rod({x, 1, -0.3f}, {x, 1.25f, -0.3f}, 0.06f, random.Chance(0.5f) ? Yellow : Blue, 6));
    }
    scenery.Add(Surface::Plain, bench.Add(ToolChest({3.5f, 0, -0.45f}, Red)).Add(ToolChest({-3.5f, 0, -0.45f}, Red)));
    scenery.Add(Surface::Glow, Box({0, 2.62f, -0.15f}, {4.8f, 0.05f, 0.1f}).Tint(Lamplight));
}

void AddTyreRack(Scenery& scenery, float x) {
    // The outline is spun about the upright axis, so the tyre starts out lying flat. The turn
    // stands it up with its axle along the rack, and nine of them follow at 0.3 m.
    Shape tyres = Lathe({{0.2f, 0}, {0.31f, 0}, {0.34f, 0.05f}, {0.34f, 0.19f}, {0.31f, 0.24f}, {0.2f, 0.24f}}, 12, 50)
                      .Turn(0, 0, 90)
                      .Move({x - 1.1f, 0.62f, -0.45f})
                      .Repeat({0.3f, 0, 0}, 9)
                      .Tint(Color::Hex(0x25262B));
    // Repeats the tyres and their shelf together as three levels. The uprights are added
    // afterwards because they already have their full height and must not be repeated.
    tyres.Add(Box({x, 0.26f, -0.45f}, {3, 0.06f, 0.6f}).Tint(Orange)).Repeat({0, 0.9f, 0}, 3);
    scenery.Add(Surface::Plain,
                tyres.Add(Block({x - 1.52f, 0, -0.45f}, {0.06f, 2.9f, 0.6f}, Iron).Repeat({3.04f, 0, 0}, 2)));
}

void AddWorkshop(Scenery& scenery) {
    {
        // Puts the south wall at the frame's z = 0 with the room at -z. The half turn also
        // reverses x: the rack at 8.4 ends up at x = -8.4 in the room. The braces end this frame
        // before the next wall's begins.
        const Scenery::Frame south(scenery, Standing({0, 0, Room.min.y}, 180));
        AddWorkbench(scenery);
        scenery.AddSign(Sign::Slipangle, {0, 3.1f, -0.1f}, 7);
        AddTyreRack(scenery, 8.4f);
        AddTyreRack(scenery, -8.8f);
    }
    {
        const Scenery::Frame west(scenery, Standing({Room.min.x, 0, 0}, -90));
        AddTyreRack(scenery, -3.4f);
        scenery.Add(Surface::Plain, ToolChest({0, 0, -0.45f}, Orange).Repeat({1.45f, 0, 0}, 3));
        scenery.AddSign(Advert(2), {1.6f, 2.1f, -0.1f}, 4.4f);
        scenery.AddSign(Advert(1), {-8.4f, 2.2f, -0.1f}, 3.6f);
        scenery.AddSign(Advert(4), {8.4f, 2.2f, -0.1f}, 3.6f);
        for (const float x : {7.4f, 8.1f, -7.5f}) scenery.Place(props::Drum(), {x, 0, -0.6f});
    }
    const Scenery::Frame north(scenery, Standing({0, 0, Room.max.y}, 0));
    scenery.AddSign(Sign::Door, {0, 0, -0.1f}, 7, 4.2f);
    for (const float x : {-2.4f, 0.0f, 2.4f}) scenery.AddSign(Sign::Hazard, {x, 4.2f, -0.1f}, 2.4f, 0.4f);
    // Five lit panes from -3 to 3 across the door. They stand at -0.13, nearer to the room than
    // the door's -0.1, or it would hide them.
    scenery.Add(
        Surface::Glow,
        Upright({-3, 2.4f, -0.13f}, {-2, 2.4f, -0.13f}, 0.45f).Repeat({1.25f, 0, 0}, 5).Tint(Color::Hex(0xFFCE96)));
    for (const float x : {-8.0f, -8.8f, 4.6f, 8.0f}) scenery.Place(props::TyreStack(), {x, 0, -0.7f});
    scenery.AddSign(Advert(3), {-8.4f, 2.2f, -0.1f}, 3.6f);
    scenery.AddSign(Advert(5), {9, 2.2f, -0.1f}, 3.6f);
}

void AddStore(Scenery& scenery) {
    // One stream serves the three racks in turn, so they need not be filled alike, yet come out
    // the same on every run.
    RandomStream random(9);
    for (const Pose& pose : {Standing({19.5f, 0, Room.max.y - 1.3f}, 0), Standing({Room.max.x - 1.3f, 0, 0}, 90),
                             Standing({19.5f, 0, Room.min.y + 1.3f}, 180)}) {
        const Scenery::Frame frame(scenery, pose);
        AddRack(scenery, 4, 3, random);
        scenery.AddSign(Sign::Parts, {0, 3.7f, -0.75f}, 4.4f);
    }
}

Scenery Model() {
    Scenery scenery;
    scenery.castsShadows = false;  // the sun stands in for the lamps under the roof
    AddFloor(scenery);
    AddShell(scenery);
    AddWorkshop(scenery);
    AddStore(scenery);
    // Comes after everything has been added.
    scenery.Bake();
    return scenery;
}

// The two points must differ, or there is no direction to look in.
Pose Looking(Vec3 from, Vec3 at) {
    return {from, Quat::LookRotation(at - from)};
}

}  // namespace

const MapData& ShowroomData() {
    static const MapData data{
        .places = {{"CarStand", {}, {2 * StandRadius, 2 * StandRadius}},
                   {"Case", Standing(CaseSpot, 180), {8, 5}},
                   {"CarCamera", Looking({3.9f, 1.5f, 5.2f}, {0, 0.55f, 0})},
                   {"WarehouseCamera", Looking(CaseSpot + Vec3{-1.5f, 2, -7}, CaseSpot + Vec3::Up)}},
        .bounds = Room};
    return data;
}

Light& AddShowroom(Scene& scene) {
    // Modelled on the first call and kept, so adding the showroom again does not build it anew.
    static const Scenery scenery = Model();
    Light& sun = AddMap(scene, "Showroom", scenery, Atmosphere::Indoors());
    sun.transform().SetEuler({62, 200, 0});
    sun.color = Color::Hex(0xFFF4E6);
    sun.intensity = 1.15f;
    return sun;
}

}  // namespace content
