// Drives a vehicle along a route, or holds it in a drift, with a player's steering, pedals and handbrake alone.
#pragma once

#include "packages/vehicle_physics/InputProvider.h"
#include "packages/vehicle_physics/VehicleController.h"
#include "support/Playtest.h"
#include "support/Route.h"

namespace test {

// The enabled vehicle that is not a trailer; of several, one tagged "Player". Empty when there is none.
engine::Ref<vehicle_physics::VehicleController> PlayerVehicle();

// `autopilot SECONDS` and `car`.
void AddDrivingCommands(Commands& commands);

// It steers by the angle that the road wheels take, so it drives through whatever assists lie in between.
class Autopilot : public vehicle_physics::InputProvider {
public:
    // What it dares, in m/s^2. Set them before giving it a route.
    float cornering = 6.5f;
    float braking = 6;
    float driftAngle = 32;  // degrees

    // A new autopilot on an object of its own. It drives until it is disabled.
    static Autopilot& TakeOver(vehicle_physics::VehicleController& vehicle);

    void Follow(Route newRoute);
    // Flicks the car into a turn, 1 to the right or -1 to the left, and keeps it sideways at about this speed in m/s.
    void HoldDrift(float side, float speed);
    bool HasArrived() const { return !line.IsEmpty() && line.IsEnd(station); }
    // How far along it has come, in m; more than a loop's length after a lap.
    float Progress() const { return static_cast<float>(station) * RacingLine::Spacing; }

    vehicle_physics::DriverInput Read() override;

private:
    // Pedals, and the angle wanted of the road wheels in degrees.
    struct Intent {
        float wheelAngle = 0, throttle = 0, brake = 0, handbrake = 0;
    };

    Intent FollowLine();
    float PursuitCurvature() const;
    void ChooseDriftSide(float curvature);
    Intent Grip(float curvature, float targetSpeed) const;
    Intent Drift(float curvature, float targetSpeed);
    bool IsBackingOff(const Intent& intent);
    float InputFor(float wheelAngle);
    float Wheelbase() const;

    engine::Ref<vehicle_physics::VehicleController> vehicle;
    Route route;
    RacingLine line;
    int station = 0;
    float heldDriftSpeed = 0;
    // The side of the turn that is being drifted, or 0.
    float driftSide = 0;
    float driftTime = 0;
    float slide = 0;
    float stuckTime = 0, backingTime = 0;
    vehicle_physics::DriverInput last;
};

}  // namespace test
