/*
 * Chooses among the enabled cameras and converts between world places and pixels. WorldToScreen
 * scales what WorldToViewport gives, and ScreenToRay goes the other way. Sizes come from
 * PixelSize, so a camera with a target works in the texture's pixels.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/App.h"

namespace engine {

Ref<Camera> Camera::Main() {
    for (Camera* camera : Active()) {
        if (camera->HasTag(MainTag)) return camera;
    }
    const std::vector<Camera*> cameras = OnScreen();
    return cameras.empty() ? nullptr : cameras.back();
}

std::vector<Camera*> Camera::OnScreen() {
    // A copy, since sorting Active itself would lose the order of enabling, which settles equal
    // depths.
    std::vector<Camera*> cameras = Active();
    std::erase_if(cameras, [](const Camera* camera) { return camera->target != nullptr; });
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Vec2 Camera::PixelSize() const {
    return target ? Vec2{static_cast<float>(target->Width()), static_cast<float>(target->Height())} : Screen::Size();
}

Viewpoint Camera::View() const {
    const Vec2 size = PixelSize();
    // A height below 1 counts as 1, so that the aspect stays finite.
    return {transform().WorldPose(), *this, size.x / std::max(size.y, 1.0f)};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Viewpoint view = View();
    const Vec3 local = view.pose.rotation.Inverse() * (point - view.pose.position);
    // Keeps the divisions below from meeting zero. A negative distance stays, so a perspective
    // camera mirrors a point behind it, and only the sign of z tells it apart.
    const float distance = std::abs(local.z) > TinyLength ? local.z : TinyLength;
    const Vec2 half = view.HalfSize() * (orthographic ? 1 : distance);
    return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec2 size = PixelSize();
    return Scale(WorldToViewport(point), {size.x, size.y, 1});
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
    const Viewpoint view = View();
    const Vec2 size = PixelSize();
    const Vec2 offset = Scale(Vec2{2 * pixel.x / size.x - 1, 2 * pixel.y / size.y - 1}, view.HalfSize());
    const Quat rotation = view.pose.rotation;
    // Orthographic rays run parallel from the camera's plane; the others fan out from its
    // position.
    if (orthographic) return {view.pose.position + rotation * Vec3{offset.x, offset.y, 0}, rotation * Vec3::Forward};
    return {view.pose.position, rotation * Vec3{offset.x, offset.y, 1}.Normalized()};
}

}  // namespace engine
