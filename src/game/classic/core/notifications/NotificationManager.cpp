/*
 * Makes a highlight as a child of the target button, fits it to the button's size and hands it an
 * action. The highlight listens to the button above it, and a click runs the action and then
 * destroys the highlight.
 */
#include "game/classic/core/notifications/NotificationManager.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace engine;

void UINotification::OnCreate() {
    // Searches upwards, so the highlight has to be created under its button. Without one it blinks
    // but never reacts.
    actionButton = GetInParents<ui::Button>();
    if (!actionButton) return;
    actionButton->onClick.Add(this, [this] {
        // Runs a copy, because the action may itself call Show or Hide, which replace
        // currentAction.
        if (const Action action = currentAction) action();
        Hide();
    });
}

void UINotification::OnUpdate() {
    // Maps the sine's -1 to 1 onto an alpha of 0 to 1. At a speed of 5 one blink takes 2π / 5,
    // about 1.26 s.
    blinkImage->color.a = (std::sin(Time::UnscaledNow() * blinkSpeed) + 1) / 2;
}

void UINotification::Show(Action onClickAction) {
    currentAction = std::move(onClickAction);
    if (notificationPanel) notificationPanel->SetActive(true);
}

void UINotification::Hide() {
    if (notificationPanel) notificationPanel->SetActive(false);
    currentAction = {};
    object().Destroy();
}

Ref<UINotification> NotificationManager::CreateBlinkNotification(ui::RectTransform& targetButton,
                                                                 Action onClickAction) const {
    constexpr Vec2 Middle{0.5f, 0.5f};
    auto& rect = ui::RectTransform::Of(Instantiate(blinkPrefab, targetButton.object()));
    rect.SetAnchors(Middle, Middle);
    rect.SetPivot(Middle);
    rect.SetAnchoredPosition({});
    // With both anchors at one point, the size delta is the whole size.
    rect.SetSizeDelta(targetButton.Size());
    rect.transform().SetLocalScale(Vec3::One);
    const Ref<UINotification> prompt = rect.Get<UINotification>();
    prompt->Show(std::move(onClickAction));
    return prompt;
}
