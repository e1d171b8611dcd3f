// A flat test area, a driver whose controls a test sets, and vehicles to put on it.
#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "packages/vehicle_physics/InputProvider.h"
#include "packages/vehicle_physics/VehicleSetup.h"
#include "support/Harness.h"

namespace test {

class TestDriver : public vehicle_physics::InputProvider {
public:
    vehicle_physics::DriverInput controls;

    vehicle_physics::DriverInput Read() override { return controls; }
};

// Googletest constructs a new fixture for each test, so every test starts with its own ground and
// driver.
class ProvingGround : public testing::Test {
protected:
    using Vehicle = vehicle_physics::VehicleController;

    static engine::Object& AddBlock(engine::Vec3 center, engine::Vec3 size) {
        engine::Object& block = engine::Object::Create("Block");
        block.transform().SetPosition(center);
        block.Add<engine::BoxCollider>(size);
        return block;
    }

    // Settled on its springs, with the engine running.
    static Vehicle& AddVehicle(const vehicle_physics::VehicleSetup& setup = {}, const engine::Pose& pose = {}) {
        const auto build = [&](engine::Object& root) { vehicle_physics::SetUpVehicle(root, setup); };
        Vehicle& vehicle = *engine::Build("Vehicle", build, {.pose = pose}).Get<Vehicle>();
        // `controls` already act during this time, so a car that must stay put while it settles
        // needs its handbrake set beforehand.
        RunFor(1.5f);
        return vehicle;
    }

    // Negative when the vehicle rolls backwards.
    static float Kmh(const Vehicle& vehicle) { return vehicle.SignedSpeed() * engine::KmhPerMetrePerSecond; }
    static float Lean(const Vehicle& vehicle) { return engine::Angle(vehicle.transform().Up(), engine::Vec3::Up); }

    void AccelerateTo(Vehicle& vehicle, float kmh) {
        controls = {.throttle = 1};
        // A fatal failure leaves only this method: the calling test runs on, with the throttle
        // still open.
        ASSERT_TRUE(RunUntil([&] { return Kmh(vehicle) >= kmh; }, 90)) << Kmh(vehicle);
        controls = {};
    }

    // 2 m thick and centred at y = -1, so the top is at y = 0.
    engine::Object& ground = AddBlock({0, -1, 0}, {12000, 2, 12000});
    // Refers to the field inside the component, so assigning to it changes what the next Read
    // returns.
    vehicle_physics::DriverInput& controls = engine::Object::Create("Driver").Add<TestDriver>().controls;
};

}  // namespace test
