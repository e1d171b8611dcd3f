// Toasts: short messages that slide open on the HUD, and the scene's pool of them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/classic/core/widgets/WidgetsFwd.h"
#include "packages/tween/Tween.h"

class GameNotificationItem : public engine::Component {
public:
    engine::Ref<engine::ui::Text> messageText;
    engine::Ref<engine::ui::LayoutElement> layoutElement;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<LocalizationHelper> locHelper;
    float maxWidth = 350;
    float animationDuration = 0.35f;  // s
    bool isPersistent = false;
    // Slides and waits in real time, so that it opens over a paused game too.
    bool realTime = false;
    // Made by the manager, and given back to it once closed; any other is destroyed.
    bool ofPool = false;

    void Setup(const std::string& message, bool persistent, float duration, bool isLocalized);
    // Slides shut and returns to the pool; nothing happens when it is there already.
    void Close();

private:
    tween::Tween SlideTo(float width, float alpha, tween::Ease ease);
    engine::Routine CloseAfter(float seconds);

    tween::Tween currentSequence;
};

// Each Show gives its toast, or nothing when the template or the container is missing. Forget a toast once it has been
// closed: it will show other messages.
class GameNotificationManager : public engine::Component {
public:
    using Toast = engine::Ref<GameNotificationItem>;

    static inline engine::Ref<GameNotificationManager> Instance;

    engine::Ref<engine::Object> notificationContainer;
    engine::Template notificationPrefab;
    int initialPoolSize = 5;

    Toast ShowNotification(const std::string& message, float duration) { return Show(message, false, duration, false); }
    Toast ShowPersistentNotification(const std::string& message) { return Show(message, true, 0, false); }
    Toast ShowLocalizedNotification(const std::string& tableKey, float duration) {
        return Show(tableKey, false, duration, true);
    }
    Toast ShowPersistentLocalizedNotification(const std::string& tableKey) { return Show(tableKey, true, 0, true); }
    void ReturnToPool(GameNotificationItem& item);
    bool IsPooled(const GameNotificationItem& item) const;

    void OnCreate() override;

private:
    bool CanShow() const { return notificationPrefab && notificationContainer; }
    void GrowPool();
    Toast Show(const std::string& message, bool persistent, float duration, bool isLocalized);

    std::vector<Toast> notificationPool;  // the longest unused first
};

// For development: Q and W show test toasts.
class TestScript : public engine::Component {
public:
    void OnUpdate() override;
};
