// Widgets that shrink under a finger or grow under the pointer, also while the game is paused.
#pragma once

#include "engine/ui/Pointer.h"
#include "game/garage/GarageFwd.h"
#include "packages/tween/Tween.h"

// Subclasses choose factors and durations, while the base scale and the running tween stay private
// here. A subclass that overrides the create or disable hook has to call this class's version, or
// the base scale is neither read nor restored.
class UIScaleEffect : public engine::Component, public engine::ui::HoverHandler {
public:
    engine::Ref<engine::Transform> target;  // its own when unset

    void OnCreate() override;
    void OnDisable() override;

protected:
    void ScaleTo(float factor, float seconds);

private:
    engine::Vec3 _baseScale = engine::Vec3::One;
    tween::Tween _tween;
};

// Lifting the finger and sliding off both return to 1, so a press that ends outside the button
// does not leave it shrunk.
class UIButtonPressEffect : public UIScaleEffect, public engine::ui::PressHandler {
public:
    float pressedScale = 0.78f;
    float downDuration = 0.12f, upDuration = 0.2f;  // s

    void OnPointerDown(const engine::ui::PointerEvent&) override { ScaleTo(pressedScale, downDuration); }
    void OnPointerUp(const engine::ui::PointerEvent&) override { ScaleTo(1, upDuration); }
    void OnPointerExit(const engine::ui::PointerEvent&) override { ScaleTo(1, upDuration); }
};

class UIHoverEffect : public UIScaleEffect {
public:
    float hoverScale = 1.03f;
    float enterDuration = 0.14f, exitDuration = 0.12f;  // s

    void OnPointerEnter(const engine::ui::PointerEvent&) override { ScaleTo(hoverScale, enterDuration); }
    void OnPointerExit(const engine::ui::PointerEvent&) override { ScaleTo(1, exitDuration); }
};

// Also tints an image.
class UIHoverVisualEffect : public UIScaleEffect {
public:
    engine::Ref<engine::ui::Image> targetImage;
    float hoverScale = 1.03f;
    float duration = 0.14f;  // s
    // With both colours at their white default, a hover changes only the scale.
    engine::Color normalColor = engine::Color::White, hoverColor = engine::Color::White;

    void OnCreate() override;
    void OnDisable() override;
    void OnPointerEnter(const engine::ui::PointerEvent&) override { Animate(hoverScale, hoverColor); }
    void OnPointerExit(const engine::ui::PointerEvent&) override { Animate(1, normalColor); }

private:
    void Animate(float factor, engine::Color color);

    // Kept apart from the scale tween because ScaleTo kills only its own; Animate and OnDisable
    // have to stop this one themselves.
    tween::Tween _colorTween;
};
