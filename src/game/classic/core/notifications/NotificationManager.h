// Lays a blinking highlight over a button, to prompt the player to press it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

// The highlight. It removes itself when its button is clicked.
class UINotification : public engine::Component {
public:
    engine::Ref<engine::Object> notificationPanel;  // optional
    engine::Ref<engine::ui::Button> actionButton;
    engine::Ref<engine::ui::Image> blinkImage;
    float blinkSpeed = 5;  // radians a second

    void Show(engine::Action onClickAction);
    void Hide();

    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Action currentAction;
};

class NotificationManager : public engine::Component {
public:
    static inline engine::Ref<NotificationManager> Instance;

    engine::Template blinkPrefab;

    engine::Ref<UINotification> CreateBlinkNotification(engine::ui::RectTransform& targetButton,
                                                        engine::Action onClickAction) const;

    void OnCreate() override { Instance = this; }
};
