#include "engine/render/SceneView.h"

#include <algorithm>

#include "engine/core/Prefetch.h"
#include "engine/render/LinearLight.h"
#include "engine/render/LodGroup.h"
#include "engine/render/QualitySettings.h"

namespace engine {
namespace {

// Whatever looks smaller than this, in radians, covers about two pixels and is not worth a draw.
constexpr float SmallestAngle = 0.004f;
constexpr float DimmestLight = 0.02f;
constexpr std::size_t ComponentsAhead = 16, PartsAhead = 8;

// What the cull reads of a component's object and mesh.
void PrefetchParts(const LodGroup& group) {
    Prefetch(group.object());
}

void PrefetchParts(const Renderer& renderer) {
    Prefetch(renderer.object());
    renderer.PrefetchMesh();
}

// The cull walks thousands of components, each with its object and mesh in their own places in memory, and waits less
// when it asks for the next few while it tests one: a component first, with the first fields of its kind, and the
// rest once the component is in.
template <class T, class Visit>
void Walk(const std::vector<T*>& components, Visit visit) {
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; i++) {
        if (i + ComponentsAhead < count) Prefetch(components[i + ComponentsAhead], sizeof(T) + CacheLine);
        if (i + PartsAhead < count) PrefetchParts(*components[i + PartsAhead]);
        visit(*components[i]);
    }
}

SceneView::Sun BrightestSun() {
    const Light* sun = nullptr;
    for (const Light* light : Light::Active()) {
        if (light->type == LightType::Directional && (!sun || light->intensity > sun->intensity)) sun = light;
    }
    return sun ? SceneView::Sun::Of(*sun, sun->transform().Rotation()) : SceneView::Sun{};
}

std::vector<SceneView::PointLight> StrongestPointLights(const Viewpoint& viewpoint) {
    const Frustum frustum(viewpoint.WorldToClip());
    std::vector<SceneView::PointLight> lights;
    for (const Light* light : Light::Active()) {
        if (light->type != LightType::Point || light->intensity < DimmestLight || light->range <= 0) continue;
        const Vec3 position = light->transform().Position();
        if (!frustum.Touches(Bounds::Around(position, Vec3::One * (2 * light->range)))) continue;
        lights.push_back({position, light->range, LinearLight(light->color) * light->intensity});
    }
    const auto weight = [&](const SceneView::PointLight& light) {
        return light.light.Length() /
               (1 + DistanceSquared(light.position, viewpoint.pose.position) / Square(light.range));
    };
    std::stable_sort(lights.begin(), lights.end(), [&](const auto& a, const auto& b) { return weight(a) > weight(b); });
    if (lights.size() > SceneView::MaxPointLights) lights.resize(SceneView::MaxPointLights);
    return lights;
}

bool IsWorthDrawing(Renderer& renderer, const Viewpoint& viewpoint) {
    const Bounds& bounds = renderer.WorldBounds();
    if (bounds.IsEmpty()) return false;
    if (viewpoint.lens.orthographic) return true;
    const float squared = DistanceSquared(bounds.ClosestPoint(viewpoint.pose.position), viewpoint.pose.position);
    return squared <= Square(renderer.drawDistance * QualitySettings::Current().lodBias) &&
           bounds.Size().LengthSquared() >= squared * Square(SmallestAngle);
}

}  // namespace

SceneView::Sun SceneView::Sun::Of(const Light& light, Quat rotation) {
    return {rotation, LinearLight(light.color) * light.intensity, light.shadows, light.shadowStrength};
}

SceneView SceneView::Of(const Camera& camera, float aspect) {
    SceneView view{{camera.transform().WorldPose(), camera, aspect}, camera.background, camera.backgroundColor};
    const Vec3 eye = view.viewpoint.pose.position;
    const Environment* environment = Environment::Latest();
    if (environment) view.atmosphere = environment->atmosphere;
    view.ambient = environment ? environment->AmbientAt(eye) : view.atmosphere.SkyProbe();
    view.sun = BrightestSun();
    view.pointLights = StrongestPointLights(view.viewpoint);

    Walk(LodGroup::Active(), [&](LodGroup& group) { group.Show(group.LevelFor(eye)); });
    Walk(Renderer::Active(), [&](Renderer& renderer) {
        if (renderer.IsHiddenByLod() || !(camera.layers & LayerBit(renderer.object().Layer()))) return;
        if (IsWorthDrawing(renderer, view.viewpoint)) view.renderers.push_back(&renderer);
    });
    return view;
}

}  // namespace engine
