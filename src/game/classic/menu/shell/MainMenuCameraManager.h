// The menu's orbiting camera: the player turns and zooms it, and the screens send it gliding to named poses.
#pragma once

#include "engine/core/Component.h"
#include "game/vehicle/MenuLinks.h"
#include "game/vehicle/cameras/CameraPose.h"

class CarDatas;

// Angles are compared as the transform reports them, so every pose and limit must lie within 0..360.
class MainMenuCameraManager : public engine::Component, public MenuCameraEvents {
public:
    using CameraChange = ::CameraChange;

    // Among a car's poses; those between are indexed by part type.
    static constexpr int WholeCarPose = 0, FrontWheelPose = 8;

    static inline engine::Ref<MainMenuCameraManager> Instance;

    engine::Ref<engine::Camera> currentCamera;   // by default the main one
    engine::Ref<engine::Transform> orbitalPose;  // the pivot on which the camera hangs
    engine::Ref<engine::Transform> warehouseCameraPos;
    CameraPose* MenuPose = nullptr;
    bool InverseY = false;
    float cameraSpeed = 600;                     // degrees a second for each screen of drag
    engine::Vec2 yLimit{1, 45}, zLimit{1, 359};  // degrees of pitch and of yaw
    float zoomSpeed = 0.03f;
    float zoomOffset = 0, zoomFov = 0;  // m and degrees added at full zoom
    // Where a drag may begin, as shares of the screen.
    engine::Vec2 cameraMovePoseX{0, 1}, cameraMovePoseY{0, 1};
    float rotSmooth = 6, posSmooth = 6, zoomSmooth = 6;  // of the remaining way, a second
    // Below this aspect the view widens to show as much across as at it, and at 4:3 by this much more, since the
    // screens' side panels take a larger share of a narrow screen and the car must stay in sight between them.
    float wideAspect = 16.0f / 9, narrowWidening = 1.3f;

    int currentCameraIndex = 0;             // unused
    float currentZoom = 0, zoomTarget = 0;  // 0..1
    engine::Vec3 rotTarget, posTarget;
    engine::Ref<engine::Object> carObj;
    engine::Ref<CarDatas> cameraPose;
    bool mouseStartIsUI = false;  // a drag is going on
    bool freeCameraLock = false;  // the pose forbids dragging
    bool hideUILock = false;      // presses and releases are ignored

    void SetCameraPoseMenu(int index);
    // Nothing happens before a car has been announced.
    void SetCameraPoseCar(int index);
    void SetCameraPoseCarFast(int index);
    // Jumps there and glides back, since the targets stay.
    void SetWarehouseCamera(bool active) const;
    void SetZoom(float zoom) const;
    void ChangeCamera();
    bool IsUI() const;
    bool SafeZone(engine::Vec2 mousePose) const;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void OnReadyCar(engine::Object& car);
    void GlideTo(const CameraPose::CameraPosition& pose);
    void SetDragging(bool dragging);
    void WatchPresses();
    void Drag();
    float ZoomStep() const;
    float FitToScreen(float fieldOfView) const;
    void Glide();
    void GlideWidening();

    // The last car's, for the screens that pose the camera after they have removed it.
    std::vector<CameraPose::CameraPosition> carPoses;
    engine::Vec2 lastMousePos;  // where the press began
    float inverseMutipler = -1;
    float fovFlag = 0;  // the camera's, at zoom 0
    // How far the view has gone towards the narrow screen's widening, 0..1. At home nothing stands beside the car, so
    // there it widens only so far that the car takes about the share of the width that it takes at 16:9.
    static constexpr float HomeWidening = 0.35f;
    float widened = 1;
    bool widenedSet = false;
    engine::Vec3 zoomOffsetFlag;
};
