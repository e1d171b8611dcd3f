/*
 * Turns the fleet's settings into templates for driving vehicles and trailers.
 * FillVehicleCatalogue registers a build function for each model, and that function runs a
 * VehicleBuilder on the root it is given. The builder adds a TrafficVehicleAI and a container to
 * the root, then hangs body, meshes, wheels, lamps and looks on them while noting each in the AI.
 * The steps share state through the AI, so their order matters, and the AI is initialised only
 * when all of them are done.
 */
#include "content/traffic/TrafficVehicles.h"

#include "content/kit/Materials.h"
#include "content/kit/Shapes.h"
#include "content/kit/Solid.h"
#include "content/traffic/Cargo.h"
#include "content/traffic/TrafficExtras.h"
#include "content/traffic/TrafficLayers.h"
#include "content/vehicles/TrafficModel.h"
#include "content/vehicles/VehicleMaterials.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Lists.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/Assets.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/traffic-system/Scripts/TrafficTrailerSmoother.h"
#include "game/traffic-system/Scripts/TrafficVehicleAI.h"
#include "game/traffic-system/Scripts/TrafficVehicleAIReferencer.h"
#include "game/traffic-system/Scripts/TrafficVehiclesBuilder.h"
#include "game/traffic-system/Scripts/TrafficWheelData.h"
#include "game/world-builder/Scripts/StaticSpawnCargo.h"
#include "game/world-builder/Scripts/Stepper.h"
#include "packages/spline/Follower.h"

using namespace engine;
using namespace Dorvu;
using namespace kit;

namespace content {
namespace {

constexpr float GroundClearance = 0.3f;         // m below the collider
constexpr float LampDistance = 160;             // m
constexpr float SpringPerKilogram = 220;        // N/m for each kilogram on the wheel
// Both rates scale with the load, so the ride is the same at any mass: under normal gravity a
// wheel settles by 9.81 / 220, about 4.5 cm, and the damping is about 0.6 of critical.
constexpr float DamperPerKilogram = 18;         // N s/m likewise
constexpr Vec3 ShadowOverhang{0.15f, 0, 0.3f};  // m
constexpr float ShadowLift = 0.03f;             // m
constexpr float BeaconSeconds = 0.22f;
// A trailer's solid begins this far behind its kingpin, beyond the corners of the tractor's frame however it turns
// beneath it: once a crash lets the two collide, any overlap there would be pushed apart against the coupling, which
// holds them together, at ever greater speed.
constexpr float TractorSwing = 1.8f;  // m

// A roof fitting, and the paints that go with it.
struct Livery {
    // Picks the shape in RoofFitting and is also the key of the cached mesh, so equal names share
    // a mesh across models.
    std::string name;
    // Left empty, the fleet's common paints are used.
    std::vector<Color> paints;

    void Fields(Archive& a) { a("name", name)("paints", paints); }
};

struct ModelSettings {
    std::string id;
    VehicleCategory category = VehicleCategory::Car;
    bool isTrailer = false;
    float possibility = 1, trailerPossibility = 0;
    float mass = 1400;                                 // kg
    float maxSpeed = 85;                               // km/h
    float acceleration = 0.15f, deceleration = 1.15f;  // m/s per tick
    bool ownPaint = false;                             // or else any of the common ones
    bool carriesCargo = false;
    std::vector<Livery> liveries;

    // A setting has to be named here as well as declared, or it stays at its default.
    void Fields(Archive& a) {
        a("id", id)("category", category)("isTrailer", isTrailer)("possibility", possibility);
        a("trailerPossibility", trailerPossibility)("mass", mass)("maxSpeed", maxSpeed)("acceleration", acceleration);
        a("deceleration", deceleration)("ownPaint", ownPaint)("carriesCargo", carriesCargo)("liveries", liveries);
    }
};

struct Fleet : Asset {
    std::vector<Color> paints;
    std::vector<ModelSettings> models;

    static const Fleet& Get() { return Assets::Require<Fleet>("Traffic/Fleet"); }
    void Fields(Archive& a) override { a("paints", paints)("models", models); }
};

// The origin is the roof line. The taxi sign spans y from -0.015 to 0.155, so its foot sinks a
// little into the roof. Any other name gets the long dark box.
Shape RoofFitting(const std::string& name) {
    if (name == "Taxi") return Box({0, 0.07f, 0}, {0.62f, 0.17f, 0.24f}, 0.03f).Tint(Color::Hex(0xFFF3C4));
    return Box({0, 0.17f, -0.3f}, {0.85f, 0.3f, 1.7f}, 0.11f).Tint(Color::Hex(0x22252A));
}

class VehicleBuilder {
public:
    // Constructing a builder already changes the root, as it adds the AI and the container. Use
    // one builder for a root and call Build once. It keeps only references, so root and settings
    // must outlive it.
    VehicleBuilder(Object& root, const ModelSettings& settings)
        : root(root),
          settings(settings),
          model(TrafficModel::Of(settings.id)),
          ai(root.Add<TrafficVehicleAI>()),
          container(root.AddChild("Container")) {}

    void Build() {
        // This replaces the whole configuration, the wheel list included, so it must come before
        // AddWheels, which appends to that list.
        ai.aiConfig = {.isTrailer = settings.isTrailer,
                       .category = settings.category,
                       .possibility = settings.possibility,
                       .trailerPossibility = settings.trailerPossibility,
                       .mass = settings.mass,
                       .maxSpeed = settings.maxSpeed,
                       .accelerationSpeed = settings.acceleration,
                       .decelerationSpeed = settings.deceleration};
        ai.vehicleContainer = container.transform();
        // A trailer's body sits on the root, which leaves the container free to be smoothed apart
        // from the physics. A driving vehicle's body sits on the container, below the root that
        // holds its Follower. AddWheels needs the body, so this comes first.
        AddBody(settings.isTrailer ? root : container);
        AddLevelsOfDetail();
        AddContactShadow();
        AddWheels();
        AddLamps();
        AddLooks();
        settings.isTrailer ? FitAsTrailer() : FitForDriving();
        ai.InitializeVehicle();
        ai.UpdateLOD();
    }

private:
    void AddBody(Object& holder) {
        Bounds box = model.body;
        // The box starts 0.3 m above the point where the first wheel touches the ground, which
        // leaves room for the wheels to carry the vehicle. With a centre at 0.5 m and a radius of
        // 0.5 m, its floor is at 0.3 m.
        box.min.y = model.wheels[0].centre.y - model.wheels[0].radius + GroundClearance;
        // A front end at z = 0.9 is cut back to -1.8; one that already lies further back stays as
        // it is.
        if (settings.isTrailer) box.max.z = std::min(box.max.z, -TractorSwing);
        // A TrafficManager has to exist before any of these templates is built.
        holder.SetTag(TrafficManager::Instance()->tagsAndLayers.trafficVehicleTag);
        // The AI is on the root, but the collider may be on the container; this leads from the one
        // to the other.
        holder.Add<TrafficVehicleAIReferencer>().trafficVehicleAI = ai;
        ai.vehicleBody = holder.Add<Rigidbody>();
        ai.vehicleCollider = holder.Add<BoxCollider>(box.Size(), box.Center());
    }

    void AddLevelsOfDetail() {
        for (int level = 0; level < Count(ai.lodData); ++level) {
            Object& group = container.AddChild(ai.lodData[level].name);
            // The model must bring at least as many levels as the AI's list, since both are read
            // with the same index.
            MeshRenderer& paint = Solid(group, "Paint", model.lods[level].paint, materials::Gloss());
            MeshRenderer& trim = Solid(group, "Trim", model.lods[level].trim, materials::Gloss());
            // The coarsest level casts the shadow for all.
            paint.shadowMesh = model.lods.back().paint;
            trim.shadowMesh = model.lods.back().trim;
            // With three levels, the first two cast the shape of the third and the third casts
            // nothing, which leaves the contact shadow beneath it.
            if (level + 1 == Count(ai.lodData)) paint.shadowCasting = trim.shadowCasting = ShadowCasting::Off;
            // The paint of all levels is listed, so that a change of colour doesn't show up as a
            // jump between levels. Trim keeps its own colours.
            ai.aiDecalsAndPaints.paintRenderers.emplace_back(paint);
            ai.lodData[level].objects.emplace_back(group);
        }
    }

    // What moves casts a shadow only near the camera; this grounds it further off.
    void AddContactShadow() {
        const MeshPtr blob = CachedMesh("traffic/shadow/" + settings.id, [&] {
            // The blob reaches 0.15 m past each side and 0.3 m past each end, so a body of 2 m by
            // 5 m gets one of 2.3 m by 5.6 m. The lift keeps it from flickering against the road.
            const Vec3 low = model.body.min - ShadowOverhang, high = model.body.max + ShadowOverhang;
            const float y = model.wheels[0].centre.y - model.wheels[0].radius + ShadowLift;
            return Shape().AddQuad({low.x, y, low.z}, {low.x, y, high.z}, {high.x, y, high.z}, {high.x, y, low.z});
        });
        Solid(container, "Contact Shadow", blob, ContactShadowMaterial()).drawDistance = LampDistance;
    }

    void AddWheels() {
        // A mass of 1400 kg on four wheels puts 350 kg on each, which gives a spring of 77,000 N/m
        // and a damper of 6,300 N s/m.
        const float load = settings.mass / Count(model.wheels);
        for (const WheelPlace& place : model.wheels) {
            // A trailer's wheels bear it all the time, so they must not move with its smoothed body.
            Object& hub = ai.vehicleBody->object().AddChild("Wheel", place.centre);
            Object& steering = hub.AddChild("Steering");
            Solid(steering, "Rolling", model.wheel, materials::Satin()).shadowCasting = ShadowCasting::Off;
            auto& collider = hub.Add<WheelCollider>();
            collider.radius = place.radius;
            collider.spring = load * SpringPerKilogram;
            collider.damper = load * DamperPerKilogram;
            auto& wheel = hub.Add<TrafficWheelData>();
            wheel.wheelCollider = collider;
            // The first wheel in the model sets the steering axle. The comparison is exact, so
            // wheels on that axle must have the very same z.
            wheel.steerable = !settings.isTrailer && place.centre.z == model.wheels[0].centre.z;
            ai.aiConfig.wheels.emplace_back(wheel);
            // Only the visible part joins the finest level, not the hub, so hiding it at a
            // distance leaves the WheelCollider at work.
            ai.lodData[0].objects.emplace_back(steering);
        }
    }

    AILights::Lamps Lamp(const char* name, const MeshPtr& mesh) {
        MeshRenderer& lamp = Solid(container, name, mesh, materials::Glow());
        lamp.shadowCasting = ShadowCasting::Off;
        lamp.drawDistance = LampDistance;
        // Lamps start dark and stay so until something enables their renderer.
        lamp.SetEnabled(false);
        return {lamp};
    }

    void AddLamps() {
        const TrafficModel::Lamps& lamps = model.lamps;
        ai.aiLights = {.nightLights = Lamp("Night Lamps", lamps.night),
                       .flashLights = Lamp("Flash Lamps", lamps.flash),
                       .brakeLights = Lamp("Brake Lamps", lamps.brake),
                       .leftSignalLights = Lamp("Left Signal", lamps.left),
                       .rightSignalLights = Lamp("Right Signal", lamps.right)};
        // Models without a beacon mesh get no Stepper at all.
        if (!lamps.beacon) return;
        auto& beacon = container.Add<Dorvu::Stepper>();
        beacon.onTime = beacon.offTime = BeaconSeconds;
        beacon.steps.Add(0, Lamp("Beacon", lamps.beacon));
    }

    void AddLooks() {
        auto& looks = ai.aiDecalsAndPaints.decalsAndPaints;
        // The first look is the bare vehicle, so there is one to pick even without liveries. Its
        // own paint, where asked for, is the only choice in that look.
        looks.Add(root, settings.ownPaint ? std::vector{model.paint} : Fleet::Get().paints);
        for (const Livery& livery : settings.liveries) {
            const MeshPtr mesh = CachedMesh("traffic/roof/" + livery.name, [&] { return RoofFitting(livery.name); });
            MeshRenderer& fitting =
                Solid(container, livery.name, mesh, materials::Gloss(), {0, model.body.max.y, -0.3f});
            fitting.drawDistance = LampDistance;
            // Fittings start hidden; each is a look of its own, with the paints that go with it.
            fitting.object().SetActive(false);
            looks.Add(fitting.object(), livery.paints.empty() ? Fleet::Get().paints : livery.paints);
        }
        // Gives the vehicle a colour before any look is picked. The paint renderers were gathered
        // in AddLevelsOfDetail, so this can't come earlier than that.
        ai.SetColor(model.paint, false);
    }

    void FitForDriving() {
        ai.splineController = root.Add<spline::Follower>();
        // Unlike the collider from AddBody, this trigger covers the full body without the ground
        // clearance, and it stays on the root. MakeSensor also moves the root to the Vehicles
        // layer.
        auto& parkedTrigger = root.Add<BoxTrigger>(model.body.Size(), model.body.Center());
        traffic_layers::MakeSensor(parkedTrigger, traffic_layers::Vehicles, {traffic_layers::Vehicles});
        // Without a hitch the couple point stays unset.
        if (model.hitch) ai.couplePoint = container.AddChild("Couple Point", *model.hitch).transform();
        // Placed 0.8 m behind the nose and inactive, so that no smoke shows before a crash.
        Object& smoke = container.AddChild("Crash Effect", {0, 0.9f, model.body.max.z - 0.8f});
        smoke.SetActive(false);
        ai.crashEffect = smoke.transform();
        TrafficVehiclesBuilder::Instance()->InitializeMod(ai, {}, {}, TrafficManager::Instance()->enableDebug);
    }

    void FitAsTrailer() {
        container.Add<TrafficTrailerSmoother>().trafficVehicleAI = ai;
        if (!settings.carriesCargo) return;
        constexpr float DeckAboveHitch = 0.25f;  // m
        // Centred on the body lengthwise, as a trailer's origin is at its kingpin rather than its
        // middle.
        ai.cargoContainer = container.AddChild("Cargo", {0, DeckAboveHitch, model.body.Center().z});
        ai.cargoContainer->SetActive(false);
        StaticSpawnCargo& slot = AddCargoSlot(*ai.cargoContainer, {});
        slot.traffic = true;
        slot.enableCollider = false;
    }

    Object& root;
    const ModelSettings& settings;
    const TrafficModel& model;
    TrafficVehicleAI& ai;
    Object& container;
};

}  // namespace

void FillVehicleCatalogue(TrafficVehiclesBuilder& catalogue) {
    catalogue.trafficSensors = {"Sensors", BuildTrafficSensors};
    catalogue.trafficAudios = {"Audio", BuildTrafficAudio};
    catalogue.trafficStats = {"Stats", BuildTrafficStats};
    catalogue.crashVFX = {"Smoke", BuildCrashSmoke};
    catalogue.audioMixerGroup = AudioMixer::Group("Other");
    for (const ModelSettings& settings : Fleet::Get().models) {
        // The function keeps a reference to the settings, which holds because the loop runs over
        // the Fleet asset itself and not over a copy. The asset has to stay loaded and its list
        // unchanged while templates can still be built.
        const auto build = [&settings](Object& root) { VehicleBuilder(root, settings).Build(); };
        // Trailers share the list of their category with driving vehicles, hence the flag beside
        // the template. Models are appended, so fill a catalogue only once.
        catalogue.buildedAssets[settings.category].push_back({{"Traffic " + settings.id, build}, settings.isTrailer});
    }
}

}  // namespace content
