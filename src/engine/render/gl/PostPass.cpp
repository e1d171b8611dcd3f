#include "engine/render/gl/PostPass.h"

namespace engine::gl {
namespace {

constexpr float BlurHeight = 180;  // pixels
constexpr float BlurReaches[] = {0.15f, 0.35f, 0.65f, 1};
constexpr float BloomRadius = 0.018f;
constexpr float BloomThreshold = 0.78f;

}  // namespace

const RenderTarget& PostPass::Blurred(const RenderTarget& scene, float radius, float threshold) {
    const float aspect = scene.Size().Aspect();
    const RenderTarget* source = &scene;
    for (const float reach : BlurReaches) {
        RenderTarget& target = blurs[source == &blurs[0]];
        target.Begin(PixelSize::Of({BlurHeight * aspect, BlurHeight}));
        source->Bind(BaseUnit);
        const Vec4 values[] = {{reach * radius / aspect, reach * radius, source == &scene ? threshold : 0}};
        device.programs.Use(Program::Blur, 0, values);
        device.DrawScreenTriangle();
        source = &target;
    }
    return *source;
}

void PostPass::Draw(const RenderTarget& scene, const PostProfile& profile, const std::function<void()>& beginScreen) {
    device.SetState(DrawState::Flat());
    const bool outOfFocus = profile.depthOfField && profile.depthOfField->active;
    const bool blooms = profile.bloom > 0 && !outOfFocus;
    if (blooms) Blurred(scene, BloomRadius, BloomThreshold).Bind(PatternUnit);
    (outOfFocus ? Blurred(scene, profile.depthOfField->radius, 0) : scene).Bind(BaseUnit);

    beginScreen();
    const Vec2 size = scene.Size().ToVector();
    const Vec4 values[] = {{1 / size.x, 1 / size.y},
                           {profile.vignette, profile.saturation, profile.contrast, profile.bloom}};
    const unsigned features = FeatureIf(profile.smoothEdges && !outOfFocus, SmoothEdges) | FeatureIf(blooms, Bloom);
    device.programs.Use(Program::Present, features, values);
    device.DrawScreenTriangle();
}

}  // namespace engine::gl
