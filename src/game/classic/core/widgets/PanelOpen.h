// Shows and hides a panel by fading its group, in real time. A hidden panel stays active but lets touches through.
#pragma once

#include "engine/core/Component.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

class PanelOpen : public engine::Component {
public:
    // Ahead of the screens, which open and close their panels as soon as they are created.
    static constexpr int ExecutionOrder = -100;
    static constexpr float speed = 3.5f;  // alpha a second
    using PanelStatus = engine::Event<bool>;

    engine::Ref<engine::ui::CanvasGroup> canvasRenderer;  // by default the one on this object
    PanelStatus OnPanelStatusChanged;

    void SetActive(bool active);
    // The status set last, whether or not the fade has finished.
    bool Active() const { return lastPanelStatus; }

    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Routine Fade();

    engine::RoutineHandle corotine;
    float targetAlpha = 0;
    bool lastPanelStatus = false;
    bool hasChanged = false;
};
