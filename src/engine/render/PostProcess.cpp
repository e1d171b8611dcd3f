/*
 * Builds three presets, each call giving a new profile with its own depth of field, so that
 * changing one leaves the others alone.
 */
#include "engine/render/PostProcess.h"

namespace engine {
namespace {

std::shared_ptr<PostProfile> WithDepthOfField(PostProfile profile) {
    profile.depthOfField = std::make_shared<DepthOfField>();
    return std::make_shared<PostProfile>(std::move(profile));
}

}  // namespace

std::shared_ptr<PostProfile> PostProfile::Low() {
    return WithDepthOfField({.smoothEdges = false, .vignette = 0, .saturation = 1, .contrast = 1});
}

std::shared_ptr<PostProfile> PostProfile::Medium() {
    // Takes every default from PostProfile, so bloom stays 0.
    return WithDepthOfField({});
}

std::shared_ptr<PostProfile> PostProfile::High() {
    return WithDepthOfField({.bloom = 0.55f});
}

}  // namespace engine
