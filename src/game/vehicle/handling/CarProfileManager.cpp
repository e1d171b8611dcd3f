/*
 * Init loads the stored tiers and tuning of the current car, sums the default profile with one
 * tier per category, and hands the result to ChangeCarProfile, which copies it into the body,
 * engine, driveline, brakes, wheels and aerodynamics. Tiers and tuning are held twice, as current
 * and as saved: edits touch the current copy, saving promotes it, and SetDefault goes back. Tuning
 * stays outside the profile and is added when the wheels are written. After that, the frame
 * updates blend the rpm, feed the engine sound and adjust the vehicle's other sounds.
 */
#include "game/vehicle/handling/CarProfileManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/classic/core/records/Data.h"
#include "game/classic/core/settings/SettingManager.h"
#include "game/vehicle/cameras/CameraManager.h"
#include "game/vehicle/handling/DownForce.h"
#include "game/vehicle/look/WheelsHelper.h"
#include "packages/engine_sound/EngineSound.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;
using namespace vehicle_physics;

namespace {

using Induction = CarPhysicsProfile::ForcedInductionType;
using OwnedTiers = CarUpgradeData::CarUpgradeHasData;

constexpr int FrontWheelCount = 2;
constexpr float ClutchRange = 500;    // rpm
constexpr float ClutchBlendRate = 2;  // 1/s
constexpr float SoundPitch = 0.9f;
constexpr float SoundRpmMargin = 100;  // below the limiter
constexpr Differential LockedDifferential{.bias = 0.5f, .slipTorque = 4000, .powerStiffness = 1, .coastStiffness = 1};

// Ties a category to the two places its state lives, the fitted tier and the list of owned tiers,
// so that one loop or lookup can serve all categories.
struct Category {
    EngineUpgradeType type;
    int CarUpgradeData::*tier;
    std::vector<int> OwnedTiers::*owned;
};

// A category missing here would add nothing to the profile, and its stored tier would not be
// checked in Init.
constexpr std::array<Category, 5> Categories{{
    {EngineUpgradeType::ENGINE, &CarUpgradeData::engineIndex, &OwnedTiers::engineIndex},
    {EngineUpgradeType::DIFFERENTIAL, &CarUpgradeData::diferantialIndex, &OwnedTiers::diferantialIndex},
    {EngineUpgradeType::SUSPENSION, &CarUpgradeData::suspensionIndex, &OwnedTiers::suspensionIndex},
    {EngineUpgradeType::BRAKE, &CarUpgradeData::brakeIndex, &OwnedTiers::brakeIndex},
    {EngineUpgradeType::AIR, &CarUpgradeData::airIndex, &OwnedTiers::airIndex},
}};

// Callers test the result for null: a type outside the table counts as neither owned nor used, and
// changes no tier.
const Category* CategoryOf(EngineUpgradeType type) {
    return FindIf(Categories, [type](const Category& category) { return category.type == type; });
}

// One value out of range discards the whole tune. Widths of 20 and 600 mm, for instance, put both
// widths and both heights back to their defaults.
CarTuneData StockIfAbsurd(const CarTuneData& tune) {
    constexpr float WildestWidth = 500, WildestHeight = 1;  // mm, m
    const bool isSane = std::max(std::abs(tune.frontWheelSize), std::abs(tune.backWheelSize)) <= WildestWidth &&
                        std::max(std::abs(tune.frontHeight), std::abs(tune.backHeight)) <= WildestHeight;
    return isSane ? tune : CarTuneData{};
}

void WriteBody(Rigidbody& body, const CarPhysicsProfile& p) {
    body.SetCenterOfMass(p.centerOfMass);
    body.SetMass(static_cast<float>(p.mass));
    body.drag = p.drag;
    body.angularDrag = p.angularDrag;
}

void WriteSteering(Steering& steering, const CarPhysicsProfile& p) {
    steering.maxAngle = p.maxSteeringAngle;
    steering.useRawInput = p.useRawInput;
    steering.speedCurve = p.speedSteeringAngle;
}

void WriteEngine(Engine& motor, const CarPhysicsProfile& p) {
    motor.maxPower = static_cast<float>(p.maxPower);
    motor.limiterRpm = static_cast<float>(p.maxRpm);
    motor.powerCurve = p.powerGraph;
    // Without induction the type keeps its earlier value, and this flag alone turns the effect
    // off.
    motor.forcedInduction.enabled = p.forcedInductionType != Induction::None;
    if (p.forcedInductionType == Induction::Turbo) motor.forcedInduction.type = ForcedInduction::Type::Turbocharger;
    if (p.forcedInductionType == Induction::Supercharger) {
        motor.forcedInduction.type = ForcedInduction::Type::Supercharger;
    }
}

void WriteDriveline(VehicleController& vehicle, const CarPhysicsProfile& p) {
    vehicle.clutch.engagementRange = ClutchRange;
    // A limiter at 7000 rpm gives 3500 for both. DriftHelper::Init writes these clutch fields and
    // the range too, so whichever runs last decides them.
    vehicle.clutch.engagementRpm = vehicle.clutch.throttleOffset = static_cast<float>(p.maxRpm) * 0.5f;

    Gearbox& gearbox = vehicle.gearbox;
    gearbox.finalRatio = p.finalGearRatio;
    gearbox.ratios = p.gearRatios;
    gearbox.variableShiftPoint = false;
    gearbox.shiftDuration = p.shiftDuration;
    gearbox.upshiftRpm = p.shiftUpRPM;
    gearbox.downshiftRpm = p.shiftDownRPM;

    // The fill has to come first, since it would overwrite the centre bias set below. The other
    // differentials keep an even split.
    vehicle.differentials.fill(LockedDifferential);
    vehicle.differentials[VehicleController::CentreDifferential].bias = p.frontBackDifferentialRatio;
}

void WriteBrakes(VehicleController& vehicle, const CarPhysicsProfile& p) {
    vehicle.brakes.maxTorque = p.breakingTorque;
    // The foot brake is scaled down against a handbrake whose two coefficients add up to 1. With a
    // multiplier of 2, a front brake ratio of 0.6 and a front hand ratio of 0.1, the foot brake
    // gets 0.3 front and 0.2 rear, the handbrake 0.1 and 0.9. The multiplier must not be zero.
    const float footShare = 1 / p.handBrakeTorqueMultipler;
    WheelGroup &front = vehicle.wheelGroups.at(0), &rear = vehicle.wheelGroups.at(1);
    front.brakeCoefficient = footShare * p.frontBackBrakeRatio;
    front.handbrakeCoefficient = p.frontBackHandRatio;
    rear.brakeCoefficient = footShare - front.brakeCoefficient;
    rear.handbrakeCoefficient = 1 - p.frontBackHandRatio;
}

void WriteFrontWheel(Wheel& wheel, const CarPhysicsProfile& p, float extraHeight) {
    // Ride height is tuned through spring length: 0.3 m with 0.05 m extra gives 0.35 m. The sum
    // starts from the profile, so repeated writes do not add up.
    wheel.spring.maxLength = p.frontLenght + extraHeight;
    wheel.spring.maxForce = p.frontMaxForce;
    wheel.spring.forceCurve = p.frontForceGraph;
    wheel.tyre.longitudinal = {p.frontForwardSlipMultipler, p.frontForwardSlipPowerMultipler, p.frontForwardLoad};
    wheel.tyre.lateral = {p.frontSideSlipMultipler, p.frontSideSlipPowerMultipler, p.frontSideLoad};
    wheel.tyre.slipCurve = p.frontSlipGraph;
}

void WriteRearWheel(Wheel& wheel, const CarPhysicsProfile& p, float extraHeight) {
    wheel.spring.maxLength = p.backLenght + extraHeight;
    wheel.spring.maxForce = p.backMaxForce;
    wheel.spring.forceCurve = p.backForceGraph;
    wheel.tyre.longitudinal = {p.backForwardSlipMultipler, p.backForwardSlipPowerMultipler, p.backForwardLoad};
    wheel.tyre.lateral = {p.backSideSlipMultipler, p.backSideSlipPowerMultipler, p.backSideLoad};
    wheel.tyre.slipCurve = p.backSlipGraph;
}

void WriteDownForce(DownForce& aero, const CarPhysicsProfile& p) {
    aero.frontDownForcePower = p.frontDownForcePower;
    aero.frontDownForcePowerAlways = p.frontDownForcePowerAlways;
    aero.backDownForcePower = p.backDownForcePower;
    aero.backDownForcePowerAlways = p.backDownForcePowerAlways;
    aero.maxSpeedForDownForce = p.maxSpeedForDownForce;
}

TiresAndRimSpec Widened(TiresAndRimSpec spec, float millimetres) {
    // Whole millimetres only: 12.9 widens a 205 mm tyre to 217 mm. The spec is a copy, so the
    // profile keeps its own width.
    spec.WidthMM += TruncateToInt(millimetres);
    return spec;
}

// Either camera event can move the listener, and a null camera clears it. The callback holds the
// sound by reference, so it must not run after the sound is gone.
void FollowCameras(engine_sound::EngineSound& sound) {
    for (CameraChange* change : {&CameraManager::OnCameraChange, &MenuCameraEvents::OnCameraChange}) {
        change->Subscribe(&sound, [&sound](const Ref<Camera>& camera) {
            sound.audioListener = camera ? camera->Get<AudioListener>() : nullptr;
        });
    }
}

}  // namespace

void CarProfileManager::Init(CarLoadType, const CarUpgradeData& carUpgradeData) {
    const std::string id = Data::CurrentCarID();
    currentUpgradeData = Data::LoadData(UpgradesKey + id, carUpgradeData);
    for (const Category& category : Categories) {
        int& tier = currentUpgradeData.*category.tier;
        // Tiers count from 1. An index out of range falls back to 1 and not to the nearest tier:
        // with four tiers, a stored 5 becomes 1.
        if (tier < 1 || tier > upgradeDataScript->TierCount(category.type)) tier = 1;
    }
    // The saved copy has to be taken after the range check and before the profile is built,
    // because LoadUpgradedProfile sums the saved tiers.
    savedUpgradeData = currentUpgradeData;
    LoadUpgradedProfile();
    savedTuneData = currentTuneData = StockIfAbsurd(Data::LoadData<CarTuneData>(TuneKey + id));
    hasData = Data::LoadData(OwnedTiersKey + id, OwnedTiers(carUpgradeData));
    // The list must be filled before ChangeCarProfile below, as WriteWheels loops over it and
    // would otherwise set up no wheel.
    wheelColliders = vc->wheels;
    for (const auto& wheel : wheelColliders) {
        for (const auto& child : wheel->object().Children()) {
            if (child->Name() == "Collider") child->Get<MeshCollider>()->SetEnabled(false);
        }
    }
    ChangeCarProfile(currentCarProfile);
}

// Starts from a fresh copy of the default, so rebuilding does not pile up upgrades: 300 hp with
// tiers adding 40 and 10 gives 350 however often it runs. Each index must name an existing tier,
// since the result is dereferenced.
CarPhysicsProfile CarProfileManager::ProfileWith(const CarUpgradeData& tiers) const {
    CarPhysicsProfile profile = *currentCarProfileDefault;
    for (const Category& category : Categories) {
        profile.AddProfile(
            *upgradeDataScript->GetUpgradeData(category.type, InventoryItem::ItemRarity::Basic, tiers.*category.tier));
    }
    return profile;
}

const CarPhysicsProfile& CarProfileManager::LoadUpgradedProfile() {
    return currentCarProfile = ProfileWith(savedUpgradeData);
}

// Previews one category at the given tier, with the others as saved. The returned reference points
// to currentUpgradeProfile, so the next preview overwrites what it shows.
const CarPhysicsProfile& CarProfileManager::LoadCurrentUpgradedProfile(EngineUpgradeType type, int index) {
    CarUpgradeData tiers = savedUpgradeData;
    if (const Category* category = CategoryOf(type)) tiers.*category->tier = index;
    return currentUpgradeProfile = ProfileWith(tiers);
}

bool CarProfileManager::IsHas(EngineUpgradeType type, int index) const {
    const Category* category = CategoryOf(type);
    return category && Contains(hasData.*category->owned, index);
}

bool CarProfileManager::IsUsed(EngineUpgradeType type, int index) const {
    const Category* category = CategoryOf(type);
    return category && currentUpgradeData.*category->tier == index;
}

// Promotes all current tiers to saved, not just the one passed in. The rebuild comes last because
// it reads the saved tiers, and it refreshes currentCarProfile alone.
void CarProfileManager::SaveUpgradeData(EngineUpgradeType type, int index) {
    if (const Category* category = CategoryOf(type)) {
        currentUpgradeData.*category->tier = index;
        (hasData.*category->owned).push_back(index);
    }
    Data::SaveData(hasData, OwnedTiersKey + Data::CurrentCarID());
    savedUpgradeData = currentUpgradeData;
    Data::SaveData(savedUpgradeData, UpgradesKey + Data::CurrentCarID());
    LoadUpgradedProfile();
}

void CarProfileManager::SaveTuneData() {
    savedTuneData = currentTuneData;
    Data::SaveData(savedTuneData, TuneKey + Data::CurrentCarID());
}

// Previews live in currentUpgradeProfile, so currentCarProfile still matches the saved tiers and
// can be written back without a rebuild.
void CarProfileManager::SetDefault() {
    currentTuneData = savedTuneData;
    currentUpgradeData = savedUpgradeData;
    ChangeCarProfile(currentCarProfile);
}

// The setting is a reference into currentTuneData and must change before the write, which reads it
// there. This also puts currentCarProfile back into the vehicle if a preview was in it. Nothing is
// stored until SaveTuneData.
void CarProfileManager::Tune(float& setting, float value) {
    setting = value;
    ChangeCarProfile(currentCarProfile);
}

// Leaves currentCarProfile as it is, so a preview can be passed in to try it on the vehicle.
// WriteEngine must come before SetNewEngineSound, which takes its top rpm from the limiter just
// written.
void CarProfileManager::ChangeCarProfile(const CarPhysicsProfile& carProfile) {
    WriteBody(*rigi, carProfile);
    WriteSteering(vc->steering, carProfile);
    WriteEngine(vc->engine, carProfile);
    WriteDriveline(*vc, carProfile);
    WriteBrakes(*vc, carProfile);
    WriteWheels(carProfile);
    SetNewEngineSound(carProfile);
    WriteDownForce(*GetInChildren<DownForce>(), carProfile);
}

void CarProfileManager::WriteWheels(const CarPhysicsProfile& profile) const {
    GetInChildren<WheelsHelper>()->SetWheelSize(Widened(profile.frontTiresAndRims, currentTuneData.frontWheelSize),
                                                Widened(profile.backTiresAndRims, currentTuneData.backWheelSize));
    for (int i = 0; i < Count(wheelColliders); ++i) {
        // Wheels 0 and 1 are the front pair and the rest are rear. DriftHelper counts on the same
        // order when it changes the grip of wheels 2 and 3.
        if (i < FrontWheelCount) {
            WriteFrontWheel(*wheelColliders[i], profile, currentTuneData.frontHeight);
        } else {
            WriteRearWheel(*wheelColliders[i], profile, currentTuneData.backHeight);
        }
    }
}

void CarProfileManager::SetNewEngineSound(const CarPhysicsProfile& profile) {
    // The sound is built once. Later profiles change neither its top rpm nor its turbo or
    // supercharger layer.
    if (currentEngineSound) return;
    Object& sound = Instantiate(engineSound, object());
    currentEngineSound = sound.Get<engine_sound::EngineSound>();
    currentEngineSound->pitchMultiplier = SoundPitch;
    // A limiter at 7000 rpm gives the sound a top of 6900, which the engine passes just before it
    // reaches the limiter.
    currentEngineSound->maxRpm = vc->engine.limiterRpm - SoundRpmMargin;
    FollowCameras(*currentEngineSound);
    Instantiate(mufflerCrackle, sound);
    if (profile.forcedInductionType == Induction::Supercharger) Instantiate(superCharger, sound);
    if (profile.forcedInductionType == Induction::Turbo) Instantiate(turboCharger, sound);
    // Silent from the start while the engine is off, rather than heard for a frame until the next update.
    UpdateEngineSound();
}

void CarProfileManager::OnUpdate() {
    Enginerpm = vc->engine.OutputRpm();
    Transmissionrpm = vc->gearbox.ReferenceShiftRpm();
    // At 2 per second a full clutch change takes half a second to come through, so the rpm shown
    // and heard glides between engine and gearbox speed. At 0.25, with 4000 and 3000 rpm, it reads
    // 3750.
    smoothClutch = MoveTowards(smoothClutch, vc->clutch.input, ClutchBlendRate * Time::Delta());
    rpm = Lerp(Enginerpm, Transmissionrpm, smoothClutch);
    if (currentEngineSound) UpdateEngineSound();
    RouteSounds();
}

// Needs currentEngineSound to be set: OnUpdate checks it, and SetNewEngineSound calls this after
// creating it.
void CarProfileManager::UpdateEngineSound() const {
    currentEngineSound->object().SetActive(vc->IsEnabled() && vc->engine.IsRunning());
    currentEngineSound->currentRpm = rpm;
    currentEngineSound->gasPedalPressed = vc->input.throttle > 0;
    currentEngineSound->isReversing = vc->gearbox.Gear() < 0;
}

void CarProfileManager::RouteSounds() const {
    const AudioMixerGroup* group = SettingManager::Instance ? SettingManager::Instance->engineAudioMixer : nullptr;
    if (!group) return;
    const Sounds& sounds = vc->sounds;
    if (sounds.horn) sounds.horn->group = group;
    // Runs each frame, so a crash source that already has the group ends the work before the walk
    // over its sources.
    if (!sounds.crash || sounds.crash->group == group) return;
    for (const auto& source : sounds.crash->GetAll<AudioSource>()) source->group = group;
}

void CarProfileManager::OnLateUpdate() {
    const Ref<AudioSource>& skid = vc->sounds.skid;
    // A volume equal to the last scaled one has not been set anew and is left alone. Without this
    // test 0.5 would become 0.05, then 0.005, and fade out within a few frames. The starting value
    // of -1 lets the first volume through.
    if (!skid || Approximately(skid->volume, lastScaledSkidVolume)) return;
    skid->volume *= skidVolumeMultiplier;
    lastScaledSkidVolume = skid->volume;
}
