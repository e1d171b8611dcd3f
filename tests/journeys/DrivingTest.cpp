// The player's car, the walker and the forklift, by touch in the real scenes.
#include <gtest/gtest.h>

#include "Journey.h"
#include "content/maps/Maps.h"
#include "engine/core/App.h"
#include "engine/core/Lists.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/classic/core/records/Data.h"
#include "game/classic/core/settings/SettingManager.h"
#include "game/missions/cargo/Cargo.h"
#include "game/missions/hud/MiniMapUI.h"
#include "game/vehicle/handling/CarCollision.h"
#include "game/vehicle/handling/DriftHelper.h"
#include "game/vehicle/interaction/IOpenClose.h"
#include "game/vehicle/loading/SceneCarLoader.h"
#include "game/vehicle/look/CarCustomize.h"
#include "game/vehicle/walking/GameModeManager.h"
#include "packages/vehicle_physics/VehicleController.h"
#include "support/Harness.h"
#include "support/Touches.h"

using namespace engine;
using namespace test;

namespace {

using ControlType = SettingManager::SettingData::ControlType;

// Dereferences the spawned car unchecked, so WaitForCar has to run before the first call.
Object& Car() {
    return *SceneCarLoader::Instance->spawnedCar;
}

vehicle_physics::VehicleController& Vehicle() {
    return *Car().Get<vehicle_physics::VehicleController>();
}

// Keeps the sign: backwards is negative, which the reverse check against -10 relies on.
float Kmh() {
    return Vehicle().SignedSpeed() * KmhPerMetrePerSecond;
}

void WaitForCar() {
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(SceneCarLoader::Instance->spawnedCar); }));
    RunFor(1);
}

// The velocity is cleared after the move, or the car would carry its old speed into the new place.
// Fingers stay down meanwhile, so a held throttle is already pulling when this returns.
void PutCar(const Pose& pose) {
    Car().transform().SetPose(pose);
    Vehicle().body->SetVelocity({});
    RunFor(0.5f);
}

// A finger that is on one target or on none.
class Thumb {
public:
    // Lifts the old finger before the new one goes down, so a thumb rests on one target at most.
    // The same target again does nothing, and an empty one just lifts.
    void Press(const std::string& target) {
        if (target == held) return;
        if (!held.empty()) Release(held);
        held = target;
        if (!held.empty()) Hold(held);
    }

private:
    std::string held;
};

// Tilt is a sensor reading and needs no finger. The arrow or the wheel stays held until the call
// with false, which releases the same target; the wheel is gripped at a screen point and then
// dragged.
void SteerRight(ControlType type, bool on) {
    if (type == ControlType::TILT) return Input::FeedTilt({on ? 0.5f : 0, -0.8f, 0});
    const std::string target = type == ControlType::ARROW ? "Right" : "184,280";
    if (!on) return Release(target);
    Hold(target);
    if (type == ControlType::STEERINGWHEEL) Drag(target, {110, -150});
}

void ChooseSteering(ControlType type) {
    const SettingManager::SharedData settings = SettingManager::LoadSettings();
    settings->controlType = type;
    Data::SaveData(*settings, SettingManager::SettingData::Key);
}

void DriveDriftAndReverse(ControlType type) {
    Input::SetTiltSensor(type == ControlType::TILT);  // as on a phone
    ChooseSteering(type);
    WaitForCar();
    PutCar(content::DriftTrackData().spawn);
    EXPECT_EQ(CanReach("Left"), type == ControlType::ARROW);

    Hold("Throttle");
    EXPECT_TRUE(RunUntil([] { return Vehicle().gearbox.Gear() == 3; }, 8));
    const Pose& pad = content::DriftTrackData().Place("Pad").pose;
    PutCar({pad.position + pad.rotation * Vec3{-26, 0, -30}, pad.rotation});
    RunUntil([] { return Kmh() > 55; });

    // The throttle is still held from the gear check. Steering goes in before the short pull on
    // the handbrake, so the car is already turning when it slides.
    SteerRight(type, true);
    Hold("Handbrake");
    RunFor(0.35f);
    Release("Handbrake");
    float sideways = 0;
    // Six rounds of 55 frames: the steering is let go at frame 45 of a round and taken up again at
    // frame 55, so it is free for ten frames in each.
    for (int frame = 1; frame <= 330; ++frame, RunFrames()) {
        if (frame % 55 == 45) SteerRight(type, false);
        if (frame % 55 == 0) SteerRight(type, true);
        if (Car().Get<DriftHelper>()->driftAngle < -10) sideways += FrameSeconds;
    }
    EXPECT_GT(sideways, 5);

    SteerRight(type, false);
    Release("Throttle");
    // Held past standstill, the brake pedal drives the car backwards, so one finger leads from the
    // slide to gear R.
    Hold("Brake");
    EXPECT_TRUE(RunUntil([] { return Kmh() < -10; }, 8));
    EXPECT_EQ(Vehicle().gearbox.GearName(), "R");
}

TEST(DrivingJourney, ShiftsDriftsStopsAndReversesInEachSteeringMode) {
    for (const ControlType type : {ControlType::ARROW, ControlType::STEERINGWHEEL, ControlType::TILT}) {
        SCOPED_TRACE(static_cast<int>(type));
        Launch({.scene = "DriftTrack"}, [&] { DriveDriftAndReverse(type); });
    }
}

TEST(DrivingJourney, TiltOnADeviceThatCannotFeelItSteersByTheArrows) {
    Launch({.scene = "DriftTrack"}, [] {
        // The tilt sensor is not switched on here, unlike in DriveDriftAndReverse, so the stored
        // tilt choice has to give way to the arrows.
        ChooseSteering(ControlType::TILT);
        WaitForCar();
        Hold("Right");
        RunFor(0.5f);
        EXPECT_GT(Vehicle().input.Steering(), 0.5f);
    });
}

// Looks up six times a second, and knows only the arrows and the two pedals.
TEST(DrivingJourney, ABeginnerLapsTheRacingTrackWithoutLeavingTheRoad) {
    Launch({.scene = "RacingTrack"}, [] {
        WaitForCar();
        int impacts = 0;
        CarCollision::OnCrash.Subscribe(nullptr, [&] { ++impacts; });
        const content::MapRoute& lap = content::RacingTrackData().Route("Lap");
        Thumb left, right;
        float driven = 0, widest = 0;
        // At six looks a second, 1500 looks cap the run at 250 seconds.
        for (int look = 0; look < 1500 && driven < lap.Length(); ++look) {
            const Transform& car = Car().transform();
            const float here = lap.MetresTo(car.Position()), speed = Vehicle().Speed();
            if (driven > 100) widest = std::max(widest, Distance(car.Position(), lap.PoseAt(here).position));
            // The aim point moves out with speed: at 20 m/s it lies 6 + 14 = 20 m further along
            // the route.
            const Vec3 ahead = lap.PoseAt(here + 6 + speed * 0.7f).position - car.Position();
            const float error = SignedAngle(car.Forward(), ahead, Vec3::Up);
            // Compares the road's heading here with that 10 + 40 = 50 m on at 20 m/s. That speed
            // is 72 km/h, above the limit of 65, so a bend of over 30 degrees gets the brake.
            const float bend = Angle(lap.PoseAt(here).rotation, lap.PoseAt(here + 10 + speed * 2).rotation);
            left.Press(error > 3 ? "Right" : error < -3 ? "Left" : "");
            right.Press(bend > 30 && Kmh() > 65 ? "Brake" : "Throttle");
            const Vec3 before = car.Position();
            RunFor(1.0f / 6);
            driven += Distance(before, car.Position());
        }
        EXPECT_GE(driven, lap.Length());
        EXPECT_LT(widest, lap.width / 2);
        EXPECT_EQ(impacts, 0);
    });
}

TEST(DrivingJourney, TheNextLaunchFindsTheCarWhereItWasLeftInItsLookAndView) {
    Launch({.scene = "City"}, [] {
        WaitForCar();
        Car().Get<CarCustomize>()->SetBodyColor(Color::Cyan, Color::Cyan, {1, 1}, 0);
        Car().Get<CarCustomize>()->SaveData();
        Tap("Camera");
        Hold("Throttle");
        RunFor(3);
        // Prefs carry the expected place over to the second launch. The position of the car itself
        // is not saved by the test, so the game has to do that.
        Prefs::SetFloat("left at x", Car().transform().Position().x);
        Prefs::SetFloat("left at z", Car().transform().Position().z);
    });
    Launch({.scene = "City"}, [] {
        WaitForCar();
        const Vec3 position = Car().transform().Position();
        // Rules out a car that was simply put back at the spawn point.
        EXPECT_GT(Distance(position, content::CityData().spawn.position), 10);
        EXPECT_LT(Distance(position.XZ(), {Prefs::GetFloat("left at x"), Prefs::GetFloat("left at z")}), 1);
        EXPECT_TRUE(Vehicle().IsGrounded());
        EXPECT_EQ(Car().FindDescendant("Combined_Color")->Get<Renderer>()->Block().GetColor("_Face_Color_1"),
                  Color::Cyan);
        EXPECT_EQ(Camera::Main()->object().Name(), "Far Camera");
    });
}

const Transform& Walker() {
    return GameModeManager::Instance->fpsControllerObj->transform();
}

// Turns in steps, measuring the error again after each drag. An error of 30 degrees drags 210
// pixels; 90 degrees would be 630 and is cut to 400, so the rest falls to the next try. Height is
// ignored.
void Face(Vec3 point) {
    constexpr float PixelsPerDegree = 7;
    for (int tries = 0; tries < 12; ++tries) {
        const float error = SignedAngle(Walker().Forward(), (point - Walker().Position()).WithY(0), Vec3::Up);
        if (std::abs(error) < 1) return;
        Drag("800,400", {Clamp(error * PixelsPerDegree, -400.0f, 400.0f), 0});
    }
}

// The heading is set once and then held, so the way to the point must be straight and free.
// Distance is measured on the ground.
void WalkTo(Vec3 point, float within) {
    Face(point);
    Hold("Joystick1");
    Drag("Joystick1", {0, 70});
    EXPECT_TRUE(RunUntil([&] { return Distance(Walker().Position().XZ(), point.XZ()) < within; }, 10));
    Release("Joystick1");
}

// What the one icon on the map that is nobody else's stands for.
const Object* PlayerOnTheMap() {
    std::vector<Ref<MiniMapUIObj>> own;
    for (const auto& icon : FindAllInScene<MiniMapUIObj>()) {
        if (!Contains(MiniMapUI::Instance->mapsObj, icon)) own.push_back(icon);
    }
    EXPECT_EQ(own.size(), 1);
    // Null when no such icon is found, so the caller's comparison fails instead of reading an
    // empty list.
    return own.empty() ? nullptr : &own.front()->objTransform->object();
}

TEST(DrivingJourney, GetsOutOpensADoorGetsIntoTheForkliftAndLiftsAPallet) {
    Launch({.scene = "Hangar"}, [] {
        App::isMobile = true;  // a phone walks by the joystick
        WaitForCar();
        EXPECT_EQ(PlayerOnTheMap(), &Car());
        Tap("Exit");
        EXPECT_EQ(PlayerOnTheMap(), &Walker().object());
        const IOpenClose& door = *FindObject("Main Door")->Get<IOpenClose>();
        // WalkTo goes in a straight line, so the way to the door bends at this point, 4 m behind
        // the forklift.
        const Vec3 behindForklift = Car().transform().ToWorldPoint({0, 0, -4});
        const Vec3 beforeDoor = door.transform().ToWorldPoint({0, 0, -3});
        WalkTo(behindForklift, 0.5f);
        WalkTo(beforeDoor, 0.5f);
        Face(door.transform().Position());
        Tap("\"OPEN DOOR\"");
        EXPECT_TRUE(door.isOpen);

        WalkTo(Car().transform().Position(), 3);
        Tap("\"GET IN\"");
        EXPECT_FALSE(GameModeManager::Instance->IsInFPSMode());
        EXPECT_EQ(PlayerOnTheMap(), &Car());

        const Transform& pallet = FindInScene<Cargo>()->transform();
        // Picks the end of the pallet that faces the hall's place: if that lies behind the pallet,
        // the dot product is negative and side points backwards. The forklift then starts 4.5 m
        // out on that side, looking at the pallet.
        const Vec3 fromAisle = (content::HangarData().Place("Hall").pose.position - pallet.Position()).WithY(0);
        const Vec3 side = pallet.Forward() * Sign(Dot(fromAisle, pallet.Forward()));
        PutCar({pallet.Position().WithY(0) + side * 4.5f, Quat::LookRotation(-side)});
        Hold("Throttle");
        RunUntil([&] { return Distance(Car().transform().Position(), pallet.Position()) < 2.3f; }, 10);
        Release("Throttle");
        Hold("Joystick1");
        Drag("Joystick1", {0, 70});
        RunFor(4);
        EXPECT_GT(pallet.Position().y, 1.3f);
        // An up axis of 0.98 allows a lean of about 11 degrees.
        EXPECT_GT(pallet.Up().y, 0.98f);
    });
}

}  // namespace
