// Runs an action when a panel's backdrop is tapped beside the panel's content.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Pointer.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

class ClickOutsideToClose : public engine::Component, public engine::ui::ClickHandler {
public:
    std::vector<engine::Ref<engine::ui::RectTransform>> contents;
    bool childrenAreContent = false;  // the direct ones
    engine::Action onClickOutside;

    // Makes the target take touches, and gives it this action in place of any earlier one.
    static ClickOutsideToClose& AddTo(engine::Object& target, engine::Action onClickOutside);

    void OnPointerClick(const engine::ui::PointerEvent& event) override;
};
