// Brings the scene's picture to the screen, through a post-processing profile.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/render/PostProcess.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/RenderTarget.h"

namespace engine::gl {

class PostPass {
public:
    explicit PostPass(Device& device);

    // `beginScreen` makes the screen what is drawn into.
    void Draw(const RenderTarget& scene, const PostProfile& profile, const std::function<void()>& beginScreen);
    // The same, as passes to draw one after another, with other drawing between them but none in `scene` nor in
    // another's passes.
    std::vector<Action> Passes(const RenderTarget& scene, const PostProfile& profile, Action beginScreen);

private:
    // Adds the passes that make a small, soft copy of what is brighter than the threshold, and gives where it will
    // be. The radius is a share of the height.
    const RenderTarget* AddBlurs(std::vector<Action>& passes, const RenderTarget& scene, float radius, float threshold);

    Device& device;
    GlName nearest{GlName::Kind::Sampler};  // reads the scene texel by texel where smoothing its edges
    RenderTarget blurs[2] = {RenderTarget(RenderTarget::Depth::Without), RenderTarget(RenderTarget::Depth::Without)};
};

}  // namespace engine::gl
