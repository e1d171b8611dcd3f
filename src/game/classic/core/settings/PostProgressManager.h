// Chooses the post-processing profile and the render scale, and blurs the scene behind menus.
#pragma once

#include "engine/core/Component.h"

namespace engine {
struct DepthOfField;
struct PostProfile;
class PostVolume;
}  // namespace engine

class PostProgressManager : public engine::Component {
public:
    static inline engine::Ref<PostProgressManager> Instance;

    engine::Ref<engine::PostVolume> globalVolume;
    std::shared_ptr<engine::PostProfile> closeVolume, medVolume, highVolume;
    std::vector<std::shared_ptr<engine::DepthOfField>> depthOfField;
    float blurredRenderScale = 0.5f;
    float originalRenderScale = 1;  // reaches the renderer at the next change of blur

    // For menus: the loading overlay returns to this wish when it ends.
    void UIBlur(bool isBlurOn);
    void CarLadingStart(bool isBlurOn);

    void OnCreate() override;
    void OnDestroy() override { UIBlur(false); }
};
