// The components that take their share of the settings whenever those are applied.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Camera;
class Light;
}  // namespace engine
namespace vehicle_physics {
class ScreenInputProvider;
}

// How far the cameras see.
class SettingCamera : public engine::Component {
public:
    std::vector<engine::Ref<engine::Camera>> cameras;
    int baseDistance = 1200;  // m, at the highest setting

    void OnCreate() override;

private:
    void SetDistance(int renderDistance) const;
};

// Hard or soft shadows for the light on the same object.
class SettingLight : public engine::Component {
public:
    engine::Ref<engine::Light> light;

    void OnCreate() override;
};

// Shows the chosen steering control and makes the input follow it.
class ControlSettingManager : public engine::Component {
public:
    engine::Ref<engine::Object> arrow, steering;
    engine::Ref<vehicle_physics::ScreenInputProvider> inputProvider;

    void OnEnable() override;
    void OnDisable() override;
};
