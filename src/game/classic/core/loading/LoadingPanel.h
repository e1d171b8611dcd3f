// The overlay that covers a scene while a car is being loaded.
#pragma once

#include "engine/core/Component.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

class LoadingPanel : public engine::Component {
public:
    static inline engine::Ref<LoadingPanel> Instance;

    engine::Ref<PanelOpen> panelOpen;
    engine::Ref<engine::ui::Text> loadingText;  // optional
    engine::Ref<LocalizationHelper> locHelper;  // optional
    bool lastBlur = false;                      // what the screens asked for last

    void StarLoading();
    void EndLoading();

    void OnCreate() override { Instance = this; }

private:
    engine::Routine AnimateDots();

    int loadingIndex = 0;  // dots
    bool start = false;
};
