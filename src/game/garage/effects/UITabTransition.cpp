/*
 * Cross-fades two tabs while both slide left by the same distance. The new one is first shown
 * transparent and shifted right, and the old one is hidden only on completion.
 */
#include "game/garage/effects/UITabTransition.h"

#include "engine/ui/CanvasGroup.h"
#include "game/garage/GarageHelpers.h"

using namespace engine;
using namespace garage;

void UITabTransition::Switch(const Group& oldGroup, const Rect& oldRect, const Group& newGroup, const Rect& newRect) {
    _sequence.Kill();
    SetShown(newGroup, true);
    newGroup->alpha = 0;
    newRect->SetAnchoredPosition(newRect->AnchoredPosition() + Vec2{offset, 0});

    // Reads the position when called, so the shift must come first: 100 becomes 120, then slides
    // to 100.
    const auto slideLeft = [this](const Rect& rect) {
        return tween::AnchoredMoveX(rect, rect->AnchoredPosition().x - offset, duration).SetEase(tween::Ease::OutCubic);
    };
    _sequence = tween::Sequence(*this).SetRealTime();
    _sequence.Append(tween::Fade(oldGroup, 0, duration))
        .Join(slideLeft(oldRect))
        .Join(tween::Fade(newGroup, 1, duration))
        .Join(slideLeft(newRect))
        .OnComplete([oldGroup] { SetShown(oldGroup, false); });
}
