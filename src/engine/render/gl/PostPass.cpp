/*
 * Turns a finished scene picture into a list of closures that, run in order, blur it if the
 * profile asks for that and then compose it on the screen. The blur passes swap between two small
 * targets, each reading what the one before it drew. Sizes and profile values are copied when the
 * list is made, but targets are held by pointer, so the scene and this object must outlive the
 * list.
 */
#include "engine/render/gl/PostPass.h"

#include <array>

namespace engine::gl {
namespace {

constexpr float BlurHeight = 180;  // pixels
constexpr float BlurReaches[] = {0.15f, 0.35f, 0.65f, 1};
constexpr float BloomRadius = 0.018f;
constexpr float BloomThreshold = 0.78f;
// The final pass finds the scene a second time here, through the nearest filter; it reads no occlusion.
constexpr TextureUnit TexelUnit = OcclusionUnit;

}  // namespace

PostPass::PostPass(Device& device) : device(device) {
    glSamplerParameteri(nearest, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(nearest, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(nearest, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(nearest, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

const RenderTarget* PostPass::AddBlurs(std::vector<Action>& passes, const RenderTarget& scene, float radius,
                                       float threshold) {
    const float aspect = scene.Size().Aspect();
    const RenderTarget* source = &scene;
    for (const float reach : BlurReaches) {
        // The comparison is 0 for the scene and for blurs[1], and 1 for blurs[0], so the targets
        // run 0, 1, 0, 1 and no pass samples the texture it draws into.
        RenderTarget* target = &blurs[source == &blurs[0]];
        // Later passes read a picture that is already cut, so their threshold is 0. Dividing by
        // the aspect makes the reach equal in pixels both ways: a radius of 0.018 ends at 0.018 *
        // 180 = 3.24 pixels.
        const Vec4 values{reach * radius / aspect, reach * radius, source == &scene ? threshold : 0};
        passes.push_back([this, source, target, aspect, values] {
            device.SetState(DrawState::Flat());
            target->Begin(PixelSize::Of({BlurHeight * aspect, BlurHeight}));
            source->Bind(BaseUnit);
            device.programs.Use(Program::Blur, 0, {&values, 1});
            device.DrawScreenTriangle();
        });
        source = target;
    }
    return source;
}

void PostPass::Draw(const RenderTarget& scene, const PostProfile& profile, const std::function<void()>& beginScreen) {
    for (const Action& pass : Passes(scene, profile, beginScreen)) pass();
}

std::vector<Action> PostPass::Passes(const RenderTarget& scene, const PostProfile& profile, Action beginScreen) {
    std::vector<Action> passes;
    const bool outOfFocus = profile.depthOfField && profile.depthOfField->active;
    // Bloom and defocus would overwrite each other's result in the two shared blur targets, so
    // defocus rules bloom out.
    const bool blooms = profile.bloom > 0 && !outOfFocus;
    const RenderTarget* bloom = blooms ? AddBlurs(passes, scene, BloomRadius, BloomThreshold) : nullptr;
    const RenderTarget* base = outOfFocus ? AddBlurs(passes, scene, profile.depthOfField->radius, 0) : &scene;

    const Vec2 size = scene.Size().ToVector();
    const std::array<Vec4, 2> values{Vec4{1 / size.x, 1 / size.y},
                                     Vec4{profile.vignette, profile.saturation, profile.contrast, profile.bloom}};
    const unsigned features = FeatureIf(profile.smoothEdges && !outOfFocus, SmoothEdges) | FeatureIf(blooms, Bloom);
    passes.push_back([this, bloom, base, values, features, beginScreen = std::move(beginScreen)] {
        device.SetState(DrawState::Flat());
        if (bloom) bloom->Bind(PatternUnit);
        base->Bind(TexelUnit);
        // A sampler overrides the texture's own filters on this unit alone, so the same texture is
        // still filtered linearly through BaseUnit.
        glBindSampler(TexelUnit, nearest);
        base->Bind(BaseUnit);
        beginScreen();
        device.programs.Use(Program::Present, features, values);
        device.DrawScreenTriangle();
        // The unit's own textures are read through their own filters again.
        glBindSampler(TexelUnit, 0);
    });
    return passes;
}

}  // namespace engine::gl
