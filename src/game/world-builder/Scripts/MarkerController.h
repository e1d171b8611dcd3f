// Marks a place from afar: a beam and an icon that both grow with the camera's distance.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Camera;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace Dorvu {

class MarkerController : public engine::Component {
public:
    static constexpr float UPDATE_SPEED = 0.03f;  // s

    engine::Ref<engine::Transform> cylinder, circle;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::shared_ptr<engine::Sprite> sprite;
    float distanceMultiplier = 0.25f;    // of the beam's height to the distance
    float cylinderMinimumDistance = 35;  // m, within which the beam is hidden
    float spriteSizeMultiplier = 0.025f;
    float distanceBetweenPlayer = 0;  // the camera's, times distanceMultiplier, at the last step

    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Vec3 cylinderScale;
    engine::Ref<engine::Camera> cam;
    float updateTime = 0;
};

}  // namespace Dorvu
