/*
 * Builds the garage side's driving scene on the drift track, with a game manager, a camera rig and
 * a HUD. The rig and the HUD are ready before there is a car: OnReadyCar hands the car to the
 * CameraModeController, and the speedometer and the reset button read it from that controller's
 * target. Until then both of them do nothing.
 */
#include "content/maps/Maps.h"
#include "content/scenes/garage/GarageScenes.h"
#include "content/screens/DrivingControls.h"
#include "content/screens/garage/EachFrame.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/garage/camera/CameraModeController.h"
#include "game/garage/camera/GarageOrbitCamera.h"
#include "game/loadout/GameSceneManager.h"
#include "game/services/scene/SceneLoadManager.h"
#include "game/vehicle/cameras/ChaseFollowCamera.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;

using namespace Talvoric::Scene;
using vehicle_physics::VehicleController;

namespace content {
namespace {

namespace theme = kit::theme;
using kit::Align;

constexpr float FieldOfView = 56, FisheyeFieldOfView = 84;  // degrees

// Each call puts one more ChaseFollowCamera on the same rig, with its own offset and aim. At the
// rate of 22 the rig trails by 1 m at 22 m/s and by 2 m at 44 m/s.
ChaseFollowCamera& AddFollow(Object& rig, Vec3 offset, float lookHeight) {
    auto& follow = rig.Add<ChaseFollowCamera>();
    follow.followOffset = offset;
    follow.lookOffset = Vec3::Up * lookHeight;
    follow.defaultPitch = 4;
    // It trails the car by the car's speed over this rate.
    follow.followSmoothXZ = 22;
    return follow;
}

// All four modes move one rig, so a change of mode glides from where the last one was.
CameraModeController& AddCameras(Object& rig, const Pose& spawn) {
    // The offset is turned by the spawn's rotation, so the rig waits 5 m behind the spawn and 2 m
    // above it whichever way the spawn faces.
    rig.transform().SetPose({spawn.position + spawn.rotation * Vec3{0, 2, -5}, spawn.rotation});
    auto& modes = rig.Add<CameraModeController>();
    modes.startMode = CameraMode::ChaseFollow;
    modes.chaseFollow = AddFollow(rig, {0, 0.7f, -5.6f}, 1.15f);
    modes.chaseFollow_2 = AddFollow(rig, {0, 1.5f, -7.2f}, 1.5f);
    modes.fisheyeFollow = AddFollow(rig, {0, 0.4f, -3.5f}, 1.1f);
    modes.garageOrbit = rig.Add<GarageOrbitCamera>();
    modes.garageOrbit->distance = 6.5f;
    modes.garageOrbit->minPitch = 0;
    // Relative to the spawn's heading, so the orbit shows the same side of the car on a
    // differently turned spawn. A heading of 90 degrees gives 235.
    modes.garageOrbit->yaw = spawn.rotation.EulerAngles().y + 145;
    // The car does not exist yet while the rig is being built, so the target comes through this
    // event. Each car that is announced replaces the one before.
    GameSceneManager::OnReadyCar.Subscribe(&modes, [&modes](Object& car) { modes.SetTarget(car.transform(), true); });

    Object& eye = rig.AddChild("Camera");
    eye.SetTag(Camera::MainTag);
    eye.Add<AudioListener>();
    // The capture itself adds the camera, once, as the lambda is made. The mode is then read on
    // each frame, so the field of view follows however the mode was changed.
    OnEachFrame(eye, [&modes, &camera = eye.Add<Camera>()] {
        camera.fieldOfView = modes.CurrentMode() == CameraMode::FisheyeFollow ? FisheyeFieldOfView : FieldOfView;
    });
    return modes;
}

void PutBackOnTrack(const Ref<Transform>& car) {
    // The reset button can be pressed before a car is ready, when the target is still empty.
    if (!car) return;
    const MapRoute& lap = DriftTrackData().Route("Lap");
    // The position becomes a distance along the lap, and that becomes a pose again. The car thus
    // returns to the route near where it left it, facing along the lap, and not to the spawn.
    car->SetPose(lap.PoseAt(lap.MetresTo(car->Position())));
    Rigidbody& body = *car->object().Get<Rigidbody>();
    // Without clearing both velocities the car would carry its old speed and spin into the new
    // pose.
    body.SetVelocity({});
    body.SetAngularVelocity({});
}

void AddSpeedometer(Object& safe, const CameraModeController& cameras) {
    const auto dial =
        kit::Plate(safe, "Speedometer", theme::Glass, theme::Radius).At(Align::Bottom, 0, theme::Margin).Size(200, 72);
    kit::Caption(dial, "Unit", "GARAGE_KMH").At(Align::Right, theme::Gap, -8).Width(56);
    const auto speed = kit::Number(dial, "Speed", "0", 48).At(Align::Right, 80).Width(104).Aligned(Align::Right);
    OnEachFrame(dial, [&cameras, speed] {
        // The dial keeps its first "0" until there is a car.
        if (!cameras.target) return;
        // The speed arrives in m/s, so 25 m/s shows as 90. The target must carry a
        // VehicleController.
        const float kmh = cameras.target->object().Get<VehicleController>()->VelocityMagnitude() * KmhPerMetrePerSecond;
        speed->SetText(std::to_string(RoundToInt(kmh)));
    });
}

}  // namespace

void BuildGameScene(Scene& scene) {
    EnsureServices(scene, SceneNames::Game);
    AddDriftTrack(scene);
    auto& game = scene.Add("Game").Add<GameSceneManager>();
    game.spawnPoint = scene.Add("Spawn").transform();
    game.spawnPoint->SetPose(DriftTrackData().spawn);
    auto& cameras = AddCameras(scene.Add("Camera Rig"), DriftTrackData().spawn);

    const auto safe = kit::Safe(kit::Canvas(scene.Add("HUD")));
    AddDrivingControls(safe);
    AddSpeedometer(safe, cameras);
    kit::Button(safe, "Garage", "GARAGE_RETURN", kit::Style::Ghost, "home")
        .At(Align::TopLeft, theme::Margin, theme::Margin)
        .OnClick(&game, [] { SceneLoadManager::Instance->GoToGarage(); });
    const auto tools = kit::Row(safe, "Tools").At(Align::TopRight, theme::Margin, theme::Margin).FitWidth();
    // The controller is captured by reference and its target read on each press. A copy of the
    // target taken now would stay empty.
    kit::IconButton(tools, "Reset", "replay", kit::Style::Ghost).OnClick(&game, [&cameras] {
        PutBackOnTrack(cameras.target);
    });
    // Set here and not in AddCameras, because the HUD is built after the rig that its other parts
    // refer to.
    cameras.modeButton = kit::IconButton(tools, "View", "videocam", kit::Style::Ghost);
}

}  // namespace content
