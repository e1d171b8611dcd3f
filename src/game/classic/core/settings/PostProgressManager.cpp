/*
 * Turns an applied settings record into a post-processing profile and a render scale, and switches
 * depth of field together with the scale for blur. The settings handler just stores the new scale
 * in originalRenderScale; CarLadingStart is what hands a scale to the renderer.
 */
#include "game/classic/core/settings/PostProgressManager.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/render/PostProcess.h"
#include "engine/render/QualitySettings.h"
#include "game/classic/core/loading/LoadingPanel.h"
#include "game/classic/core/settings/SettingManager.h"

using namespace engine;

namespace {

constexpr float LowestRenderScale = 0.75f, RenderScaleStep = 0.0625f;

}  // namespace

void PostProgressManager::OnCreate() {
    Instance = this;
    for (const auto& profile : {medVolume, closeVolume, highVolume}) {
        if (profile) depthOfField.push_back(profile->depthOfField);
    }
    SettingManager::onChangeSettingData.Subscribe(this, [this](const auto& data) {
        // The setting is the index: 0 close, 1 medium, 2 high. Another value keeps the current
        // profile.
        const std::array profiles{closeVolume, medVolume, highVolume};
        if (InRange(profiles, data->postProcessQuality)) globalVolume->profile = profiles[data->postProcessQuality];
        // Setting 2 gives 0.75 + 2 * 0.0625 = 0.875; setting 4 reaches 1, and higher values are
        // clamped there.
        originalRenderScale =
            Clamp(LowestRenderScale + data->resulationQuality * RenderScaleStep, LowestRenderScale, 1.0f);
    });
}

void PostProgressManager::UIBlur(bool isBlurOn) {
    if (LoadingPanel::Instance) LoadingPanel::Instance->lastBlur = isBlurOn;
    CarLadingStart(isBlurOn);
}

void PostProgressManager::CarLadingStart(bool isBlurOn) {
    if (depthOfField.empty()) Log::Warning("Depth of Field efekti Global Volume içinde bulunamadı.");
    for (const auto& effect : depthOfField) {
        if (effect) effect->active = isBlurOn;
    }
    QualitySettings::Current().renderScale = isBlurOn ? blurredRenderScale : originalRenderScale;
}
