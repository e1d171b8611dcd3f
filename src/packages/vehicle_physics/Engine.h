// A combustion engine: a flywheel with a power curve, an idle governor and a rev limiter. It never stalls.
#pragma once

#include "engine/math/Curve.h"

namespace vehicle_physics {

inline constexpr float RpmPerRadianPerSecond = 30 / engine::Pi;
inline constexpr float WattsPerHorsepower = 745.7f;

class ForcedInduction {
public:
    enum class Type { Turbocharger = 0, Supercharger = 1 };

    bool enabled = false;
    Type type = Type::Turbocharger;
    float powerGain = 0.15f;    // the share added at full boost
    float spoolSeconds = 0.5f;  // a turbocharger's lag

    // 0..1. A supercharger's follows the revs at once; a turbocharger's builds up from the middle revs.
    float Boost() const { return boost; }
    void Update(float throttle, float revShare, float dt);

private:
    float boost = 0;
};

class Engine {
public:
    float maxPower = 200;  // hp, without boost
    // The share of maxPower over rpm / limiterRpm. Torque is power over speed, so the curve starts at (0, 0).
    engine::Curve powerCurve = DefaultPowerCurve();
    float limiterRpm = 7000;
    float idleRpm = 900;
    float startSeconds = 0.4f;
    // How long it takes to rev freely from idle to the limiter, which sets the weight of the flywheel.
    float revUpSeconds = 0.36f;
    ForcedInduction forcedInduction;

    static engine::Curve DefaultPowerCurve();

    float OutputRpm() const { return speed * RpmPerRadianPerSecond; }
    bool IsRunning() const { return running; }
    bool IsStarting() const { return startTimeLeft > 0; }
    // The throttle that it is really given, 0..1.
    float Load() const { return load; }
    void Start();

    // About the greatest torque that it makes, in N m.
    float RatedTorque() const;
    float Inertia() const;  // kg m^2
    // Once a step, before the driveline is solved. It cuts out above revLimit, as it does above the limiter's rpm.
    void Update(float throttle, float revLimit, float dt);
    // Runs it for a sub-step as if nothing were attached.
    void Spin(float dt);

    float speed = 0;  // rad/s; the driveline's to change

private:
    bool running = false, limiting = false;
    float startTimeLeft = 0, load = 0, cutRpm = 0;
    float fullTorque = 0, dragTorque = 0, mobility = 0;
};

}  // namespace vehicle_physics
