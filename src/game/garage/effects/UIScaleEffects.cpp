/*
 * Scales a target with tweens, and in the hover variant tints an image alongside. The scale read
 * on creation is the base for every factor, and disabling kills the tweens and puts that base
 * back.
 */
#include "game/garage/effects/UIScaleEffects.h"

#include "game/garage/GarageHelpers.h"

using namespace engine;
using namespace garage;

void UIScaleEffect::OnCreate() {
    if (!target) target = transform();
    _baseScale = target->LocalScale();
}

void UIScaleEffect::OnDisable() {
    _tween.Kill();
    if (target) target->SetLocalScale(_baseScale);
}

// With a base of 2, a factor of 0.78 aims at 1.56 even in mid-tween, so repeated presses do not
// add up.
void UIScaleEffect::ScaleTo(float factor, float seconds) {
    _tween.Kill();
    _tween = tween::Scale(target, _baseScale * factor, seconds).SetEase(tween::Ease::OutQuad).SetRealTime();
}

void UIHoverVisualEffect::OnCreate() {
    UIScaleEffect::OnCreate();
    Tint(targetImage, normalColor);
}

void UIHoverVisualEffect::OnDisable() {
    UIScaleEffect::OnDisable();
    _colorTween.Kill();
    Tint(targetImage, normalColor);
}

void UIHoverVisualEffect::Animate(float factor, Color color) {
    ScaleTo(factor, duration);
    _colorTween.Kill();
    if (targetImage)
        _colorTween = tween::Tint(targetImage, color, duration).SetEase(tween::Ease::OutQuad).SetRealTime();
}
