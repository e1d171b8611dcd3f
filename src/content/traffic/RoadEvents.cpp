/*
 * Builds six roadside scenes out of simple shapes and standing vehicles, and lists them in the
 * road event catalogue. Shape functions such as Person and Cones return geometry that a scene
 * merges into one mesh; vehicles, lamps and the worker stay separate objects because they blink,
 * move or collide. The table Events ties a name and a category to each build function, and
 * AddRoadEventSpot places the spawner that may show an event.
 */
#include "content/traffic/RoadEvents.h"

#include "content/traffic/PropKit.h"
#include "content/vehicles/TrafficModel.h"
#include "engine/physics/Collider.h"
#include "game/world-builder/Scripts/ObjectStepper.h"
#include "game/world-builder/Scripts/StaticSpawnRoadEvent.h"
#include "game/world-builder/Scripts/Stepper.h"
#include "game/world-builder/Scripts/Transformer.h"

using namespace engine;
using namespace kit;
using Dorvu::RoadEventBuilder;

namespace content {
namespace {

using Category = RoadEventBuilder::RoadEventCategory;

constexpr Color Orange = Color::Hex(0xFF6A13), White = Color::Hex(0xF2F0EA), Dark = Color::Hex(0x262A33);
constexpr Color Skin = Color::Hex(0xD9A47F), Vest = Color::Hex(0xD8F02A), Navy = Color::Hex(0x1C2F5E);
constexpr float DrawDistance = 170;  // m

// Modelled with its feet at the origin and turned before it is moved, so `place` is where it
// stands and `yaw` spins it on the spot. Waving changes only the arm on the +x side, whose hand
// goes from a height of 0.85 out to 1.5.
Shape Person(Color coat, Vec3 place, float yaw, bool waving = false) {
    Shape person = Box({0.1f, 0.42f, 0}, {0.16f, 0.84f, 0.18f}).Tint(Dark).Mirror();
    person.Add(Box({0, 1.14f, 0}, {0.42f, 0.62f, 0.24f}, 0.05f).Tint(coat));
    person.Add(Beam({-0.26f, 1.4f, 0}, {-0.3f, 0.85f, 0.04f}, {0.1f, 0.1f}).Tint(coat));
    person.Add(
        Beam({0.24f, 1.38f, 0}, waving ? Vec3{0.8f, 1.5f, 0.1f} : Vec3{0.3f, 0.85f, 0.04f}, {0.1f, 0.1f}).Tint(coat));
    return person.Add(Sphere({0, 1.61f, 0}, 0.13f, 6).Tint(Skin)).Turn(0, yaw, 0).Move(place);
}

Shape Cones(Vec3 first, Vec3 step, int count) {
    Shape cone = Cone({}, {0, 0.7f, 0}, 0.2f, 0.03f, 6).Tint(Orange);
    // The band follows the cone's taper about 8 mm outside it: at a height of 0.3 the cone's
    // radius is about 0.127 and the band's 0.135. With equal radii the two surfaces would flicker.
    cone.Add(Cone({0, 0.3f, 0}, {0, 0.46f, 0}, 0.135f, 0.096f, 6).Tint(White));
    return cone.Add(Box({0, 0.02f, 0}, {0.45f, 0.04f, 0.45f}).Tint(Dark)).Move(first).Repeat(step, count);
}

Shape Barrier(float z) {
    Shape barrier = Box({1.15f, 0.55f, z}, {0.08f, 1.1f, 0.4f}).Tint(Dark).Mirror();
    for (int i = 0; i < 6; ++i) {
        // Six boards centred from x = -1.05 to 1.05 join without gaps, orange first. They lie
        // against the -z face of the legs, which is the side that meets oncoming traffic.
        barrier.Add(Box({(i - 2.5f) * 0.42f, 0.9f, z - 0.22f}, {0.42f, 0.3f, 0.04f}).Tint(i % 2 ? White : Orange));
    }
    return barrier;
}

Shape Bag(Vec3 place, Color color) {
    return Box(place + Vec3{0, 0.26f, 0}, {0.45f, 0.52f, 0.28f}, 0.05f).Tint(color);
}

// Meshes are shared by name, so two different models must not use the same one.
void AddScene(Object& root, const std::string& name, const std::function<Shape()>& model) {
    AddPart(root, name, materials::Matte(), model).drawDistance = DrawDistance;
}

// With its hazard lights or its beacon going.
Object& AddStandingVehicle(Object& root, std::string_view id, Color paint, float z) {
    const TrafficModel& model = TrafficModel::Of(id);
    Object& vehicle = root.AddChild(std::string(id), {0, 0, z});
    Solid(vehicle, "Paint", model.lods[0].paint, materials::Gloss()).EditBlock().SetColor("_BaseColor", paint);
    Solid(vehicle, "Trim", model.lods[0].trim, materials::Gloss());
    for (const WheelPlace& wheel : model.wheels) Solid(vehicle, "Wheel", model.wheel, materials::Satin(), wheel.centre);
    auto& blinker = vehicle.Add<Dorvu::Stepper>();
    // All the lamps go into one step and so flash together, 0.4 s on and 0.4 s off.
    blinker.onTime = blinker.offTime = 0.4f;
    for (const MeshPtr& lamp : {model.lamps.left, model.lamps.right, model.lamps.beacon}) {
        // A model may lack some of these lamps, such as a beacon; a null mesh is skipped.
        if (lamp) blinker.steps[0].emplace_back(Solid(vehicle, "Lamp", lamp, materials::Glow()));
    }
    // Has to follow the adding of the parts, and includes inactive ones so that a lamp which is
    // off is not missed.
    for (const auto& part : vehicle.GetAllInChildren<Renderer>(Inactive::Include)) part->drawDistance = DrawDistance;
    vehicle.Add<BoxCollider>(model.body.Size(), model.body.Center());
    return vehicle;
}

// Lamps in a row along x that flash one after another.
void AddFlashers(Object& parent, const std::string& name, Vec3 centre, float pitch, std::vector<Color> colors) {
    auto& chaser = parent.Add<Dorvu::ObjectStepper>();
    chaser.onTime = 0.25f;
    // Each lamp is dark for as long as the others take their turns. Four lamps give 0.25 s on and
    // 0.75 s off, a round of one second.
    chaser.offTime = 0.25f * (Count(colors) - 1);
    for (int i = 0; i < Count(colors); ++i) {
        // The colour is part of the mesh, and the mesh is shared by name. Rows with different
        // colours therefore need different names.
        const auto model = [&] { return Box({}, {0.36f, 0.14f, 0.2f}).Tint(colors[i]); };
        // Centres the row: four lamps at a pitch of 0.7 lie 1.05 and 0.35 to either side. The
        // first is the rightmost, since its factor of Vec3::Left is negative.
        const Vec3 place = centre + Vec3::Left * (pitch * (i - (Count(colors) - 1) / 2.0f));
        chaser.steps[i].emplace_back(
            AddPart(parent, name + std::to_string(i), materials::Glow(), model, place).object());
    }
}

void Hitchhiker(Object& root) {
    AddScene(root, "Hitchhiker", [] {
        // Turned by 180 degrees, the waving arm points to -x and reaches x = -1.4, still within
        // the strip's half width of 1.75.
        return Person(Color::Hex(0xC8372D), {-0.6f, 0, 0}, 180, true).Add(Bag({0.1f, 0, 0.2f}, Color::Hex(0x2F6B4F)));
    });
}

void Refugees(Object& root) {
    AddScene(root, "Travellers", [] {
        Shape camp = Extrude({{-1.2f, 0}, {0, 1.5f}, {1.2f, 0}}, 2.4f).Tint(Color::Hex(0x3F8FC4)).Move({0, 0, 3});
        camp.Add(Person(Color::Hex(0x8A6B4A), {-0.5f, 0, 0}, 200))
            .Add(Person(Color::Hex(0x7A3B69), {0.5f, 0, -0.6f}, 250));
        return camp.Add(Bag({-0.2f, 0, -1.4f}, Navy)).Add(Bag({0.9f, 0, 0.6f}, Orange));
    });
}

void PoliceStop(Object& root) {
    AddStandingVehicle(root, "compact", Color::Hex(0xB3261E), 3.5f);
    Object& patrol = AddStandingVehicle(root, "sedan", Navy, -3.5f);
    // A lamp is 0.14 high, so a centre 0.06 above the body sinks it by 0.01 and leaves no gap.
    const float roof = TrafficModel::Of("sedan").body.max.y + 0.06f;
    // The patrol car is the parent, so the position is in the car's space and not the scene's.
    AddFlashers(patrol, "Patrol Lamp ", {0, roof, -0.2f}, 0.45f, {Color::Hex(0xFF2A1E), Color::Hex(0x3D7BFF)});
    AddScene(root, "Officer", [] { return Person(Navy, {-1.4f, 0, 3.6f}, 90); });
}

void Stranded(Object& root) {
    AddStandingVehicle(root, "pickup", Color::Hex(0x2F6B4F), 2);
    AddScene(root, "Breakdown", [] {
        // The second argument is a step, not an end point: the cones stand at z = -2.5, -5 and
        // -7.5 while x goes from -1 to 0.2.
        return Person(Vest, {0.3f, 0, 5.5f}, 180, true).Add(Cones({-1, 0, -2.5f}, {0.6f, 0, -2.5f}, 3));
    });
}

void Emergency(Object& root) {
    AddStandingVehicle(root, "ambulance", TrafficModel::Of("ambulance").paint, 3);
    AddScene(root, "Medics", [] {
        Shape scene = Box({0, 0.7f, -2}, {0.6f, 0.14f, 1.9f}, 0.04f).Tint(Orange);
        scene.Add(Box({0, 0.32f, -2}, {0.4f, 0.64f, 1.2f}).Tint(Dark)).Add(Cones({-1.2f, 0, -5}, {1.2f, 0, -1}, 3));
        return scene.Add(Person(Vest, {0.8f, 0, -2}, 270)).Add(Person(Vest, {-0.8f, 0, -1.6f}, 90));
    });
}

void RoadWork(Object& root) {
    AddScene(root, "Road Works", [] {
        // Five cones, 2 m apart, fill the length between the barriers, from z = -4 to 4.
        Shape site = Barrier(-5).Add(Barrier(5)).Add(Cones({-1.5f, 0, -4}, {0, 0, 2}, 5));
        site.Add(Cone({0.4f, 0, 2}, {0.4f, 0.8f, 2}, 1.1f, 0.2f, 7).Tint(Color::Hex(0x8B6B43)));
        return site.Add(Box({0.2f, 0.02f, -1}, {1.6f, 0.04f, 2.4f}).Tint(Dark));
    });
    const Color amber = Color::Hex(0xFFB01E);
    // Hangs the row just above the boards of the rear barrier, whose top is at 1.05; the lamps
    // begin at 1.13.
    AddFlashers(root, "Works Lamp ", {0, 1.2f, -5.2f}, 0.7f, {amber, amber, amber, amber});
    // A part of its own, because the Transformer moves a whole renderer and would otherwise shift
    // the site too.
    MeshRenderer& worker = AddPart(root, "Worker", materials::Matte(), [] {
        return Person(Vest, {0.2f, 0, -2.4f}, 0);
    });
    root.Add<Dorvu::Transformer>().renderers = {
        {.renderer = worker, .move = true, .moveSpeed = 400, .moveStrength = 0.05f}};
}

struct RoadEvent {
    const char* name;
    Category category;
    void (*build)(Object&);
};
constexpr std::array<RoadEvent, 6> Events{{{"Hitchhiker", Category::Hitchhiker, Hitchhiker},
                                           {"Police Stop", Category::PoliceStop, PoliceStop},
                                           {"Refugees", Category::Refugee, Refugees},
                                           {"Stranded Vehicle", Category::StrandedVehicle, Stranded},
                                           {"Emergency", Category::Emergency, Emergency},
                                           {"Road Work", Category::RoadWork, RoadWork}}};

}  // namespace

void FillRoadEventCatalogue(RoadEventBuilder& catalogue) {
    using enum RoadEventBuilder::RoadEventSize;
    // Every event is entered under all three sizes, so the size that a spot asks for does not
    // narrow the choice.
    for (const auto size : {S, M, L}) {
        for (const RoadEvent& event : Events) {
            catalogue.buildedAssets[size][1][event.category].emplace_back(event.name, event.build);
        }
    }
}

void AddRoadEventSpot(Object& parent, const Pose& place, float chance) {
    auto& spot = AddAt(parent, "Road Event Spot", place).Add<Dorvu::StaticSpawnRoadEvent>();
    spot.roadEventSize = RoadEventBuilder::RoadEventSize::L;
    spot.spawnChance = chance;
}

}  // namespace content
