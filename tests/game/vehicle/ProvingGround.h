// A classic game scene on a flat, empty ground, with a pad of all-or-nothing buttons.
#pragma once

#include <gtest/gtest.h>

#include "content/scenes/ClassicManagers.h"
#include "content/scenes/PlayerSide.h"
#include "content/screens/classic/Overlays.h"
#include "content/screens/classic/PlayerHud.h"
#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/classic/core/records/Data.h"
#include "game/vehicle/handling/CarProfileManager.h"
#include "game/vehicle/handling/DriftHelper.h"
#include "game/vehicle/loading/SceneCarLoader.h"
#include "packages/ads/Ads.h"
#include "packages/vehicle_physics/VehicleController.h"
#include "support/Harness.h"

namespace test {

// Stands in for the player's controls: what is put in held is given out on each read until it is
// replaced, so a test must clear it to let go.
struct ButtonPad : vehicle_physics::InputProvider {
    vehicle_physics::DriverInput held;

    vehicle_physics::DriverInput Read() override { return held; }
};

class ProvingGround : public testing::Test {
protected:
    // Builds the scene and must run before anything that uses pad. The extras come after the
    // player's side and the HUD but before the managers, so the managers find the extra objects
    // already there. The two frames at the end let the components start.
    void Open(CarLoadType sceneLoadType = CarLoadType::OFFLINE, const engine::SceneBuilder& extras = {}) {
        ads::AnswerConsent(false);
        engine::Scenes::Open([&](engine::Scene& scene) {
            // The box is 2 m thick and its centre lies 1 m down, which puts the surface at height
            // 0.
            scene.Add("Ground").Add<engine::BoxCollider>(engine::Vec3{2000, 2, 20000}, engine::Vec3::Down);
            pad = scene.Add("Pad").Add<ButtonPad>();
            content::AddPlayerSide(scene, {});
            engine::FindInScene<SceneCarLoader>(engine::Inactive::Include)->carLoadType = sceneLoadType;
            engine::Object& hud = scene.Add("HUD");
            const auto safe = kit::Safe(kit::Canvas(hud));
            content::AddPlayerHud(safe, hud.Add<GameUIManager>(), GameUIManager::UIMode::Car);
            content::BuildToasts(safe);
            if (extras) extras(scene);
            content::AddClassicManagers(scene, {.playMusic = false});
        });
        RunFrames(2);
    }

    static SceneCarLoader& Loader() { return *SceneCarLoader::Instance; }
    // Needs a vehicle in the loader, either loaded or announced through ReadyCarFake; the helpers
    // below that use it share this condition.
    static engine::Object& Car() { return *Loader().spawnedCar; }
    static vehicle_physics::VehicleController& Vehicle() { return *Car().Get<vehicle_physics::VehicleController>(); }
    static float Kmh() { return Vehicle().VelocityMagnitude() * engine::KmhPerMetrePerSecond; }
    static float Drift() { return Vehicle().DriftAngle(); }

    static void FinishLoading() {
        RunUntil([] { return !Loader().carLoading; });
    }
    // Standing at the origin.
    void Load(std::string_view type, const CarUpgradeData& tiers = {}) {
        // Lets go of the buttons first, so that input from an earlier step does not drive the new
        // car off during the last second.
        pad->held = {};
        // Written before the load; the default tiers replace any that an earlier call stored under
        // the same key.
        Data::SaveData(tiers, CarProfileManager::UpgradesKey + Data::CurrentCarID());
        Loader().LoadCarWithType(std::string(type), Loader().carLoadType);
        FinishLoading();
        RunFor(1);
    }
    void Press(const vehicle_physics::DriverInput& buttons, float seconds) {
        pad->held = buttons;
        RunFor(seconds);
    }
    // Gives the seconds that it took.
    float AccelerateTo(float kmh) {
        // The throttle stays held on return, so the car goes on accelerating. A car already fast
        // enough gives 0, and one that cannot reach the speed gives about 60 instead of hanging
        // the test.
        pad->held = {.throttle = 1};
        float seconds = 0;
        for (; Kmh() < kmh && seconds < 60; seconds += FrameSeconds) RunFrames();
        return seconds;
    }
    // From 100 km/h to a stop on the foot brake.
    float StoppingDistance() {
        AccelerateTo(100);
        const engine::Vec3 start = Car().transform().Position();
        pad->held = {.brake = 1};
        // Ends just below 1 km/h, because on this pedal a vehicle may go on into reverse.
        RunUntil([] { return Kmh() < 1; });
        return Distance(start, Car().transform().Position());
    }
    // In m/s^2, coasting with an arrow held.
    float Cornering(float kmh) {
        AccelerateTo(kmh);
        // Press replaces the whole input, so the throttle is released as the steering goes on.
        Press({.steering = 1}, 1.5f);
        float sum = 0;
        // Speed times yaw rate is the sideways acceleration, averaged over 60 frames: 20 m/s at
        // 0.3 rad/s adds 0.1 per frame and comes to 6.
        for (int i = 0; i < 60; ++i, RunFrames()) sum += Vehicle().Speed() * Vehicle().body->AngularVelocity().y / 60;
        return sum;
    }

    engine::Ref<ButtonPad> pad;
};

}  // namespace test
