/*
 * Moves a pivot and the camera on it towards target values that the screens, the drag and the zoom
 * input set. Each frame OnUpdate reads the input, eases the pivot and the zoom towards their
 * targets, and then applies the zoom to the camera. OnStart has to record the camera's own field
 * of view and position before that, since SetZoom works from them. Car poses are available once
 * OnReadyCar has copied them from the announced car.
 */
#include "game/classic/menu/shell/MainMenuCameraManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointer.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/classic/menu/shell/MenuUIManager.h"
#include "game/vehicle/loading/CarDatas.h"
#include "game/vehicle/loading/SceneCarLoader.h"

using namespace engine;

void MainMenuCameraManager::OnCreate() {
    Instance = this;
    SceneCarLoader::OnReadyCar.Subscribe(this, &MainMenuCameraManager::OnReadyCar);
}

void MainMenuCameraManager::OnStart() {
    ChangeCamera();
    // Read once, so changing InverseY later has no effect.
    inverseMutipler = InverseY ? 1 : -1;
    if (currentCamera) {
        fovFlag = currentCamera->fieldOfView;
        zoomOffsetFlag = currentCamera->transform().LocalPosition();
    }
    if (orbitalPose) {
        // The targets start at the pivot's present pose, or the first frames would glide towards
        // zero.
        posTarget = orbitalPose->LocalPosition();
        rotTarget = orbitalPose->LocalEuler();
    }
    zoomTarget = currentZoom;
}

void MainMenuCameraManager::OnReadyCar(Object& car) {
    carObj = car;
    cameraPose = car.Get<CarDatas>();
    // Cleared before the test, so a car without poses does not inherit those of the one before.
    carPoses.clear();
    if (!cameraPose || !cameraPose->cameraPose) return;
    for (int i = 0; i < Count(cameraPose->cameraPose->cameraPosition); ++i) {
        carPoses.push_back(cameraPose->GetcameraPosition(i));
    }
}

void MainMenuCameraManager::GlideTo(const CameraPose::CameraPosition& pose) {
    posTarget = pose.positon;
    rotTarget = pose.direction;
    zoomTarget = pose.currentZoom;
    // The yaw limits and the drag lock apply at once, while the position, angles and zoom are only
    // targets.
    zLimit = pose.zLimit;
    freeCameraLock = pose.freeCameraLock;
}

void MainMenuCameraManager::SetCameraPoseMenu(int index) {
    if (MenuPose) GlideTo(MenuPose->GetcameraPosition(index));
}

void MainMenuCameraManager::SetCameraPoseCar(int index) {
    if (InRange(carPoses, index)) GlideTo(carPoses[index]);
}

void MainMenuCameraManager::SetCameraPoseCarFast(int index) {
    if (!InRange(carPoses, index)) return;
    GlideTo(carPoses[index]);
    // The current values are set along with the targets, which leaves Glide nothing to do.
    currentZoom = zoomTarget;
    if (!orbitalPose) return;
    orbitalPose->SetLocalEuler(rotTarget);
    orbitalPose->SetLocalPosition(posTarget);
}

void MainMenuCameraManager::SetWarehouseCamera(bool active) const {
    if (active && orbitalPose) orbitalPose->SetPose(warehouseCameraPos->WorldPose());
}

void MainMenuCameraManager::SetZoom(float zoom) const {
    if (!currentCamera) return;
    currentCamera->fieldOfView = FitToScreen(fovFlag + zoomFov * zoom);
    currentCamera->transform().SetLocalPosition(zoomOffsetFlag + Vec3::Forward * (zoomOffset * zoom));
}

// The visible extent grows with the tangent of half the angle, so the tangent is scaled and not
// the angle. With the default settings at 4:3, the factor is 1.333 * 1.3 = 1.733 when fully
// widened, and 40 degrees become about 64.5. At the home screen's 0.35 the factor is 1.257 and the
// result about 49.2.
float MainMenuCameraManager::FitToScreen(float fieldOfView) const {
    constexpr float NarrowAspect = 4.0f / 3;
    const Vec2 screen = Screen::Size();
    const float aspect = screen.x / std::max(screen.y, 1.0f);
    if (aspect >= wideAspect) return fieldOfView;
    const float widening = Lerp(1, narrowWidening, InverseLerp(wideAspect, NarrowAspect, aspect));
    const float across = Lerp(1, wideAspect / aspect * widening, widened);
    return 2 * RadToDeg * std::atan(std::tan(fieldOfView * DegToRad / 2) * across);
}

void MainMenuCameraManager::GlideWidening() {
    const Ref<MenuUIManager>& menu = MenuUIManager::Instance;
    const float wanted = menu && menu->basePanel && menu->basePanel->Active() ? HomeWidening : 1;
    // The first call takes the wanted value directly, so the view does not open with a glide.
    widened = widenedSet ? Lerp(widened, wanted, zoomSmooth * Time::Delta()) : wanted;
    widenedSet = true;
}

void MainMenuCameraManager::ChangeCamera() {
    if (!currentCamera) currentCamera = Camera::Main();
    if (currentCamera) OnCameraChange.Raise(currentCamera);
}

bool MainMenuCameraManager::IsUI() const {
    return ui::IsPointerOverUi();
}

bool MainMenuCameraManager::SafeZone(Vec2 mousePose) const {
    // Both bounds are exclusive: with a range of 0.2 to 0.8 on a screen 1000 wide, 500 lies inside
    // and 200 does not.
    const auto within = [](float share, Vec2 range) { return range.x < share && share < range.y; };
    return within(mousePose.x / Screen::Size().x, cameraMovePoseX) &&
           within(mousePose.y / Screen::Size().y, cameraMovePoseY);
}

void MainMenuCameraManager::OnUpdate() {
    // Presses come before the drag, so that in the frame where a drag begins Drag already records
    // its starting point.
    if (!hideUILock) WatchPresses();
    if (mouseStartIsUI && orbitalPose) Drag();
    zoomTarget = Clamp01(zoomTarget + ZoomStep());
    if (orbitalPose) Glide();
    GlideWidening();
    SetZoom(currentZoom);
}

void MainMenuCameraManager::SetDragging(bool dragging) {
    mouseStartIsUI = dragging;
    if (MenuUIManager::Instance) MenuUIManager::Instance->AllUIHide(dragging);
}

void MainMenuCameraManager::WatchPresses() {
    if (Input::IsPointerDown() && !IsUI() && !freeCameraLock && SafeZone(Input::PointerPosition())) SetDragging(true);
    if (Input::IsPointerUp() && !IsUI()) SetDragging(false);
}

// Like a stick: the camera goes on turning while the finger rests away from where it came down.
void MainMenuCameraManager::Drag() {
    if (Input::IsPointerDown()) lastMousePos = Input::PointerPosition();
    // With hideUILock set during a drag the release goes unnoticed; the pull is then zero and the
    // camera stands still.
    const Vec2 pull = Input::IsPointerHeld() ? Input::PointerPosition() - lastMousePos : Vec2{};
    const float step = cameraSpeed * Time::Delta();
    // The pull is a share of the screen: a quarter of its width at the default speed turns the
    // camera 150 degrees a second.
    const float pitch = Clamp(rotTarget.x + pull.y / Screen::Size().y * inverseMutipler * step, yLimit.x, yLimit.y);
    const float yaw = Clamp(rotTarget.y + pull.x / Screen::Size().x * step, zLimit.x, zLimit.y);
    orbitalPose->SetLocalEuler({pitch, yaw, 0});
    // Read back so that the target is in the form the transform reports, which the next clamp and
    // Glide work with.
    rotTarget = orbitalPose->LocalEuler();
}

float MainMenuCameraManager::ZoomStep() const {
    constexpr float PixelsPerNotch = 500;
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() != 2) return zoomSpeed * Input::Wheel() * Time::Delta() * PixelsPerNotch;
    const Touch &a = touches[0], &b = touches[1];
    // The distance between the fingers now less that of the frame before: from 280 to 300 pixels
    // gives 20. At 60 frames a second and the default speed this adds 0.01 to the zoom, and a
    // wheel reading of 1 adds 0.25.
    const float spread = Distance(a.position, b.position) - Distance(a.position - a.delta, b.position - b.delta);
    return spread * Time::Delta() * zoomSpeed;
}

void MainMenuCameraManager::Glide() {
    const float dt = Time::Delta();
    const Vec3 angles = orbitalPose->LocalEuler();
    // Each frame covers a share of the remaining way, 0.1 at 60 frames a second with the default
    // 6. The angles are blended as plain numbers, so going from 350 to 10 turns back through 180
    // and not across 0.
    orbitalPose->SetLocalEuler(Lerp(angles, rotTarget, rotSmooth * dt));
    orbitalPose->SetLocalPosition(Lerp(orbitalPose->LocalPosition(), posTarget, posSmooth * dt));
    currentZoom = Lerp(currentZoom, zoomTarget, zoomSmooth * dt);
}
