/*
 * Opens and closes a popup by fading, scaling and moving it. Show activates the object and runs
 * from a start pose to the resting one; Hide runs to an end pose and then deactivates the object.
 * Both go through Animate, which replaces the running sequence, so either may interrupt the other.
 */
#include "game/garage/effects/UIPopupAnimator.h"

#include "engine/ui/CanvasGroup.h"
#include "game/garage/GarageHelpers.h"

using namespace engine;
using namespace garage;

void UIPopupAnimator::OnCreate() {
    if (!canvasGroup) canvasGroup = Get<ui::CanvasGroup>();
    if (!content) content = ui::RectTransform::Of(object());
    // The resting pose is read once, before a tween moves it. Read during an animation, it would
    // drift with each use.
    _baseAnchoredPos = content->AnchoredPosition();
    _baseScale = content->transform().LocalScale();
}

void UIPopupAnimator::Show() {
    object().SetActive(true);
    canvasGroup->alpha = 0;
    Place(openStartScale, openStartYOffset);
    Animate(1, 1, 0, openDuration, tween::Ease::OutCubic).OnComplete([this] { TakeTouches(true); });
}

void UIPopupAnimator::Hide() {
    // Sets no start pose, so a popup closed while still opening leaves from where it is.
    Animate(0, closeEndScale, closeEndYOffset, closeDuration, tween::Ease::InCubic).OnComplete([this] {
        object().SetActive(false);
        Place(1, 0);
    });
}

tween::Tween UIPopupAnimator::Animate(float alpha, float scale, float yOffset, float seconds, tween::Ease ease) {
    _sequence.Kill();
    // Touches stay off while it moves; only a finished Show turns them on again.
    TakeTouches(false);
    // Real time lets the popup move while game time stands still.
    _sequence = tween::Sequence(*this).SetRealTime();
    return _sequence.Append(tween::Fade(canvasGroup, alpha, seconds))
        .Join(tween::Scale(content->transform(), _baseScale * scale, seconds).SetEase(ease))
        .Join(tween::AnchoredMove(content, _baseAnchoredPos + Vec2{0, yOffset}, seconds).SetEase(ease));
}

void UIPopupAnimator::TakeTouches(bool takes) {
    canvasGroup->interactable = canvasGroup->blocksRaycasts = takes;
}

void UIPopupAnimator::Place(float scale, float yOffset) {
    content->transform().SetLocalScale(_baseScale * scale);
    content->SetAnchoredPosition(_baseAnchoredPos + Vec2{0, yOffset});
}
