// Fades and drops a popup in, and lifts it out again.
#pragma once

#include "game/garage/GarageFwd.h"
#include "packages/tween/Tween.h"

class UIPopupAnimator : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;   // its own when unset
    engine::Ref<engine::ui::RectTransform> content;     // likewise
    float openDuration = 0.24f, closeDuration = 0.18f;  // s
    float openStartScale = 0.96f, closeEndScale = 0.98f;
    float openStartYOffset = 20, closeEndYOffset = 10;  // units

    void Show();
    void Hide();

    void OnCreate() override;
    void OnDisable() override { _sequence.Kill(); }

private:
    void TakeTouches(bool takes);
    void Place(float scale, float yOffset);
    tween::Tween Animate(float alpha, float scale, float yOffset, float seconds, tween::Ease ease);

    tween::Tween _sequence;
    engine::Vec2 _baseAnchoredPos;
    engine::Vec3 _baseScale = engine::Vec3::One;
};
