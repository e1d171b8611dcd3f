/*
 * Joins a trailer to the vehicle in front with a physics joint. Enabled couplings enter a shared
 * list, which a hitch searches for one in reach. Attaching links the two vehicles to each other
 * and adds the joint; detaching removes it and frees the trailer. The physics step drops a torn
 * coupling first, then draws the kingpin in, and only then answers the driver's request.
 */
#include "packages/vehicle_physics/TrailerHitch.h"

#include "engine/core/Time.h"
#include "engine/physics/Joint.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;

namespace vehicle_physics {
namespace {

// To either side, so yaw spans 200 degrees in all.
constexpr float PitchRange = 20, YawRange = 100, RollRange = 3;  // degrees
// The kingpin is drawn onto the hitch no faster than this, in m/s.
constexpr float LatchSpeed = 1.5f;
// Against the reach.
constexpr float TornDistance = 4;

std::vector<Ref<TrailerCoupling>> couplings;

Vec3 WorldPoint(const Rigidbody& body, Vec3 local) {
    return body.Position() + body.Rotation() * local;
}

}  // namespace

void TrailerCoupling::OnEnable() {
    vehicle = Get<VehicleController>();
    couplings.emplace_back(this);
}

void TrailerCoupling::OnDisable() {
    std::erase(couplings, this);
    // The towing hitch holds the joint, so the release has to go through it.
    if (vehicle->towedBy) vehicle->towedBy->hitch->Detach();
}

Ref<VehicleController> TrailerHitch::Owner() const {
    if (!ownVehicle) ownVehicle = Get<VehicleController>();
    return ownVehicle;
}

float TrailerHitch::GapTo(const TrailerCoupling& other) const {
    return Distance(transform().ToWorldPoint(point), other.transform().ToWorldPoint(other.point));
}

Ref<TrailerCoupling> TrailerHitch::CouplingInReach() const {
    for (const Ref<TrailerCoupling>& other : couplings) {
        // The first match in order of enabling wins, not the nearest.
        if (other && !other->vehicle->towedBy && GapTo(*other) <= reach) return other;
    }
    return {};
}

void TrailerHitch::Attach() {
    // The search is skipped while a trailer is coupled, so the current coupling is not
    // overwritten.
    if (trailer || !(coupling = CouplingInReach())) return;
    const Ref<VehicleController> owner = Owner();
    trailer = coupling->vehicle;
    trailer->towedBy = owner;
    owner->hitch = this;
    if (coupling->stand) coupling->stand->SetActive(false);

    const Vec3 kingpin = WorldPoint(*trailer->body, coupling->point);
    joint = trailer->object().Add<Joint>();
    // The connected anchor starts where the kingpin is now, in the owner's space, so the joint has
    // no gap to close at once.
    joint->settings = {.connectedBody = owner->body,
                       .anchor = coupling->point,
                       .connectedAnchor = owner->body->Rotation().Inverse() * (kingpin - owner->body->Position()),
                       .autoAnchor = false,
                       .alignAxes = true,
                       .pitch = JointAxis::Limited(-PitchRange, PitchRange),
                       .yaw = JointAxis::Limited(-YawRange, YawRange),
                       .roll = JointAxis::Limited(-RollRange, RollRange)};
}

// Each part is checked by itself, so this may be called with nothing coupled, as OnDisable can do.
void TrailerHitch::Detach() {
    if (joint) {
        joint->SetEnabled(false);
        joint->DestroyComponent();
    }
    if (trailer) trailer->towedBy = nullptr;
    if (coupling && coupling->stand) coupling->stand->SetActive(true);
    joint = nullptr;
    trailer = nullptr;
    coupling = nullptr;
}

void TrailerHitch::OnStart() {
    if (attachOnStart) Attach();
}

void TrailerHitch::OnPhysicsStep() {
    // One of the two was put somewhere else; the joint would hurl them together.
    if (coupling && GapTo(*coupling) > reach * TornDistance) Detach();
    if (joint) {
        // A kingpin coupled 0.6 m off reaches the hitch point after 0.4 s.
        Vec3& anchor = joint->settings.connectedAnchor;
        anchor = MoveTowards(anchor, point, LatchSpeed * Time::Delta());
    }

    const Ref<VehicleController> owner = Owner();
    // Reading the request also lowers it, so one press acts once, even if no trailer is in reach.
    if (!owner || !std::exchange(owner->input.trailerAttachDetach, false)) return;
    if (trailer) {
        Detach();
    } else {
        Attach();
    }
}

void TrailerHitch::OnDisable() {
    Detach();
}

}  // namespace vehicle_physics
