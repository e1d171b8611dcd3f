/*
 * Registers a template for each car id, which builds the car's model, puts it on simulated running
 * gear and adds the components that dress it. BuildGarageCar runs the steps in order:
 * AddRunningGear makes the physics wheels, the hub gets its trait and its appliers, and
 * AddWheelAppliers comes last because it needs all of these. Afterwards the small components here
 * copy the vehicle's state to the model frame by frame: BrakeCarrier for the brakes, Lamps for the
 * lights and EngineNote for the sound.
 */
#include "content/vehicles/GarageCar.h"

#include "content/vehicles/CarModel.h"
#include "content/vehicles/Drivable.h"
#include "content/vehicles/VehicleDescription.h"
#include "content/vehicles/VehicleMaterials.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "engine/storage/Resources.h"
#include "game/loadout/CarController.h"
#include "game/loadout/CarPartApplier.h"
#include "game/loadout/paint/CarColorApplier.h"
#include "game/loadout/wheels/CarWheelTuningApplier.h"
#include "game/loadout/wheels/RimRuntimeApplier.h"
#include "game/loadout/wheels/WheelApplier.h"
#include "game/loadout/wheels/WheelTextureRuntimeApplier.h"
#include "game/services/item/CarTrait.h"
#include "packages/engine_sound/EngineSound.h"
#include "packages/vehicle_physics/VehicleSetup.h"

using namespace engine;
using vehicle_physics::VehicleController;

namespace content {
namespace {

// What a car in the shop wears is what it is delivered with.
constexpr const char* StockRim = "rim_five";
constexpr const char* StockTyre = "tyre_street";
// These cars have no drift assist, so the front wheels turn into a slide by themselves.
constexpr float SelfAligning = 0.8f;
// Flat out, the driven tyres slip a little and the limiter cuts in: geared to reach the shop's top speed at the
// limiter's rpm, a car would fall short of it by this share.
constexpr float LimiterShortfall = 0.016f;

// Holds what the physics needs and the car's trait does not supply. The top speed comes from the
// trait.
struct Handling {
    float mass = 1400;     // kg
    float power = 300;     // hp
    float frontDrive = 0;  // the front axle's share of the torque
    float traction = 1;    // multiplies the tyres' grip along the road

    void Fields(Archive& a) { a("mass", mass)("power", power)("frontDrive", frontDrive)("traction", traction); }
};

struct HandlingTable : Asset {
    // Keyed by the id of the car's trait.
    OrderedMap<std::string, Handling> cars;

    void Fields(Archive& a) override { a("cars", cars); }
};

// The wheel applier looks for the calliper below the rim's mount, which spins. This turns the brake back upright, and
// gives the disc the calliper's size.
class BrakeCarrier : public Component {
public:
    // The wheel's non-spinning visual, set by HangBrake.
    Ref<Transform> knuckle;
    Ref<SkinnedMeshRenderer> caliper, disc;

    void OnLateUpdate() override {
        // Sets the world rotation, not the local one, which cancels the spin inherited from the
        // rim's mount. The mount goes on turning, so this has to be repeated each frame.
        transform().SetRotation(knuckle->Rotation());
        // Shapes are matched by index, so the disc's mesh needs the calliper's blend shapes in the
        // same order. A weight is written only when it differs.
        for (int shape = 0; shape < caliper->mesh->BlendShapeCount(); ++shape) {
            const float weight = caliper->BlendShapeWeight(shape);
            if (disc->BlendShapeWeight(shape) != weight) disc->SetBlendShapeWeight(shape, weight);
        }
    }
};

// Shows the vehicle's lights on the model's lenses.
class Lamps : public Component {
public:
    Ref<VehicleController> vehicle;

    void OnLateUpdate() override {
        const vehicle_physics::Lights& lights = vehicle->lights;
        // The renderer must sit on the same object, which is why BuildGarageCar adds this
        // component to the object of the model's lamps.
        PropertyBlock& block = Get<Renderer>()->EditBlock();
        const auto light = [&block](std::string_view lamp, bool on) { block.SetFloat(lamp, on ? Brightness : 0); };
        light("LowBeamIntensity", lights.lowBeam);
        light("HighBeamIntensity", lights.highBeam);
        light("BrakeIntensity", lights.brake);
        light("ReverseIntensity", lights.reverse);
        // Takes the lit state of the blinker, so the lens flashes with it.
        light("LeftIndicatorIntensity", lights.leftBlinker.lit);
        light("RightIndicatorIntensity", lights.rightBlinker.lit);
    }

private:
    static constexpr float Brightness = 3;
};

// Plays the engine's voice at the vehicle's revs.
class EngineNote : public Component {
public:
    Ref<VehicleController> vehicle;

    void OnUpdate() override {
        // Expects the sound on its own object, where AddEngineSound builds the template.
        auto& sound = *Get<engine_sound::EngineSound>();
        sound.maxRpm = vehicle->engine.limiterRpm;
        sound.currentRpm = vehicle->engine.OutputRpm();
        // The slightest throttle counts as pressed, be it 0.01 or 1.
        sound.gasPedalPressed = vehicle->input.throttle > 0;
        sound.isReversing = vehicle->gearbox.Gear() < 0;
    }
};

// The engine's template is built into the voice object itself, where EngineNote looks for its
// sound. The crackle gets a child of its own.
void AddEngineSound(VehicleController& vehicle, std::string_view id) {
    Object& voice = vehicle.object().AddChild("Engine Sound");
    Template("sound/engine/" + std::string(id)).BuildInto(voice);
    Template("sound/crackle").BuildInto(voice.AddChild("Crackle"));
    voice.Add<EngineNote>().vehicle = vehicle;
}

VehicleController& AddRunningGear(Object& root, const CarTrait& trait, const CarModel& model) {
    // A new car needs an entry in this table under its trait's id.
    const Handling& handling = Assets::Require<HandlingTable>("GarageDatabase/Handling").cars.At(trait.id);
    const auto clip = [](const std::string& name) { return Resources::Get<AudioClip>("sound/" + name); };
    // The gearing aims a little above the listed speed: a car with a maxSpeed of 250 is set up for
    // 254.
    const vehicle_physics::VehicleSetup setup{.mass = handling.mass,
                                              .power = handling.power,
                                              .topSpeed = trait.maxSpeed * (1 + LimiterShortfall),
                                              .frontDrive = handling.frontDrive,
                                              .axles = AxlesOf(model.wheels),
                                              .boxes = {model.collider},
                                              .tag = "Player",
                                              .clips = {clip("horn"), clip("crash"), clip("skid")}};
    VehicleController& vehicle = vehicle_physics::SetUpVehicle(root, setup);
    vehicle.steering.selfAligning = SelfAligning;
    // Has to follow SetUpVehicle, which makes the wheels. It scales the grip along the road and
    // leaves the sideways grip alone, so a traction of 1.2 helps a car to pull away and to brake
    // but not to corner.
    for (const auto& wheel : vehicle.wheels) wheel->tyre.longitudinal.grip *= handling.traction;
    return vehicle;
}

Object& HangBrake(const WheelModel& model, const Ref<Transform>& knuckle) {
    // Hung below the rim's mount for the applier to find. BrakeCarrier then makes up for the spin
    // that comes with that place.
    Object& brake = model.rimMount->AddChild("Brake");
    auto& carrier = brake.Add<BrakeCarrier>();
    carrier.knuckle = knuckle;
    carrier.caliper = model.caliper;
    carrier.disc = model.disc;
    // Keeping the local pose means that the pieces take the same offsets from the brake as they
    // had from their old parent.
    for (const auto& piece : {model.caliper, model.disc}) piece->object().SetParent(brake, Keep::LocalPose);
    return brake;
}

// The index must mean the same wheel in the vehicle and in the model. AddWheelAppliers goes on to
// read 0 and 1 as front left and right, and 2 and 3 as rear left and right.
WheelApplier& FitWheel(VehicleController& vehicle, int index, const WheelModel& model) {
    vehicle_physics::Wheel& wheel = *vehicle.wheels.at(index);
    // Takes the visible wheel off the model's hub and onto the part that the physics spins.
    model.rotationMesh->SetParent(wheel.spinningVisual->object(), Keep::LocalPose);

    auto& applier = wheel.object().Add<WheelApplier>();
    applier.side = model.place.centre.x < 0 ? WheelApplier::WheelSide::Left : WheelApplier::WheelSide::Right;
    applier.rimRoot = model.rimMount;
    applier.caliperRoot = HangBrake(model, wheel.nonSpinningVisual);
    applier.wheelMesh = model.tyre;
    applier.rimThirdIndex = 2;
    applier.offsetTarget = model.rotationMesh->transform();
    applier.physicsWheelIndex = index;
    applier._vehicleController = vehicle;
    return applier;
}

// Expects the hub's trait and texture applier to be set already, for both are read here.
void AddWheelAppliers(CarController& hub, VehicleController& vehicle, const CarModel& model) {
    std::array<Ref<WheelApplier>, 4> wheels;
    for (int i = 0; i < Count(wheels); ++i) wheels[i] = FitWheel(vehicle, i, model.wheels[i]);
    // The model's own hubs are empty now.
    model.wheels.front().hub->Parent()->Destroy();

    hub.wheelTextureApplier->frontWheelRenderers = {wheels[0]->wheelMesh, wheels[1]->wheelMesh};
    hub.wheelTextureApplier->rearWheelRenderers = {wheels[2]->wheelMesh, wheels[3]->wheelMesh};

    auto& tuning = hub.object().Add<CarWheelTuningApplier>();
    tuning.carId = hub.carTrait->id;
    tuning.frontWheels = {wheels[0], wheels[1]};
    tuning.rearWheels = {wheels[2], wheels[3]};
    hub.carWheelTuningApplier = tuning;

    auto& rims = hub.object().Add<RimRuntimeApplier>();
    rims._carTrait = hub.carTrait;
    rims.frontLeft = wheels[0];
    rims.frontRight = wheels[1];
    rims.rearLeft = wheels[2];
    rims.rearRight = wheels[3];
    hub.rimApplier = rims;
}

// Fills in the metallic and pearl settings whatever the finish, so a matte channel carries them as
// well.
CarColorApplier::DefaultChannelState Channel(std::string paintType, Color color, CarPaintFinishType finish) {
    CarColorApplier::DefaultChannelState channel;
    channel.paintType = std::move(paintType);
    channel.color = color;
    channel.finishType = finish;
    channel.metallic = {0.55f, 0.7f, 0.6f, 0.85f};
    channel.pearl = {0.25f, 0.75f, 1, 0.95f};
    return channel;
}

CarColorApplier& AddPaint(Object& root, const CarTrait& trait, const CarModel& model) {
    using enum CarPaintFinishType;
    auto& paint = root.Add<CarColorApplier>();
    paint.carTrait = &trait;
    paint.carProfile = &Assets::Require<CarPaintProfileDatabase>("GarageDatabase/PaintProfiles");
    paint.verboseLog = false;
    // The body's colour comes from the vehicle's description, and those of rim, glass and calliper
    // from the materials they are shown with.
    paint.defaultChannels = {Channel("Color", VehicleDescription::Of(trait.id).paint, Pearl),
                             Channel("Wheel", Color::White, Matte),
                             Channel("Rim", RimMaterial()->MainColor(), Metallic),
                             Channel("Glass", model.glass->SharedMaterial()->MainColor(), Pearl),
                             Channel("Caliper", CaliperMaterial()->MainColor(), Pearl)};
    // Cleared first, so that the list holds exactly the five channels above.
    paint.persistChannels.clear();
    for (const auto& channel : paint.defaultChannels) paint.persistChannels.push_back(channel.paintType);
    return paint;
}

// The order of the components matters. Paint comes before the parts, whose first apply reads the saved paint; the tyre
// textures come before the hub, so that a car in the shop ends up with the hub's stock tyre.
void BuildGarageCar(Object& root, std::string_view id) {
    // The paint and the hub keep the address of this asset, so it has to outlive the car.
    const CarTrait& trait = Assets::Require<CarTrait>("CarDatabase/" + std::string(id));
    // The rims are left out here, as RimRuntimeApplier is there to supply them.
    const CarModel model = BuildCarModel(root, id, {.generation = Generation::Garage, .withRims = false});
    VehicleController& vehicle = AddRunningGear(root, trait, model);
    model.lamps->object().Add<Lamps>().vehicle = vehicle;
    KeepOnRoad(model.contactShadow->object(), vehicle);
    AddEngineSound(vehicle, id);

    auto& paint = AddPaint(root, trait, model);
    auto& parts = root.Add<CarPartApplier>();
    parts.logMissingPaths = true;
    auto& tyres = root.Add<WheelTextureRuntimeApplier>();
    auto& hub = root.Add<CarController>();
    hub.carTrait = &trait;
    hub.colorApplier = paint;
    hub.partApplier = parts;
    hub.wheelTextureApplier = tyres;
    hub.defaultFrontRimId = hub.defaultRearRimId = StockRim;
    hub.defaultWheelTextureId = StockTyre;
    AddWheelAppliers(hub, vehicle, model);
}

}  // namespace

void RegisterGarageCars() {
    // Comes first, so that the kinds are known before a template loads a database that names them.
    Talvoric::Service::Item::RegisterItemKinds();
    for (const std::string_view id : CarIds) {
        // Nothing is built yet: the lambda runs when the template is used. It copies the view and
        // not the characters, so the text behind CarIds has to stay alive.
        Template::Register("cars/garage/" + std::string(id), [id](Object& root) { BuildGarageCar(root, id); });
    }
}

}  // namespace content
