// The friction clutch between engine and gearbox.
#pragma once

namespace vehicle_physics {

class Engine;
class Gearbox;

class Clutch {
public:
    enum class ControlType { Automatic = 0, Manual = 2 };

    ControlType controlType = ControlType::Automatic;
    // 1 is engaged. Under automatic control the clutch writes it.
    float input = 0;
    // Pulling away, it starts to bite at engagementRpm, or throttleOffset higher at full throttle, and is fully in
    // engagementRange above that.
    float engagementRpm = 1100;
    float engagementRange = 600;
    float throttleOffset = 1800;

    float torque = 0;  // N m that it carried last; the driveline's to change

    // `holding` makes the automatic control open it, as the engine must not fight a locked wheel.
    void Update(const Engine& engine, const Gearbox& gearbox, float throttle, bool holding, float dt);
    // What it can carry during this step, in N m.
    float Capacity() const { return capacity; }
    // The same from engine to wheels, which is less near idle.
    float DriveCapacity(const Engine& engine) const;

private:
    float capacity = 0;
};

}  // namespace vehicle_physics
