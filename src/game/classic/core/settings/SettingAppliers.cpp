/*
 * Carries single fields of the settings record over to cameras, a light and the steering controls.
 * The components subscribe to SettingManager's event and do their work in the handler, so nothing
 * here changes until a record is raised. Setting values serve as table indexes and are
 * range-checked first.
 */
#include "game/classic/core/settings/SettingAppliers.h"

#include "engine/core/Lists.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/classic/core/settings/SettingManager.h"
#include "packages/vehicle_physics/ScreenInputProvider.h"

using namespace engine;
using vehicle_physics::SteeringInputType;

namespace {

// Each by its setting's value.
constexpr std::array DistanceShares{0.45f, 0.65f, 0.8f};
constexpr std::array Shadows{LightShadows::Hard, LightShadows::Hard, LightShadows::Soft, LightShadows::Soft};
// Same order as SettingData::ControlType, whose value is the index.
constexpr std::array SteeringTypes{SteeringInputType::Arrows, SteeringInputType::Wheel, SteeringInputType::Tilt};

}  // namespace

void SettingCamera::OnCreate() {
    SettingManager::onChangeSettingData.Subscribe(this,
                                                  [this](const auto& data) { SetDistance(data->renderDistance); });
}

// With a base of 1200, setting 2 gives 1200 * 0.8 = 960. Setting 3 lies past the table and so
// takes the full 1200, as does any other value outside it.
void SettingCamera::SetDistance(int renderDistance) const {
    const float share = InRange(DistanceShares, renderDistance) ? DistanceShares[renderDistance] : 1;
    for (const Ref<Camera>& camera : cameras) camera->farClip = std::trunc(baseDistance * share);
}

void SettingLight::OnCreate() {
    light = Get<Light>();
    SettingManager::onChangeSettingData.Subscribe(this, [this](const auto& data) {
        if (InRange(Shadows, data->shadowQuality)) light->shadows = Shadows[data->shadowQuality];
    });
}

void ControlSettingManager::OnEnable() {
    SettingManager::onChangeSettingData.Subscribe(this, [this](const SettingManager::SharedData& data) {
        // A missing record or an unknown control type leaves the present steering as it is.
        if (!data || !InRange(SteeringTypes, static_cast<int>(data->controlType))) return;
        SteeringInputType type = SteeringTypes[static_cast<int>(data->controlType)];
        // Tilting a device that cannot feel it would leave the car with no steering on screen.
        if (type == SteeringInputType::Tilt && !Input::HasTilt()) type = SteeringInputType::Arrows;
        // For tilt both objects are hidden, as the device itself steers.
        arrow->SetActive(type == SteeringInputType::Arrows);
        steering->SetActive(type == SteeringInputType::Wheel);
        inputProvider->steeringType = type;
    });
}

void ControlSettingManager::OnDisable() {
    SettingManager::onChangeSettingData.Unsubscribe(this);
}
