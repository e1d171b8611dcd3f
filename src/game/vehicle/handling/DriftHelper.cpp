/*
 * Helps the player drive and drift by rewriting the vehicle's inputs late in each frame.
 * DriftHelper measures the drift angle first, then uses it to time gear changes, add
 * counter-steering and decide when rear grip returns after the handbrake. It reads its figures
 * from CarProfileManager, whose profile should be built before Init runs. WheelDriftHelper is the
 * visible side: it carries a wheel's meshes and can turn the front ones by the player's input
 * instead of the real steering angle.
 */
#include "game/vehicle/handling/DriftHelper.h"

#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/missions/tasks/TaskCarHelper.h"
#include "game/vehicle/handling/CarProfileManager.h"
#include "game/vehicle/loading/SceneCarLoader.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;
using namespace vehicle_physics;

namespace {

constexpr int FrontWheelCount = 2;
constexpr float ClutchAboveIdle = 50, ClutchRange = 200;  // rpm
constexpr float ColliderRetryDelay = 0.03f;               // s

constexpr float SlowestDrift = 5, Standstill = 0.2f;       // m/s
constexpr float WidestDrift = 90, StraightWithin = 10;     // degrees
constexpr float UpshiftWait = 0.3f, DriftUpshiftWait = 1;  // s
constexpr float StraightUntilGrip = 1;                     // s
constexpr float BrakeForReverse = 0.5f;

constexpr float ReverseSplit = 0.2f, SplitSwing = 0.15f, FullSplitKmh = 100;
constexpr float CurveTopKmh = 300, CurveTop = 0.75f, PlayerSteeringShare = 0.5f;
constexpr float SlowestSteering = 2, SteeringPerSensitivity = 8;  // 1/s

constexpr float SlowestShownSteering = 2;  // m/s
constexpr float ShownSteeringAngle = 10;   // degrees

}  // namespace

void WheelDriftHelper::Init(bool profileDriftMode, Transform&, VehicleController& vehicle, Transform& spinning,
                            Transform& nonSpinning, Transform& target, Transform& newNonRotation) {
    vc = vehicle;
    // The flag is the inverse of the profile's, so the shown steering is replaced on cars whose
    // profile has driftMode off.
    driftMode = !profileDriftMode;
    rotationWheel = spinning;
    nonRotationWheel = nonSpinning;
    targetWheel = target;
    nonRotationNew = newNonRotation;
    isInitialized = true;
}

void WheelDriftHelper::OnLateUpdate() {
    if (!isInitialized) return;
    active = vc->VelocityMagnitude() > SlowestShownSteering && isFront && driftMode;
    const float wanted = active ? vc->input.Steering() * ShownSteeringAngle : 0;
    lastAngle = MoveTowards(lastAngle, wanted, wheelAnleMax * Time::Delta());

    // Taking off the wheel's own steering makes lastAngle the angle shown, not an addition to it:
    // with 25 degrees of real steering and 8 wanted, the yaw is -17. When inactive nothing is
    // taken off and lastAngle eases to 0, so the meshes follow the real wheel again.
    const float ownSteering = active ? nonRotationWheel->LocalEuler().y : 0;
    const Quat yaw = Quat::AngleAxis(lastAngle - ownSteering, Vec3::Up);
    const Vec3 hub{0, rotationWheel->LocalPosition().y, 0};
    targetWheel->SetLocalPosition(hub);
    targetWheel->SetRotation(yaw * rotationWheel->Rotation());
    nonRotationNew->SetLocalPosition(hub);
    nonRotationNew->SetRotation(yaw * nonRotationWheel->Rotation());
}

void DriftHelper::Init(CarLoadType) {
    carLoadType = SceneCarLoader::SceneLoadType();
    carTransform = transform();
    cpm = Get<CarProfileManager>();
    taskCarHelper = tch = Get<TaskCarHelper>();
    rigidbody = Get<Rigidbody>();
    vc = Get<VehicleController>();

    // Replaces the clutch figures from CarProfileManager, and a later ChangeCarProfile writes its
    // own again.
    vc->clutch.throttleOffset = 0;
    vc->clutch.engagementRpm = vc->engine.idleRpm + ClutchAboveIdle;
    vc->clutch.engagementRange = ClutchRange;
    vc->gearbox.type = overideTransmission ? Gearbox::Type::Manual : Gearbox::Type::Automatic;

    wheelDriftHelpers.clear();
    wcs = vc->wheels;
    for (int i = 0; i < Count(wcs); ++i) TakeOverMeshes(*wcs[i], i < FrontWheelCount);
    init = true;
    CallAfter(ColliderRetryDelay, [this] { DeleteColliderInvoke(); });

    // Applied directly, so the sensitivity is set without waiting for a settings change. Without a
    // SettingManager instance the settings are loaded instead.
    OnChangeControlSetting(SettingManager::Instance ? SettingManager::Instance->currentSettingData
                                                    : SettingManager::LoadSettings());
    SettingManager::onChangeSettingData.Subscribe(this, &DriftHelper::OnChangeControlSetting);
}

void DriftHelper::TakeOverMeshes(Wheel& wheel, bool isFront) {
    Object& spinning = wheel.object().AddChild("DriftHelper");
    Object& still = wheel.object().AddChild("NonRotation");
    auto& helper = spinning.Add<WheelDriftHelper>();
    helper.Init(cpm->currentCarProfile.driftMode, transform(), *vc, *wheel.spinningVisual, *wheel.nonSpinningVisual,
                spinning.transform(), still.transform());
    helper.isFront = isFront;
    // The meshes move to the new carriers while the old visuals stay behind as the source of
    // rotation that WheelDriftHelper reads. Each visual therefore needs a child to hand over. The
    // local pose kept by the move is cleared below, so the mesh sits exactly on its carrier.
    wheel.spinningVisual->object().Child(0).SetParent(spinning, Keep::LocalPose);
    wheel.nonSpinningVisual->object().Child(0).SetParent(still, Keep::LocalPose);
    for (const Object* carrier : {&spinning, &still}) {
        carrier->Child(0).transform().SetLocalPosition({});
        carrier->Child(0).transform().SetLocalRotation({});
    }
    still.Child(0).transform().SetLocalScale(Vec3::One);
    wheelDriftHelpers.push_back(helper);
}

void DriftHelper::OnChangeControlSetting(const SettingManager::SharedData& data) {
    controlSensivitiy = data->sterringSensitivity;
}

void DriftHelper::DeleteColliderInvoke() {
    bool missing = false;
    for (const auto& wheel : wcs) {
        const auto collider = wheel->GetInChildren<MeshCollider>();
        if (collider) collider->SetEnabled(false);
        missing |= !collider;
    }
    // Tries again every 0.03 s until each wheel has a MeshCollider to disable. Wheels already
    // dealt with are simply disabled again.
    if (missing) CallAfter(ColliderRetryDelay, [this] { DeleteColliderInvoke(); });
}

float DriftHelper::GetDriftAngle() const {
    const Vec3 velocity = rigidbody->Velocity();
    // Slow or backward travel counts as no drift, which the timers below treat as driving
    // straight.
    if (velocity.Length() < SlowestDrift || vc->SignedSpeed() < 0) return 0;
    // Height is dropped from both directions, so climbing or falling does not count as drift. The
    // sign tells to which side the car slides.
    const float degrees = SignedAngle(carTransform->Forward().WithY(0), velocity.Normalized().WithY(0), Vec3::Up);
    return Clamp(degrees, -WidestDrift, WidestDrift);
}

bool DriftHelper::IsHeldAtStart() const {
    return tch && tch->taskStatus;
}

void DriftHelper::OnLateUpdate() {
    if (!init || IsForShow(carLoadType)) return;
    // Has to come first: the gear, steering and handbrake steps all read this frame's angle.
    driftAngle = GetDriftAngle();
    if (overideTransmission) ShiftGears();
    if (cpm->currentCarProfile.dynamicAWD) SplitDrive();
    Steer();
    if (!IsHeldAtStart()) HandBrakeSupport(vc->input.handbrake);
}

void DriftHelper::ShiftGears() {
    const int gear = vc->gearbox.Gear();
    if (gear > 0) {
        ShiftForward();
    } else if (gear < 0) {
        // The brake input keeps the car in reverse. Once it is released and the car has almost
        // stopped, the shift up leads back towards neutral.
        if (vc->VelocityMagnitude() < Standstill && vc->input.brake <= 0) vc->input.shiftUp = true;
    } else if (!IsHeldAtStart()) {
        LeaveNeutral();
    }
}

void DriftHelper::ShiftForward() {
    const CarPhysicsProfile& profile = cpm->currentCarProfile;
    const float rpm = vc->engine.OutputRpm();
    // Any dip to the shift point restarts the count, so the revs must stay above it for 0.3 s when
    // straight, or 1 s at 10 degrees of drift or more.
    limetterTimer = rpm > profile.shiftUpRPM ? limetterTimer + Time::Delta() : 0;
    if (limetterTimer > (std::abs(driftAngle) < StraightWithin ? UpshiftWait : DriftUpshiftWait)) {
        vc->input.shiftUp = true;
        limetterTimer = 0;
    }
    // Labouring applies from second gear up and with the clutch fully in, so it cannot shift out
    // of first. A stopped car with no throttle can, and so returns to neutral.
    const bool labouring = rpm < profile.shiftDownRPM && vc->gearbox.Gear() >= 2 && vc->clutch.input == 1;
    const bool stopped = vc->VelocityMagnitude() < Standstill && vc->input.throttle <= 0;
    if (labouring || stopped) vc->input.shiftDown = true;
}

void DriftHelper::LeaveNeutral() {
    // Throttle wins when both pedals are pressed. Reverse needs more than half brake, so a light
    // touch stays in neutral.
    const bool forward = vc->input.throttle > 0;
    if (!forward && vc->input.brake <= BrakeForReverse) return;
    rigidbody->SetKinematic(false);
    rigidbody->angularDrag = cpm->currentCarProfile.angularDrag;
    rigidbody->drag = cpm->currentCarProfile.drag;
    (forward ? vc->input.shiftUp : vc->input.shiftDown) = true;
}

void DriftHelper::SplitDrive() const {
    const float pace = Clamp01(vc->Speed() * KmhPerMetrePerSecond / FullSplitKmh);
    // Moves torque rearwards with speed. A front share of 0.4 becomes 0.55 at rest, 0.4 at 50 km/h
    // and 0.25 from 100 km/h on.
    const float split = cpm->currentCarProfile.frontBackDifferentialRatio - SplitSwing * (2 * pace - 1);
    vc->differentials[VehicleController::CentreDifferential].bias = vc->SignedSpeed() < 0 ? ReverseSplit : split;
}

void DriftHelper::Steer() {
    const CarPhysicsProfile& authored = *cpm->currentCarProfileDefault;
    // The curve is read from 0 to 0.75: 150 km/h looks it up at 0.375, and 300 km/h or more at
    // 0.75.
    const float pace = Clamp01(vc->Speed() * KmhPerMetrePerSecond / CurveTopKmh) * CurveTop;
    const float wanted = authored.speedSteeringAngle.Evaluate(pace) * PlayerSteeringShare * vc->input.Steering();
    // Limits how fast the player's share can change: a sensitivity of 0.5 allows 6 per second.
    angle = MoveTowards(angle, wanted, Time::Delta() * (controlSensivitiy * SteeringPerSensitivity + SlowestSteering));

    const float counter = authored.driftHelper.Evaluate(std::abs(driftAngle) / WidestDrift) * Sign(driftAngle);
    // Counter-steering is added after the smoothing, so it acts at once and does not build up in
    // angle. A 45 degree drift reads its curve at 0.5.
    vc->input.SetSteering(angle + (vc->SignedSpeed() > 0 ? counter : 0));
}

void DriftHelper::HandBrakeSupport(float handBrakeInput) {
    const bool pulled = handBrakeInput > 0;
    vc->input.handbrake = pulled ? 1 : 0;
    vc->clutch.controlType = pulled ? Clutch::ControlType::Manual : Clutch::ControlType::Automatic;
    if (pulled) {
        // This flag outlasts the lever: rear grip stays reduced until the car has run straight for
        // long enough.
        handBrake = true;
        handBrakeTimmer = 0;
        vc->clutch.input = 0;
    }

    const CarPhysicsProfile& profile = cpm->currentCarProfile;
    if (profile.HandBrakeDownSlipMultiplerActive) {
        const float share = handBrake ? profile.HandBrakeDownSlipMultipler : 1;
        for (const int rear : {2, 3}) {
            Friction& lateral = cpm->wheelColliders.at(rear)->tyre.lateral;
            // Scaled from the profile and not from the wheel's present value, so the cut does not
            // compound frame by frame, and a share of 1 restores full grip.
            lateral.loadFactor = share * profile.backSideLoad;
            lateral.grip = share * profile.backSideSlipPowerMultipler;
        }
    }

    if (!handBrake) return;
    // Grip returns after more than 1 s on end within 10 degrees. Drifting wider restarts the
    // count, as does pulling the handbrake again. Clearing the flag shows in the tyres on the next
    // call, since they were written above.
    handBrakeTimmer = std::abs(driftAngle) < StraightWithin ? handBrakeTimmer + Time::Delta() : 0;
    if (handBrakeTimmer <= StraightUntilGrip) return;
    handBrakeTimmer = 0;
    handBrake = false;
}
