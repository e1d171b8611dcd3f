/*
 * Tests a click on the backdrop against the content areas and runs the action if none contains it.
 */
#include "game/classic/core/widgets/ClickOutsideToClose.h"

#include "engine/ui/Image.h"

using namespace engine;

ClickOutsideToClose& ClickOutsideToClose::AddTo(Object& target, Action onClickOutside) {
    // Clicks need a graphic to land on; a target without one gets an invisible image.
    if (!target.Get<ui::Graphic>()) target.Add<ui::Image>().color = Color::Clear;
    target.Get<ui::Graphic>()->raycastTarget = true;
    auto& closer = target.GetOrAdd<ClickOutsideToClose>();
    closer.onClickOutside = std::move(onClickOutside);
    return closer;
}

void ClickOutsideToClose::OnPointerClick(const ui::PointerEvent& event) {
    std::vector<Ref<ui::RectTransform>> areas = contents;
    if (childrenAreContent) {
        for (const auto& child : object().Children()) areas.push_back(child->Get<ui::RectTransform>());
    }
    for (const auto& area : areas) {
        if (area && area->object().IsActive() && area->ContainsScreenPoint(event.pressPosition)) return;
    }
    // Runs a copy, so that an action may replace onClickOutside while it is running.
    if (const Action action = onClickOutside) action();
}
