/*
 * Renders a model by itself into a pixel buffer. Of only wraps the work in a painter for the
 * texture, which builds the model on a stage and passes it to Take. Take gathers the renderers,
 * places the camera, aims the light and captures, and that order matters: Framing measures the
 * gathered renderers, and the light turns with the camera's heading.
 */
#include "engine/render/Picture.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "engine/render/LodGroup.h"
#include "engine/render/SceneView.h"

namespace engine {
namespace {

// Smaller pictures are drawn at twice their size and halved, for smooth edges.
constexpr int LargestSupersampled = 1024;

// Asks each child for its own active flag, not for that of its parents, since a model from Of
// stands below an inactive stage. The flag of the object passed in is not looked at.
void CollectShown(const Object& object, LayerMask layers, std::vector<Renderer*>& shown) {
    // Comes before the renderers and the children are visited, so that the group has chosen by the
    // time IsHiddenByLod is asked.
    for (const Ref<LodGroup>& group : object.GetAll<LodGroup>()) group->Show(0);
    for (const Ref<Renderer>& renderer : object.GetAll<Renderer>()) {
        const bool wanted = renderer->IsEnabled() && !renderer->IsHiddenByLod() && (layers & LayerBit(object.Layer()));
        if (wanted && !renderer->WorldBounds().IsEmpty()) shown.push_back(renderer.Get());
    }
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf()) CollectShown(*child, layers, shown);
    }
}

// The nearest place with that heading from which every vertex is in view. Each side of the view is pushed in until it
// touches the model, and the camera stands where opposite sides meet.
Pose Framing(const SceneView& view, const PictureSettings& settings) {
    const Quat rotation = Quat::Euler(settings.viewEuler);
    // A margin of 0.05 leaves 0.9 of the half size, which is 0.05 of the whole picture free on
    // each side.
    const Vec2 half = view.viewpoint.HalfSize() * (1 - 2 * settings.margin);
    // An orthographic view does not widen with depth. With a slope of zero, low and high become
    // the plain extents of the model.
    const Vec2 slope = settings.lens.orthographic ? Vec2{} : half;
    Vec2 low{Infinity, Infinity}, high{-Infinity, -Infinity};
    float nearest = Infinity;
    for (Renderer* renderer : view.renderers) {
        if (renderer->shadowCasting == ShadowCasting::ShadowsOnly) continue;
        // Only the rotation is undone, so points are measured along the camera's axes from the
        // world's origin. The last line turns the found place back into the world.
        const Mat4 toView = Mat4::Compose({}, rotation.Inverse()) * renderer->MeshToWorld();
        for (const Vertex& vertex : renderer->CurrentMesh()->vertices) {
            const Vec3 point = toView.Point(vertex.position);
            low = Min(low, point.XY() + slope * point.z);
            high = Max(high, point.XY() - slope * point.z);
            nearest = std::min(nearest, point.z);
        }
    }
    if (nearest == Infinity) return {{}, rotation};
    const Vec2 middle = (low + high) * 0.5f;
    // Keeps the nearest vertex two near-clip distances away. The perspective step can only move
    // the camera further back.
    float z = nearest - 2 * settings.lens.nearClip;
    if (!settings.lens.orthographic)
        z = std::min({z, (low.x - high.x) / (2 * slope.x), (low.y - high.y) / (2 * slope.y)});
    return {rotation * Vec3{middle.x, middle.y, z}, rotation};
}

}  // namespace

Atmosphere PictureSettings::Studio() {
    Atmosphere studio = Atmosphere::Indoors();
    studio.zenith = Color::Hex(0xA9B4C8);
    studio.horizon = studio.sunGlow = Color::Hex(0x9A9CA4);
    studio.ground = Color::Hex(0x44464C);
    studio.ambientGround = Color::Hex(0x85827F);
    // Fog that begins at infinity never reaches the model.
    studio.fogStart = studio.fogEnd = Infinity;
    return studio;
}

TexturePtr Picture::Of(Builder model, const PictureSettings& settings) {
    // Holds its own copies of the builder and the settings, because it runs after Of has returned.
    const auto paint = [model = std::move(model), settings](PixelBuffer& pixels) {
        // Comes before the test for graphics, so that the early return leaves the plain
        // background.
        pixels.Fill(settings.background);
        if (!Graphics::IsRunning()) return;
        Object& stage = Object::Create("Picture");
        stage.SetActive(false);
        // The stage is still used below, so this counts on Destroy taking effect later.
        stage.Destroy();
        Object& root = stage.AddChild("Model");
        model(root);
        pixels = Take(root, settings);
    };
    return Texture::Generate(settings.width, settings.height, paint, Texture::Clamped);
}

PixelBuffer Picture::Take(Object& model, const PictureSettings& settings) {
    SceneView view{.viewpoint = {{}, settings.lens, static_cast<float>(settings.width) / settings.height},
                   .background = Background::SolidColor,
                   .backgroundColor = settings.background,
                   .atmosphere = settings.atmosphere,
                   .ambient = settings.atmosphere.SkyProbe()};
    CollectShown(model, settings.layers, view.renderers);
    view.viewpoint.pose = settings.camera ? *settings.camera : Framing(view, settings);
    view.shadowFocus.emplace();
    // Includes renderers that only cast shadows, which Framing leaves out.
    for (Renderer* renderer : view.renderers) view.shadowFocus->Include(renderer->WorldBounds());

    Light light;
    light.color = settings.lightColor;
    const float heading = view.viewpoint.pose.rotation.EulerAngles().y;
    // Only the camera's heading is added, not its pitch. A heading of 215 and a light at 35 make
    // 250.
    view.sun = SceneView::Sun::Of(light, Quat::Euler(settings.lightEuler + Vec3{0, heading, 0}));

    // A 256 by 256 picture is captured at 512 by 512, while one with a side above 1024 is captured
    // at its own size.
    const int scale = std::max(settings.width, settings.height) <= LargestSupersampled ? 2 : 1;
    PixelBuffer pixels = Graphics::Capture(view, settings.width * scale, settings.height * scale);
    if (scale > 1) pixels = pixels.Halved();
    // Comes after halving, as it is the final pixels whose hidden colours matter when the texture
    // is filtered.
    pixels.BleedEdges();
    return pixels;
}

}  // namespace engine
