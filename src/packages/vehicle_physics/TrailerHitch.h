// The two halves of a trailer coupling. Each goes on its vehicle's own object.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Joint;
}  // namespace engine

namespace vehicle_physics {

class VehicleController;

// A trailer's kingpin.
class TrailerCoupling : public engine::Component {
public:
    engine::Vec3 point{};  // in the trailer's space
    // What it stands on while uncoupled; switched off while it is towed.
    engine::Ref<engine::Object> stand;
    engine::Ref<VehicleController> vehicle;  // taken from its object

    void OnEnable() override;
    void OnDisable() override;
};

// Each raising of its vehicle's trailerAttachDetach input couples the trailer in reach or lets the coupled one go.
class TrailerHitch : public engine::Component {
public:
    engine::Vec3 point{};  // in the vehicle's space
    float reach = 0.9f;    // m
    // Couples a trailer that is in reach when the scene starts.
    bool attachOnStart = false;

    engine::Ref<VehicleController> Owner() const;
    bool IsAttached() const { return static_cast<bool>(trailer); }
    // Whether an uncoupled trailer's kingpin is within reach.
    bool IsTrailerInReach() const { return static_cast<bool>(CouplingInReach()); }
    // The coupled one, or empty. Its mass is that of its body.
    engine::Ref<VehicleController> Trailer() const { return trailer; }
    void Attach();
    void Detach();

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

private:
    engine::Ref<TrailerCoupling> CouplingInReach() const;
    float GapTo(const TrailerCoupling& other) const;

    engine::Ref<VehicleController> trailer;
    engine::Ref<TrailerCoupling> coupling;
    engine::Ref<engine::Joint> joint;
    // Found once rather than at every step; looked for again should it be destroyed.
    mutable engine::Ref<VehicleController> ownVehicle;
};

}  // namespace vehicle_physics
