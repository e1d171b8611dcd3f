// A street light. Its lit parts show at night, and some of them only while the player's triggers are inside its own.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class Camera;
class Light;
class Renderer;
}  // namespace engine

namespace Dorvu {

class LightTriggerer : public engine::Component {
public:
    struct ColorData {
        std::string name;
        engine::Color lightColor, bulbColor, flareColor, beamColor, decalColor, vehicleDecalColor;
    };

    static constexpr float UPDATE_SPEED = 2;  // s

    bool alwaysOn = false;
    bool allowCloseByLights = false;
    std::string selectedColor = "Orange";  // without such a set, the first counts
    std::vector<ColorData> colors;
    // Any of the parts may be missing.
    engine::Ref<engine::Object> container, showWhenClose, showWhenFar;
    engine::Ref<engine::Light> pointLight;
    engine::Ref<engine::Renderer> bulb, flare, beam, decal, vehicleDecal;
    engine::Ref<engine::Camera> mainCamera;            // found on first use
    bool dynamicLights = true, postProcessing = true;  // as the preferences said when it was made

    // Reads the preferences and applies the colours.
    void Initialize();
    // Shows at the next check.
    void EnableLight(bool enable) { alwaysOn = enable; }

    void OnCreate() override { Initialize(); }
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void ApplyColors(const ColorData& set);
    void Remember(engine::Collider& other);
    void ForceCloseLights(bool enable);
    void ForceFarLights(bool enable);

    float updateTime = 0;
    engine::Ref<engine::Collider> activateTriggerCollider, activateTriggersLongCollider;
};

}  // namespace Dorvu
