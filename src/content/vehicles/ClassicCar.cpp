/*
 * Assembles a complete car or truck on a root object, from a model, a physics profile and other
 * assets that are looked up by one id. BuildCar runs the stages in a fixed order: the model gives
 * the measurements for the physics vehicle, and the wheel set, look, handling and effects are then
 * wired to the wheels and meshes of those two. Cars are registered as templates that run it when
 * built. The truck takes the same path, then gets its own camera framing and a cab that sways. It
 * is told from the cars by its id or by its model's hitch.
 */
#include "content/vehicles/ClassicCar.h"

#include "content/kit/SoundKit.h"
#include "content/vehicles/CarModel.h"
#include "content/vehicles/Drivable.h"
#include "content/vehicles/VehicleDescription.h"
#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/vehicle/VehicleLayers.h"
#include "game/vehicle/cameras/CameraManager.h"
#include "game/vehicle/effects/CarLight.h"
#include "game/vehicle/effects/ExhaustManager.h"
#include "game/vehicle/effects/TruckHead.h"
#include "game/vehicle/handling/CarProfileManager.h"
#include "game/vehicle/handling/DownForce.h"
#include "game/vehicle/handling/DriftHelper.h"
#include "game/vehicle/loading/CarDatas.h"
#include "game/vehicle/loading/CarPositionSave.h"
#include "game/vehicle/loading/CarSpawnHelper.h"
#include "game/vehicle/loading/MeshBatching.h"
#include "game/vehicle/look/CarCustomize.h"
#include "game/vehicle/look/WheelsHelper.h"
#include "packages/vehicle_physics/TrailerHitch.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;
using namespace vehicle_physics;

namespace content {
namespace {

// Caster does most of the counter-steering, alike at every speed; the profile's curve adds the rest. Together they let
// a slide fade when no arrow is pressed, so that taps decide how tight it runs.
constexpr float SelfAligning = 0.86f;
// The squeal goes through the car volume, as the engine does, and is heard about as loud as it.
constexpr float SkidVolume = 1;
constexpr float LampRate = 22;        // 1/s
constexpr float DaytimeLamps = 1.2f;  // of 5
// Shared by the flame's fading end and the light of the exhaust, so that the two match.
constexpr Color FlameColor = Color::Hex(0xFF8A2A);
constexpr float TruckTopSpeed = 115;  // km/h

void BuildExhaustFlame(Object& root) {
    // Made on first use and shared by every flame after that.
    static const MaterialPtr fire = [] {
        MaterialPtr material = Material::Create(Shader::Particle, "Flame");
        material->blend = BlendMode::Additive;
        return material;
    }();
    auto& flame = root.AddChild("Flame").Add<ParticleSystem>();
    flame.materials = {fire};
    // Nothing streams out by itself at a rate of 0; bursts have to be asked for.
    flame.emissionRate = 0;
    flame.particlesPerEmission = 3;
    flame.maxParticles = 16;
    flame.lifetime = 0.07f;
    flame.speed = 4;
    flame.spread = 6;
    flame.startSize = 0.2f;
    flame.endSize = 0.38f;
    flame.startColor = Color::Hex(0xFFD9A0);
    flame.endColor = FlameColor.WithAlpha(0);
}

void BuildCrackle(Object& root) {
    Template("sound/crackle").BuildInto(root);
    root.Add<AudioAmplitude>();
}

// Has the component that the crackle has, but no sound, so the manager can be given a template for
// the truck as well.
void BuildQuietMuffler(Object& root) {
    root.Add<AudioAmplitude>();
}

// Turns the model's measurements into a physics vehicle and hangs the wheel models on it. The
// wheels have to be in the order FL, FR, RL, RR, because AxlesOf pairs them up and later steps
// pick them by index.
VehicleController& AddRunningGear(Object& root, const CarModel& model, const CarPhysicsProfile& profile) {
    VehicleSetup setup{.mass = static_cast<float>(profile.mass),
                       .centerOfMass = profile.centerOfMass,
                       .axles = AxlesOf(model.wheels),
                       .boxes = {model.collider},
                       .tag = std::string(vehicle_layers::PlayerTag),
                       .layer = vehicle_layers::Player,
                       .clips = {kit::Sound("horn"), kit::Sound("crash"), kit::Sound("skid")}};
    // The hitch is what marks a truck here. The cab is read without a test, so a model with a
    // hitch must have a cab too.
    if (model.hitch) {
        setup.kind = VehicleKind::Truck;
        setup.topSpeed = TruckTopSpeed;
        setup.boxes.push_back(*model.cab);
        setup.couplingPoint = *model.hitch;
        setup.clips.horn = kit::Sound("horn_truck");
    }
    VehicleController& vehicle = SetUpVehicle(root, setup);
    // Only possible now, as it needs the wheels that SetUpVehicle has made.
    FitWheels(vehicle, model.wheels);
    // The truck keeps the vehicle's own value.
    if (!model.hitch) vehicle.steering.selfAligning = SelfAligning;
    return vehicle;
}

void AddWheelSet(VehicleController& vehicle, const CarModel& model, const CarPhysicsProfile& profile) {
    // The helper sits on the object that holds the wheels, not on the root.
    auto& set = vehicle.wheels.front()->object().Parent()->Add<WheelsHelper>();
    // True for the truck, which is also the only one that BuildCar gives factory rims.
    set.stockWheel = model.hitch.has_value();
    set.SizeMultipler = -1 / ModelledWheelRadius;
    set.front = profile.frontTiresAndRims;
    set.back = profile.backTiresAndRims;
    set.FL = vehicle.wheels[0];
    set.FR = vehicle.wheels[1];
    set.RL = vehicle.wheels[2];
    set.RR = vehicle.wheels[3];

    // Bound by position, so the names hold only while the model lists its wheels as FL, FR, RL,
    // RR.
    const auto& [fl, fr, rl, rr] = model.wheels;
    set.FlRotationMesh = fl.rotationMesh;
    set.FRRotationMesh = fr.rotationMesh;
    set.RlRotationMesh = rl.rotationMesh;
    set.RRRotationMesh = rr.rotationMesh;
    set.FLNonRotationMesh = fl.nonRotationMesh;
    set.FRNonRotationMesh = fr.nonRotationMesh;
    set.RLNonRotationMesh = rl.nonRotationMesh;
    set.RRNonRotationMesh = rr.nonRotationMesh;
    set.frontBlendWheelAndRims = {fl.tyre, fr.tyre};
    set.backBlendWheelAndRims = {rl.tyre, rr.tyre};
    set.frontCalliperMesh = {fl.caliper, fr.caliper};
    set.rearCalliperMesh = {rl.caliper, rr.caliper};
    // The calipers are in these lists as well as in the two above, here together with the discs.
    set.frontBlendCalliperDisk = {fl.caliper, fr.caliper, fl.disc, fr.disc};
    set.backBlendCalliperDisk = {rl.caliper, rr.caliper, rl.disc, rr.disc};
    set.frontRimParent = {fl.rimMount, fr.rimMount};
    set.backRimParent = {rl.rimMount, rr.rimMount};

    // Rims and tyres go in by catalogue order, so that a saved index finds the same one again.
    for (const std::string_view rim : RimIds) set.rims.push_back(RimTemplate(rim, Generation::Classic));
    for (const std::string_view tyre : TyreIds) set.tires.push_back(Texture::Find(TyreTextureKey(tyre)));
    for (const WheelModel& wheel : model.wheels) {
        for (const auto& piece : {wheel.tyre, wheel.disc, wheel.caliper}) piece->object().Add<SkinedToMesh>();
    }
}

void AddLook(Object& root, const CarModel& model) {
    auto& look = root.Add<CarCustomize>();
    look.carCustomizeSetting = &Assets::Require<CarCustomizeSetting>(CarCustomizeSetting::Path);
    look.glassMeshRenderer = model.glass;
    // One entry for each painted panel, those of inactive variants included, so a part that is
    // fitted later has the car's paint. All share one name, by which they count as body.
    for (const auto& panel : model.painted) {
        auto& entry = *look.proMaterials.emplace_back(std::make_shared<CarCustomizeSetting::ProMatType>());
        entry.name = CarCustomize::BodyEntryName;
        entry.proMat.MeshRenderer = panel;
    }
    for (const std::string_view vinyl : VinylIds) look.vinils.push_back(VinylTextureKey(vinyl));

    // In the order of PartSlot.
    const std::array groups{&look.fBumper, &look.rBumper, &look.fFender, &look.rFender,
                            &look.hood,    &look.skirt,   &look.spoiler};
    // Matched by position alone. Two swapped entries would compile and put, say, hoods in the list
    // of skirts.
    for (std::size_t slot = 0; slot < groups.size(); ++slot) *groups[slot] = model.parts[slot];
    for (int variant = 0; variant < VariantCount; ++variant) {
        // The model gives metres, and the helper counts in steps of TrackPerOffset.
        look.frontFenderOffsets[variant] = model.fenderOffsets[variant] / WheelsHelper::TrackPerOffset;
    }
    // The model has one offset for each variant, with no separate figure for the rear.
    look.rearFenderOffsets = look.frontFenderOffsets;

    root.Add<CarOptimization>();
    model.body->Add<DynamicBach>();
}

void AddHandling(VehicleController& vehicle, const std::string& id, const CarPhysicsProfile& profile) {
    Object& root = vehicle.object();
    auto& manager = root.Add<CarProfileManager>();
    manager.vc = vehicle;
    manager.rigi = vehicle.body;
    manager.currentCarProfileDefault = &profile;
    manager.upgradeDataScript = &Assets::Require<UpgradeDataScript>("classic/upgrades/" + id);
    manager.engineSound = Template("sound/engine/" + id);
    // The truck must not crackle, so it gets the silent template.
    manager.mufflerCrackle = id == TruckId ? Template("Muffler", BuildQuietMuffler) : Template("Crackle", BuildCrackle);
    manager.turboCharger = Template("sound/turbo");
    manager.superCharger = Template("sound/supercharger");
    manager.skidVolumeMultiplier = SkidVolume;
    root.Add<DriftHelper>();

    Object& aero = root.AddChild("Down Force");
    const auto pointOver = [&](std::string name, const Ref<Wheel>& wheel) {
        // On the centre line, level with the centre of mass and in line with the axle, so that the
        // force loads one axle without leaning the car to a side.
        const Vec3 point{0, profile.centerOfMass.y, wheel->transform().LocalPosition().z};
        return Ref<Transform>(aero.AddChild(std::move(name), point).transform());
    };
    auto& downForce = aero.Add<DownForce>();
    // The first wheel is on the front axle and the last on the rear. Only their z is used, so it
    // doesn't matter which side they are on.
    downForce.frontForcePoint = pointOver("Front", vehicle.wheels.front());
    downForce.backForcePoint = pointOver("Rear", vehicle.wheels.back());
}

void AddEffects(VehicleController& vehicle, const CarModel& model) {
    Object& root = vehicle.object();
    auto& lamps = root.Add<CarLight>();
    // A material of its own, so that lighting these lamps leaves other cars dark.
    lamps.lightMat = model.lamps->OwnMaterial();
    lamps.lightSpeed = LampRate;
    lamps.minLowBeamIntensityFrag = DaytimeLamps;

    for (const auto& pipe : model.exhausts) pipe->Add<ExhaustPoint>();
    auto& exhaust = root.AddChild("Exhausts").Add<ExhaustManager>();
    exhaust.exhaustParticle = Template("Exhaust Flame", BuildExhaustFlame);
    exhaust.lightColor = FlameColor;
    KeepOnRoad(model.contactShadow->object(), vehicle);
}

// What the vehicle wears when it is placed in a scene.
AllCarData::CarData EntryOf(const std::string& id) {
    const auto& cars = Assets::Require<AllCarData>(AllCarData::Path).cars;
    // Returned as a copy, which the caller can keep and change without touching the asset.
    if (const auto* listed = FindIf(cars, [&](const auto& car) { return car.type == id; })) return *listed;

    const VehicleDescription& description = VehicleDescription::Of(id);
    AllCarData::CarData entry{.carMark = description.brand, .carModel = description.model, .type = id, .baseType = id};
    // With no entry in the list, the factory paint goes into both body colours.
    entry.defaultCustomizeData.bodyColor = entry.defaultCustomizeData.bodyColor2 = description.paint;
    return entry;
}

// The vehicle is a component on the root, so the reference holds only as long as that does.
struct BuiltCar {
    CarModel model;
    VehicleController& vehicle;
};

// The point `followed` is where the chase cameras look, in the root's space.
BuiltCar BuildCar(Object& root, const std::string& id, Vec3 followed) {
    const auto& profile = Assets::Require<CarPhysicsProfile>("classic/profiles/" + id);
    // Cars are built with empty mounts, as their rims come from the templates in the wheel set.
    const CarModel model = BuildCarModel(root, id, {.withRims = id == TruckId});
    VehicleController& vehicle = AddRunningGear(root, model, profile);
    AddWheelSet(vehicle, model, profile);
    AddLook(root, model);
    AddHandling(vehicle, id, profile);
    AddEffects(vehicle, model);
    // This reads the driver's eye and steering wheel from the model, so it can't come before it.
    // For the truck the way in surrounds the cab; `collider` would be the low chassis.
    MakeDrivable(vehicle, {.eye = model.driversEye,
                           .followed = followed,
                           .body = model.cab.value_or(model.collider),
                           .steeringWheel = model.steeringWheel});

    auto& datas = root.Add<CarDatas>();
    datas.cameraPose = &Assets::Require<CameraPose>("classic/CarCameraPoses");
    // The first and last wheels stand for the two axles.
    datas.FrontZ = model.wheels.front().place.centre.z;
    datas.RearZ = model.wheels.back().place.centre.z;
    root.Add<CarPositionSave>();
    root.Add<CarSpawnHelper>().carData = EntryOf(id);
    return {model, vehicle};
}

// Stands the chase cameras back and up far enough to show the road over the cab, and looks further back, over the
// trailer, with one on.
class TruckFraming : public Component {
public:
    // Everything that differs between driving alone and towing, so that the two can be blended
    // field by field.
    struct Framing {
        float scale;  // of a car's framing
        float rise;   // m
        Vec3 lookAt;  // in the truck's space
    };
    static constexpr Framing Alone{1.9f, 1.5f, {0, 1, 0}}, Towing{3.2f, 6, {0, 1, -8}};
    static constexpr float Rate = 1;  // of the way a second

    // Must be set before the first update, as it is used without a test. The hitch may be null,
    // which counts as not towing.
    Ref<CarCamera> mounts;
    Ref<TrailerHitch> hitch;

    // Writes to the camera and its target, not to this component, which is why it can be const.
    void Frame(const Framing& framing) const {
        mounts->framing = framing.scale;
        mounts->framingRise = framing.rise;
        mounts->cameraOffset->SetLocalPosition(framing.lookAt);
    }

    void OnLateUpdate() override {
        // The share moves evenly and only its use is eased, so uncoupling halfway turns back from
        // the same place without a jump. Half a second after coupling it is 0.5, which gives a
        // scale of 2.55, a rise of 3.75 m and a target 4 m behind the origin.
        share = MoveTowards(share, hitch && hitch->IsAttached() ? 1 : 0, Rate * Time::Delta());
        const float eased = SmoothStep(0, 1, share);
        Frame({Lerp(Alone.scale, Towing.scale, eased), Lerp(Alone.rise, Towing.rise, eased),
               Lerp(Alone.lookAt, Towing.lookAt, eased)});
    }

private:
    float share = 0;  // of the way to the framing for towing
};

}  // namespace

void RegisterClassicCars() {
    for (const std::string_view id : CarIds) {
        // The id is captured by value, and the text it views is a constant, so it outlives the
        // loop. The empty vector makes the cameras follow the car's origin.
        Template::Register("cars/classic/" + std::string(id),
                           [id](Object& root) { BuildCar(root, std::string(id), {}); });
    }
}

VehicleController& BuildTruck(Object& root) {
    // Starts the camera target where the framing without a trailer wants it.
    const auto [model, truck] = BuildCar(root, std::string(TruckId), TruckFraming::Alone.lookAt);
    auto& framing = root.Add<TruckFraming>();
    // There already, since MakeDrivable has added it within BuildCar.
    framing.mounts = root.Get<CarCamera>();
    framing.hitch = truck.hitch;
    // Applied once by hand, so the framing is right before the first late update.
    framing.Frame(TruckFraming::Alone);
    // The chassis is one piece with the cab, so the sway stays slight.
    auto& cab = model.body->Add<TruckHead>();
    cab.truckRigidbody = truck.body;
    cab.frontLeftWheel = truck.wheels[0];
    cab.frontRightWheel = truck.wheels[1];
    cab.pitchMultiplier = cab.rollMultiplier = 0.2f;
    cab.maxPitch = cab.maxRoll = 1.5f;
    cab.bounceMultiplier = 1e-6f;
    cab.suspensionRollMultiplier = 2e-5f;
    return truck;
}

}  // namespace content
