/*
 * Stretches a beam and lifts and scales an icon by one height, the camera's distance from the
 * marker times distanceMultiplier. OnCreate records the beam's authored scale and each due
 * OnUpdate adds the height to that record, so the growth never accumulates. Without a camera the
 * beam and icon stay as they were.
 */
#include "game/world-builder/Scripts/MarkerController.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world-builder/Scripts/Throttle.h"

using namespace engine;

namespace Dorvu {

void MarkerController::OnCreate() {
    cam = Camera::Main();
    if (spriteRenderer) spriteRenderer->sprite = sprite;
    if (cylinder) cylinderScale = cylinder->LocalScale();
}

void MarkerController::OnUpdate() {
    if (!IsDue(updateTime, UPDATE_SPEED)) return;
    // Each chase camera is a camera of its own, so the one in use may have changed since.
    if (!cam || !cam->IsActiveAndEnabled()) cam = Camera::Main();
    if (!cam) return;

    const Vec3 eye = cam->transform().Position();
    distanceBetweenPlayer = Distance(eye, transform().Position()) * distanceMultiplier;
    const float height = distanceBetweenPlayer;
    if (cylinder) {
        cylinder->SetLocalScale(cylinderScale + Vec3::Up * height);
        cylinder->object().SetActive(height > distanceMultiplier * cylinderMinimumDistance);
    }
    if (!spriteRenderer || !sprite) return;
    Transform& icon = spriteRenderer->transform();
    const float scale = height * spriteSizeMultiplier;
    icon.SetLocalScale(Vec3::One * scale);
    // With a height of 100 and a sprite 2 units tall, scale is 2.5 and the icon sits at 100 + 1 +
    // 5 = 106.
    icon.SetLocalPosition(Vec3::Up * (height + 1 + scale * sprite->Size().y / sprite->pixelsPerUnit));
    icon.LookAt(eye);
}

}  // namespace Dorvu
