/*
 * Puts cameras into a driven scene and checks what they show: where a point lands in the viewport
 * of Camera::Main(), or where the camera stands relative to the followed vehicle. Most tests open
 * a scene, load a car, feed the pad or touches, let simulated time pass so that the camera
 * settles, and then measure. Extra vehicles go in through the callback of Open, before the car is
 * loaded. The later tests mostly build their cameras by hand and read those directly.
 */
#include <algorithm>
#include <array>

#include "content/vehicles/WorkVehicles.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/vehicle/ProvingGround.h"
#include "game/vehicle/cameras/AllCamera.h"
#include "game/vehicle/cameras/CameraManager.h"
#include "game/vehicle/cameras/ChaseFollowCamera.h"
#include "game/vehicle/cameras/DriftCam.h"
#include "game/vehicle/cameras/ThirdPersonCarCamera_WithAngleOffset.h"
#include "game/vehicle/machine/MachineRot.h"
#include "game/vehicle/walking/GameModeManager.h"
#include "support/Touches.h"

using namespace engine;
using namespace test;

namespace {

class PlayCameras : public ProvingGround {
protected:
    // In the car's axes.
    static Vec3 Eye() { return Car().transform().ToLocalPoint(Camera::Main()->transform().Position()); }
};

TEST_F(PlayCameras, AStoredIndexThatDoesNotFitStartsOnTheFirstAndStays) {
    // Stored before Open so that the cameras start from it. The 7 survives while the first camera
    // runs; the switch then counts on from index 0, not from 7, and writes 1.
    Prefs::SetInt("CameraIndex", 7);
    Open();
    Load("pipit");
    EXPECT_EQ(Camera::Main()->object().Name(), "Chase Camera");
    EXPECT_EQ(Prefs::GetInt("CameraIndex"), 7);
    CameraManager::Instance->ChangeCamera();
    EXPECT_EQ(Prefs::GetInt("CameraIndex"), 1);
    EXPECT_EQ(Camera::OnScreen().size(), 1u);
}

TEST_F(PlayCameras, TheChaseCameraKeepsASlidingCarInViewWithoutJumps) {
    Open();
    Load("pipit");
    AccelerateTo(70);
    Vec3 last = Camera::Main()->WorldToViewport(Car().transform().Position());
    for (int frame = 0; frame < 360; ++frame) {
        pad->held = {.steering = frame / 90 % 2 ? -1.0f : 1.0f, .throttle = 1, .handbrake = frame < 20 ? 1.0f : 0.0f};
        RunFrames();
        const Vec3 seen = Camera::Main()->WorldToViewport(Car().transform().Position());
        // Two separate limits: the car may wander 0.15 of the viewport from its usual spot but
        // shift by less than 0.005 between frames. A camera that snapped back to the car could
        // pass the first and fail the second.
        ASSERT_LT(Distance(seen.XY(), {0.5f, 0.35f}), 0.15f) << frame;
        ASSERT_LT(Distance(seen.XY(), last.XY()), 0.005f) << frame;
        last = seen;
    }
}

TEST_F(PlayCameras, ADragOrbitsUnlessItBeganOnAButtonAndAWallPullsItIn) {
    Open();
    Load("pipit");
    Drag("Horn", {-400, 100});
    EXPECT_NEAR(Eye().x, 0, 0.01f);
    Drag("640,400", {400, 0});
    RunFor(1.5f);
    EXPECT_LT(Eye().x, -1);
    RunFor(4);
    EXPECT_NEAR(Eye().x, 0, 0.05f);

    // The box is 1 deep around z -4.5, so it fills -5 to -4, and the camera has to end up on the
    // car's side of it.
    Build("Wall", [](Object& wall) { wall.Add<BoxCollider>(Vec3{20, 20, 1}, Vec3{0, 0, -4.5f}); });
    RunFor(1);
    EXPECT_GT(Eye().z, -4);
}

TEST_F(PlayCameras, ATriggerVolumeOnTheCamerasLayersPullsItInAsAWallDoes) {
    Open();
    Load("pipit");
    RunFor(1);
    // Taken before the gate exists and later checked to lie beyond -5. That proves the gate cut
    // into the camera's way; without it the last check could pass with no pull at all.
    const float free = Eye().z;
    Build("Gate", [](Object& gate) { gate.Add<BoxTrigger>(Vec3{20, 20, 1}, Vec3{0, 0, -4.5f}); });
    RunFor(1);
    EXPECT_LT(free, -5);
    EXPECT_GT(Eye().z, -4);
}

TEST_F(PlayCameras, AnotherVehicleIsNotFramedByTheParkedCarsDrift) {
    Open(CarLoadType::OFFLINE, [](Scene& scene) {
        content::BuildForklift(scene.Add("Forklift"), content::Crew::Nobody).transform().SetPosition({9, 0, 0});
    });
    Load("pipit");
    DriftHelper& parked = *Car().Get<DriftHelper>();
    GameModeManager::Instance->EnterVehicle(*FindObject("Forklift"), CarUIType::Vehicle);
    // The helper is switched off first so that its own update cannot replace the 80 degrees. A
    // camera still reading the parked car would then have its field of view pushed away from
    // fovNaturel.
    parked.SetEnabled(false);
    parked.driftAngle = 80;
    RunFor(2);
    EXPECT_NEAR(Camera::Main()->fieldOfView, Camera::Main()->Get<AllCamera>()->fovNaturel, 0.2f);
}

TEST_F(PlayCameras, EveryChaseCameraStandsStraightBehindWhatItFollows) {
    Open(CarLoadType::OFFLINE, [](Scene& scene) {
        content::BuildForklift(scene.Add("Forklift"), content::Crew::Nobody).transform().SetPosition({9, 0, 0});
    });
    Load("pipit");
    GameModeManager::Instance->EnterVehicle(*FindObject("Forklift"), CarUIType::Vehicle);
    const Vec3 followed = Car().GetInChildren<CarCamera>()->cameraOffset->LocalPosition();
    for (const char* view : {"chase", "far"}) {
        RunFor(2);
        EXPECT_NEAR(Eye().x, followed.x, 0.05f) << view;
        EXPECT_LT(Eye().z, followed.z - 5) << view;
        CameraManager::Instance->ChangeCamera();
    }
}

// Whether nothing of the forklift's solid body stands between the camera and `point`: its flanks up to the fenders, the
// seat and the counterweight behind, and the dashboard. The guard, the mast and the backrest are open frames.
bool ClearOfTheBody(const Transform& forklift, Vec3 point) {
    static constexpr std::array<Bounds, 3> Solid{Bounds{{-0.58f, 0.2f, -1.45f}, {0.58f, 0.8f, 1.02f}},
                                                 Bounds{{-0.6f, 0.2f, -1.45f}, {0.6f, 1.2f, 0}},
                                                 Bounds{{-0.48f, 0.74f, 0.6f}, {0.48f, 1.16f, 0.84f}}};
    const Vec3 eye = forklift.ToLocalPoint(Camera::Main()->transform().Position()), to = forklift.ToLocalPoint(point);
    // Walks the sight line in steps of 0.5 %. For a camera 8 m away that is a sample every 4 cm,
    // well under the 24 cm depth of the thinnest box, so a line straight through it cannot slip
    // between samples.
    for (float share = 0; share <= 1; share += 0.005f) {
        const Vec3 on = eye + (to - eye) * share;
        if (std::ranges::any_of(Solid, [on](const Bounds& box) { return box.Contains(on); })) return false;
    }
    return true;
}

TEST_F(PlayCameras, EveryCameraShowsTheForkliftsForksAndItsLoadLowAndRaisedWhileItDrives) {
    Open(CarLoadType::OFFLINE, [](Scene& scene) {
        content::BuildForklift(scene.Add("Forklift"), content::Crew::Nobody).transform().SetPosition({9, 0, 0});
    });
    Load("pipit");
    Object& forklift = *FindObject("Forklift");
    GameModeManager::Instance->EnterVehicle(forklift, CarUIType::Vehicle);
    const Transform& carriage = FindObject("Forklift/Mast/Inner Mast/Carriage")->transform();
    const auto& lift = forklift.Get<MachineController>()->machineRots.front();
    pad->held = {.throttle = 0.5f};
    // The view names only label failures. Three switches per height must lead back to the first
    // view, or the labels of the second round would be wrong.
    for (const float height : {0.0f, 1.2f}) {
        lift->SetTargetValue(height);
        for (const char* view : {"chase", "far", "inside"}) {
            RunFor(1.5f);
            // In the carriage's space: the tines' tips and the near top edge of a pallet on them.
            for (const Vec3 point : {Vec3{0.19f, 0.07f, 1.15f}, Vec3{-0.19f, 0.07f, 1.15f}, Vec3{0, 0.2f, 1.1f}}) {
                const Vec3 seen = Camera::Main()->WorldToViewport(carriage.ToWorldPoint(point));
                EXPECT_TRUE(seen.z > 0 && seen.x > 0.2f && seen.x < 0.8f && seen.y > 0.15f && seen.y < 0.9f)
                    << view << " at " << height << " m sees " << point.x << ", " << point.z << " at " << seen.x << ", "
                    << seen.y;
                EXPECT_TRUE(ClearOfTheBody(forklift.transform(), carriage.ToWorldPoint(point)))
                    << view << " at " << height << " m: the body hides " << point.x << ", " << point.z;
            }
            CameraManager::Instance->ChangeCamera();
        }
    }
    EXPECT_GT(Distance(forklift.transform().Position(), Vec3{9, 0, 0}), 3);
}

TEST_F(PlayCameras, TheDriftCameraSwingsWithItsNewCarAndNotWithTheParkedOne) {
    Open(CarLoadType::OFFLINE, [](Scene& scene) {
        Object& other = scene.Add("Other");
        Template("cars/classic/zing").BuildInto(other);
        other.transform().SetPosition({9, 0, 0});
    });
    Load("pipit");
    auto& camera = Object::Create("Drift").Add<DriftCam>();
    camera.velecityBased = false;
    camera.driftAngleMoveSpeed = 10;
    const auto holdAngle = [](Object& car, float degrees) {
        car.Get<DriftHelper>()->SetEnabled(false);
        car.Get<DriftHelper>()->driftAngle = degrees;
    };
    const auto swing = [&] { return camera.transform().Position().x - Car().transform().Position().x; };
    // Turning offset.z about the vertical by the scaled angle gives the sideways part. With an
    // offset.z of -6 and a multiplier of 0.5, for example, 60 degrees become 30 and the camera
    // stands 6 * 0.5 = 3 to the side.
    const float expected = -camera.offset.z * std::sin(60 * camera.driftAngleMultiplier * DegToRad);

    holdAngle(Car(), 60);
    RunFor(2);
    EXPECT_NEAR(swing(), expected, 0.02f);
    // The first car stays frozen at +60, so a camera that still read it would swing to the wrong
    // side once the new car is held at -60.
    GameModeManager::Instance->EnterVehicle(*FindObject("Other"), CarUIType::Car);
    holdAngle(Car(), -60);
    RunFor(2);
    EXPECT_NEAR(swing(), -expected, 0.02f);
}

TEST_F(PlayCameras, TheSpareCamerasFollowToo) {
    Open();
    Load("pipit");
    const Transform& drift = Object::Create("Drift").Add<DriftCam>().transform();
    auto& third = Object::Create("Third").Add<ThirdPersonCarCamera_WithAngleOffset>();
    third.target = Car().transform();
    AccelerateTo(50);
    for (const Transform* camera : {&drift, static_cast<const Transform*>(&third.transform())}) {
        const Vec3 toCar = Car().transform().Position() - camera->Position();
        EXPECT_NEAR(toCar.z, 9, 4);
        EXPECT_LT(Angle(camera->Forward(), toCar), 20);
    }

    third.Shake(0, 0.5f);
    RunFor(0.2f);
    EXPECT_NE(third.currentOffset, third.baseOffset);
    RunFor(0.5f);
    EXPECT_EQ(third.currentOffset, third.baseOffset);
    third.StartOffsetAnimation({0, 5, -9}, 0);
    RunFor(0.6f);
    EXPECT_EQ(third.currentOffset, (Vec3{0, 5, -9}));
}

TEST_F(PlayCameras, TheThirdPersonCameraStopsAtTheCarsOwnRoof) {
    Open();
    Load("pipit");
    auto& third = Object::Create("Third").Add<ThirdPersonCarCamera_WithAngleOffset>();
    third.target = Car().transform();
    // The pivot is 4 above the car and the offset leads 3.5 back down, so an unhindered camera
    // would hang 0.5 above the car's origin. Ending above 1 shows that the car itself stopped it.
    third.targetPivotOffset = {0, 4, 0};
    third.baseOffset = {0, -3.5f, 0.1f};
    third.enableDynamicStyle = false;
    RunFor(2);
    EXPECT_GT(Car().transform().ToLocalPoint(third.transform().Position()).y, 1);
}

TEST(ChaseFollowCamera, FollowsUntouchedTurnsWithADragAndReturnsTheShortWay) {
    Object& car = Object::Create("Car");
    car.transform().SetPosition({50, 0, 0});
    auto& camera = Object::Create("Camera").Add<ChaseFollowCamera>();
    camera.SetTarget(car.transform(), true);
    RunFor(2);
    EXPECT_NEAR(camera.transform().Position().x, 50, 0.01f);

    Input::FeedTouchDown(0, {100, 100});
    RunFrames();
    // The 10 px move leaves the yaw at 2.78, while the next 50 px add 6 where the same rate would
    // add 13.9: the turn within one frame does not grow in proportion to the move.
    for (const auto& [x, yaw] : {std::pair{110.0f, 2.78f}, {160.0f, 8.78f}}) {
        Input::FeedTouchMove(0, {x, 100});
        RunFrames();
        EXPECT_NEAR(camera.yaw, yaw, 0.01f);
    }

    Input::FeedTouchDown(1, {200, 100});
    RunFrames();
    // The gap between the fingers grows from 40 to 1040, and followOffset.z must stop at exactly
    // -maxDistance instead of following it further.
    Input::FeedTouchMove(1, {1200, 100});
    RunFrames();
    EXPECT_EQ(camera.followOffset.z, -camera.maxDistance);

    Input::FeedReleaseAll();
    // Once released, the yaw first waits: after 0.3 s it is still 350. It then goes 10 degrees up
    // to 360 instead of 350 down to 0, and is not wrapped afterwards.
    camera.yaw = 350;
    RunFor(0.3f);
    EXPECT_EQ(camera.yaw, 350);
    RunFor(2);
    EXPECT_NEAR(camera.yaw, 360, 0.01f);
}

TEST_F(PlayCameras, TheFollowCameraSwingsWithASlideButNotWhileAPressRestsOnTheInterface) {
    Open();
    Load("pipit");
    auto& camera = Object::Create("Follow").Add<ChaseFollowCamera>();
    camera.SetTarget(Car().transform(), true);
    auto& driver = Car().Add<DriftCameraDriver>();
    driver.cam = camera;
    // A second camera on the same car without the slip reaction. The distance between the two is
    // therefore the swing alone, free of the car's own movement.
    auto& rigid = Object::Create("Rigid").Add<ChaseFollowCamera>();
    rigid.enableSlipReaction = false;
    rigid.SetTarget(Car().transform(), true);

    // This press rests on an on-screen button until Release, and it has to hold back the swing
    // although the driver already reports a drift.
    Hold("Throttle");
    AccelerateTo(70);
    EXPECT_FALSE(driver._drifting);
    Press({.steering = 1, .handbrake = 1}, 0.35f);
    Press({.steering = 1}, 1);
    EXPECT_TRUE(driver._drifting);
    EXPECT_LT(Distance(camera.transform().Position(), rigid.transform().Position()), 0.01f);
    Release("Throttle");
    Press({.steering = 1, .throttle = 1}, 0.5f);
    EXPECT_GT(Distance(camera.transform().Position(), rigid.transform().Position()), 1);
}

}  // namespace
