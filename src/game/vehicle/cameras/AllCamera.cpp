/*
 * Places a camera that follows the player's vehicle and reacts to its speed, acceleration, drift
 * and suspension. Init takes the vehicle from CameraManager, and nothing moves until it has
 * succeeded. Physics steps measure the acceleration and the direction to look in; late updates
 * smooth these and move a separate pivot, velesityTarget, to the vehicle. Offsets are in the
 * pivot's axes, so it must be placed and turned before they become world points. The wanted offset
 * is then shortened for walls, raised over a trailer and aimed.
 */
#include "game/vehicle/cameras/AllCamera.h"

#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointer.h"
#include "game/vehicle/VehicleLayers.h"
#include "game/vehicle/cameras/CameraManager.h"
#include "game/vehicle/handling/DriftHelper.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;

namespace {

const std::string GraceCall = "ReStartCamera";
constexpr float RetryDelay = 0.2f, OrbitGrace = 2;     // s
constexpr float LowestOrbit = -15, HighestOrbit = 45;  // degrees
constexpr float OrbitReturnRate = 45;                  // degrees a second
constexpr float FullDriftAngle = 85, FullSpeedKmh = 150;
constexpr float ShortestTravel = 0.1f, TrailerClearance = 2.5f;   // m
constexpr float ReversingSpeed = -0.5f, SlowestAcceleration = 2;  // m/s
constexpr float SlowestAimShift = 1, FullShakeSpeed = 200;        // m/s
constexpr float FaintestShake = 0.01f, ShakeRate = 25, ShakeDegrees = 0.15f;

// Only the width of a range counts, not its ends: 60..70 adds up to 10 at a full share.
float Span(Vec2 range) {
    return std::abs(range.y - range.x);
}

void Approach(float& value, float target, float rate) {
    // Covers a part of the remaining way in each frame: a rate of 5 over 0.02 s covers a tenth.
    value = Lerp(value, target, rate * Time::Delta());
}

}  // namespace

void AllCamera::Init() {
    const Ref<CameraManager>& manager = CameraManager::Instance;
    // Everything below needs the vehicle, so the whole of Init is tried again later; isInit is
    // still unset on a first try and holds back the updates.
    if (!manager || !manager->vc) return CallAfter(RetryDelay, [this] { Init(); });
    rb = manager->rigi;
    vc = manager->vc;
    mounts = vc->GetInChildren<CarCamera>();
    activeTarget = mounts && mounts->cameraOffset ? *mounts->cameraOffset : vc->transform();
    // Found anew on the next frame: the one of a vehicle the player has left would frame its drift.
    driftHelper = nullptr;
    cameraComponent = GetInChildren<Camera>();
    wheels = vc->wheels;
    // Made once and kept when Init runs again for another vehicle.
    if (!velesityTarget) {
        Object& parent = object().Parent() ? *object().Parent() : object();
        velesityTarget = parent.AddChild("VelocityTarget_" + object().Name()).transform();
    }
    // Starts at the full distance, or the camera would glide out from the pivot.
    currentHitDistance = transOffset.Length();
    // Trailers must not count as walls and pull the camera in; RiseOverTrailer lifts it over them
    // instead.
    collisionLayerMask &= ~LayerBit(vehicle_layers::Trailer);
    isInit = true;
}

bool AllCamera::IsUI() const {
    return !Input::Touches().empty() && ui::IsPointerOverUi(Input::Touches().front().id);
}

float AllCamera::GetAcc(Vec3 position) {
    if (!rb) return 0;
    // Slow creeping counts as standing still, so small jitters give no acceleration. Crossing the
    // 2 m/s limit shows as a jump, which the clamp below cuts to 1.
    velocity = rb->Velocity().Length() < SlowestAcceleration ? Vec3{} : rb->Velocity();
    const Vec3 local = rb->Rotation().Inverse() * velocity;
    // A difference per step, not divided by time: going from 10 to 10.3 m/s gives 0.3.
    acceleration = local - lastVelocity;
    lastVelocity = local;
    lastPosition = position;
    return Clamp(acceleration.z, -1.0f, 1.0f);
}

void AllCamera::OnPhysicsStep() {
    if (!isInit || !vc || !rb) return;
    const Vec3 forward = rb->Rotation() * Vec3::Forward;
    if (velosityBaseTarget) {
        const Vec3 travelled = rb->Position() - lastPosition;
        speedDirection = travelled.Length() > ShortestTravel ? travelled : forward;
    } else {
        // The view turns round only once the vehicle reverses faster than 0.5 m/s, so rolling back
        // slightly does not flip it.
        speedDirection = vc->SignedSpeed() < ReversingSpeed ? -forward : forward;
    }
    // Must come after the distance travelled is worked out, because GetAcc overwrites
    // lastPosition.
    accCurrent = GetAcc(rb->Position());
}

void AllCamera::OnLateUpdate() {
    if (!isInit || !vc || !velesityTarget) return;
    velesityTarget->SetPosition((activeTarget ? *activeTarget : vc->transform()).Position());
    Orbit();
    FollowMotion();
    SetFieldOfView();
    SuspansionTravel();
    // With aimMinMax 1..2, aimNaturelPos 1.2 and a smoothed acceleration of 0.5, the aim is 1.2 +
    // 0.5 = 1.7 m up, before the framing factor.
    const float aimHeight = (aimNaturelPos + accSmooth * Span(aimMinMax)) * (mounts ? mounts->framing : 1);
    const Vec3 offset = isActiveCollision ? AvoidWalls(WantedOffset(), aimHeight) : WantedOffset();
    // Gets the offset after the walls have shortened it, to test where the camera will really
    // stand.
    RiseOverTrailer(offset);
    Place(offset, aimHeight);
}

// The finger's distance from where it went down is a rate of turn.
void AllCamera::Orbit() {
    if (Input::IsPointerDown() && !IsUI()) {
        mouseStartIsUI = true;
        firstPose = Input::PointerPosition();
    }
    if (Input::IsPointerHeld() && mouseStartIsUI) {
        // firstPose stays put during the drag, so a finger held still keeps turning the view: a
        // quarter of the screen's width away at a sensitivity of 200 gives 50 degrees a second.
        const Vec2 pull = (Input::PointerPosition() - firstPose) * (mouseSensitivity * Time::Delta());
        mouseX = pull.x / Screen::Size().x;
        mouseY = pull.y / Screen::Size().y;
        cameraRestart = true;
        // The pending call is replaced on every held frame, so the grace time runs from the end of
        // the drag, not from its start.
        CancelCalls(GraceCall);
        const auto endGrace = [this] { ReStartCamera(); };
        if (autoResetFreeCam) CallAfter(OrbitGrace, endGrace, GraceCall);
    } else {
        mouseStartIsUI = false;
        mouseX = mouseY = 0;
    }
    // Keeps the angle within one turn either way, so the return to 0 at 45 degrees a second takes
    // less than 8 s.
    offsetX = std::fmod(offsetX + mouseX, 360.0f);
    offsetY = Clamp(offsetY - mouseY, LowestOrbit, HighestOrbit);
    if (!autoResetFreeCam || cameraRestart) return;
    offsetX = MoveTowards(offsetX, 0, OrbitReturnRate * Time::Delta());
    offsetY = MoveTowards(offsetY, 0, OrbitReturnRate * Time::Delta());
}

void AllCamera::FollowMotion() {
    const Ref<CameraManager>& manager = CameraManager::Instance;
    if (!driftHelper && manager && manager->target) driftHelper = manager->target->object().Get<DriftHelper>();
    // The sign is kept because Place shifts the aim sideways with it; the field of view and the
    // shake use only its size.
    if (driftHelper) Approach(driftNormalize, driftHelper->driftAngle / FullDriftAngle, driftSmoothTime);
    // 75 km/h gives 0.5. The share is not capped, so it passes 1 above 150 km/h.
    const float pace = vc->Speed() * KmhPerMetrePerSecond / FullSpeedKmh;
    speedShare = MoveTowards(speedShare, pace, speedSmoothTime * Time::Delta());
    // A zero vector has no direction to look in; this is the state before the first physics step,
    // and the pivot then keeps its rotation.
    if (speedDirection != Vec3::Zero) {
        const Quat wanted = Quat::LookRotation(speedDirection) * Quat::Euler(offsetY, offsetX, 0);
        velesityTarget->SetRotation(Slerp(velesityTarget->Rotation(), wanted, targetRotateSmooth * Time::Delta()));
    }
    Approach(accSmooth, accCurrent, accSmoothTime);
}

void AllCamera::SetFieldOfView() {
    if (!cameraComponent) cameraComponent = GetInChildren<Camera>();
    if (!cameraComponent) return;
    // With the default ranges, an acceleration of 0.5, a drift of 0.2 and a speed share of 0.5
    // give 60 + 5 + 3 + 10 = 78 degrees.
    cameraComponent->fieldOfView = fovNaturel + accSmooth * Span(accFovMinMax) +
                                   std::abs(driftNormalize) * Span(driftFovMinMax) + speedShare * Span(speedFovMinMax);
}

void AllCamera::SuspansionTravel() {
    if (wheels.empty()) return;
    float sum = 0;
    for (const auto& wheel : wheels) {
        // Adds each spring's length as a share of its longest; the check avoids dividing by zero.
        if (wheel && wheel->spring.maxLength > 0) sum += wheel->spring.length / wheel->spring.maxLength;
    }
    suspensionTravel = sum / static_cast<float>(wheels.size());
    Approach(suspensionTravelSmooth, suspensionTravel, suspensionTravelSmoothMultipler);
}

Vec3 AllCamera::WantedOffset() const {
    // WantedOffset subtracts this swing, so a positive z moves the camera back and a positive y
    // lowers it. Its x is not used.
    const Vec3 swing = (maxOffset - minOffset) * accSmooth + maxOffsetSpeed * speedShare;
    // Half-extended springs are the neutral point: a smoothed average of 0.7 with a multiplier of
    // 1 lifts the camera 0.2 m.
    const float lift = suspensionTravelMultipler * (suspensionTravelSmooth - 0.5f);
    const Vec3 offset = transOffset + Vec3{0, lift - swing.y, -swing.z};
    return mounts ? offset * mounts->framing + Vec3::Up * mounts->framingRise : offset;
}

Vec3 AllCamera::AvoidWalls(Vec3 offset, float aimHeight) {
    // The probe starts at the aim point and goes out to the camera, so it finds what would come
    // between the two.
    const Vec3 origin = velesityTarget->Position() + Vec3::Up * aimHeight;
    const Vec3 way = velesityTarget->ToWorldPoint(offset) - origin;
    float distance = way.Length(), upwardShift = 0;
    if (const auto hit = Physics::SphereCast({origin, way}, cameraRadius, distance, {collisionLayerMask})) {
        const float free = std::max(hit->distance, minCameraDistance);
        // The closer the camera is forced in, the higher it goes: 2 m free out of 5 with a shift
        // of 2 gives 1.2 m.
        upwardShift = collisionUpwardShift * (1 - free / distance);
        distance = free;
    }
    Approach(currentHitDistance, distance, collisionSmoothSpeed);
    Approach(currentUpwardShift, upwardShift, collisionSmoothSpeed);
    return offset.Normalized() * currentHitDistance + Vec3::Up * currentUpwardShift;
}

void AllCamera::RiseOverTrailer(Vec3 offset) {
    // Tests the place without the rise already applied; otherwise the lifted camera would clear
    // the trailer, sink and rise again.
    isInTrailer = Physics::CheckSphere(velesityTarget->ToWorldPoint(offset), TrailerClearance,
                                       {LayerBit(vehicle_layers::Trailer)});
    Approach(trailerOffsetSmooth, isInTrailer ? trailerUpwardOffset : 0, collisionSmoothSpeed);
}

void AllCamera::Place(Vec3 offset, float aimHeight) {
    // A view from a mount copies its pose exactly, without aim or shake.
    if (carCamera && carCameraPos) return transform().SetPose(carCameraPos->WorldPose());
    const Vec3 position = velesityTarget->ToWorldPoint(offset + Vec3::Up * trailerOffsetSmooth);
    const float aside = vc->SignedSpeed() > SlowestAimShift ? driftAngleToX * driftNormalize : 0;
    // The aim rises with the camera over a trailer, so the view keeps its tilt.
    const Vec3 aim =
        velesityTarget->Position() + Vec3::Up * (aimHeight + trailerOffsetSmooth) + velesityTarget->Right() * aside;
    transform().SetPose({position, Quat::LookRotation(aim - position) * Quat::Euler(Shake())});
}

Vec3 AllCamera::Shake() const {
    const float amount =
        DriftShakeMultiplier * std::abs(driftNormalize) + SpeedShakeMultiplier * Clamp01(vc->Speed() / FullShakeSpeed);
    if (amount <= FaintestShake) return {};
    const float phase = Time::Now() * ShakeRate;
    // Taking off 0.5 lets the noise swing both ways, and reading it along different axes keeps
    // pitch and yaw from moving in step.
    return Vec3{Noise(phase, 0) - 0.5f, Noise(0, phase) - 0.5f, 0} * (amount * ShakeDegrees);
}
