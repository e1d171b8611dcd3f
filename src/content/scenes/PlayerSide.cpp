/*
 * Adds what the player drives, sees and walks with: a car loader at the spawn pose, three car
 * cameras, a walker with a camera in his head, and the manager that is given the walker. Each of
 * the four camera objects carries the main tag and an AudioListener, so they are set up to be
 * active one at a time. At the start that is the chase camera, while the other two and the walker
 * are switched off. The cameras are returned so that the settings can reach them.
 */
#include "content/scenes/PlayerSide.h"

#include "content/kit/SoundKit.h"
#include "content/kit/screen/Theme.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/missions/hud/MiniMapObj.h"
#include "game/vehicle/VehicleLayers.h"
#include "game/vehicle/cameras/AllCamera.h"
#include "game/vehicle/cameras/CameraManager.h"
#include "game/vehicle/loading/SceneCarLoader.h"
#include "game/vehicle/walking/FPSController.h"
#include "game/vehicle/walking/GameModeManager.h"

using namespace engine;

namespace content {
namespace {

// The layers that the car cameras collide with. Geometry that should stop a camera has to be on
// one of these.
constexpr LayerMask Walls = LayerBit(0) | LayerBit(9) | LayerBit(10);
constexpr float CloseClip = 0.12f;  // m, for the views from the player's own eyes
constexpr float EyeHeight = 1.65f;  // m

// Shared by the car cameras and the walker's head, so whichever object is active serves as both
// main camera and ears.
Camera& AddEyesAndEars(Object& object) {
    object.SetTag(Camera::MainTag);
    object.Add<AudioListener>();
    return object.Add<Camera>();
}

// It looks along the way travelled, so a slide shows the car's flank while the road ahead stays in the middle.
AllCamera& AddChaseCamera(CameraManager& manager, std::string name, Vec3 offset, float aimHeight) {
    Object& object = manager.object().AddChild(std::move(name), offset);
    // The list is still empty for the first camera only, so that one starts active and later ones
    // start switched off. This has to come before the push_back below, or all three would be off.
    // The order of calls in AddCameras therefore picks the starting view.
    object.SetActive(manager.virtualCamera.empty());
    AddEyesAndEars(object);
    auto& chase = object.Add<AllCamera>();
    manager.virtualCamera.push_back(chase);

    chase.transOffset = offset;
    chase.aimNaturelPos = aimHeight;
    chase.velosityBaseTarget = true;
    chase.targetRotateSmooth = 4.5f;
    chase.driftAngleToX = 0.3f;
    chase.driftSmoothTime = 3;

    chase.fovNaturel = 50;
    chase.speedFovMinMax = {0, 10};
    chase.driftFovMinMax = {0, 8};
    chase.accFovMinMax = {0, 20};
    chase.accSmoothTime = 2.5f;
    chase.speedSmoothTime = 0.6f;
    chase.maxOffset = {0, 0, 2.5f};
    // Closing in makes up for the wider view, so the car stays large at speed.
    chase.maxOffsetSpeed = {0, 0.1f, -0.45f};
    chase.aimMinMax = {0, 0.4f};
    chase.suspensionTravelMultipler = 0.25f;
    chase.SpeedShakeMultiplier = 5;
    chase.DriftShakeMultiplier = 1.5f;
    chase.mouseSensitivity = 700;
    chase.collisionLayerMask = Walls;
    chase.collisionUpwardShift = 1.2f;
    chase.trailerUpwardOffset = 1.4f;
    return chase;
}

void AddCameras(Object& root) {
    auto& manager = root.Add<CameraManager>();
    AddChaseCamera(manager, "Chase Camera", {0, 1.95f, -6.3f}, 1.15f);
    AddChaseCamera(manager, "Far Camera", {0, 3.9f, -9.5f}, 1.4f);
    // The inside view begins with the chase settings and then overrides some of them: it has no
    // collision, a field of view of 48 instead of 50 degrees, and a closer near plane.
    AllCamera& inside = AddChaseCamera(manager, "Inside Camera", {0, 2, -5}, 1);
    inside.carCamera = true;
    inside.isActiveCollision = false;
    inside.fovNaturel = 48;
    // The camera is the one that AddEyesAndEars put on the same object. A near plane farther out
    // would cut away the parts of the car closest to the eye.
    inside.Get<Camera>()->nearClip = CloseClip;
}

Object& BuildWalker(Object& root) {
    // Switched off before the components go on, so the walker does not run half wired and his
    // camera and listener do not compete with those of the chase camera.
    root.SetActive(false);
    root.SetTag(vehicle_layers::PlayerTag);
    root.SetLayer(vehicle_layers::Player);
    // The head is a child at eye height, and FPSController gets its transform as cameraTransform,
    // so the view can move apart from the body that carries the CharacterController.
    Object& head = root.AddChild("Head", Vec3::Up * EyeHeight);
    AddEyesAndEars(head).nearClip = CloseClip;

    auto& steps = root.Add<AudioSource>();
    steps.loop = true;
    steps.volume = 0.5f;
    steps.group = AudioMixer::Group("Other");

    auto& walker = root.Add<FPSController>();
    walker.controller = root.Add<CharacterController>();
    walker.cameraTransform = head.transform();
    walker.interactionLayer = DefaultQueryLayers;
    walker.interactionDistance = 4;
    walker.lookSensitivity = 80;
    walker.bobAmplitude = 0.035f;
    walker.footstepAudioSource = steps;
    walker.footstepClip = kit::Sound("footsteps");

    auto& mark = root.Add<MiniMapObj>();
    mark.mapImage = Sprite::Find("icon/navigation");
    mark.imageColor = kit::theme::Info;
    mark.isMine = mark.rotateObj = true;
    return root;
}

}  // namespace

std::vector<Ref<Camera>> AddPlayerSide(Scene& scene, const Pose& spawn) {
    auto& loader = scene.Add("Car Loader").Add<SceneCarLoader>();
    loader.allCarData = &Assets::Require<AllCarData>(AllCarData::Path);
    loader.carLoadType = CarLoadType::OFFLINE;
    loader.transform().SetPose(spawn);

    Object& cameras = scene.Add("Cameras");
    // The cameras' offsets are relative to this object, so the chase camera starts 6.3 m behind
    // the spawn point and 1.95 m above it, whichever way the spawn faces.
    cameras.transform().SetPose(spawn);
    AddCameras(cameras);
    Object& walker = BuildWalker(scene.Add("Walker"));
    scene.Add("Game Mode").Add<GameModeManager>().fpsControllerObj = walker;

    // Two of the three car cameras and the walker are inactive at this point. Without
    // Inactive::Include the search would miss them, and the settings would not reach their
    // cameras.
    auto all = cameras.GetAllInChildren<Camera>(Inactive::Include);
    all.push_back(walker.GetInChildren<Camera>(Inactive::Include));
    return all;
}

}  // namespace content
