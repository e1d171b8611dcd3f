// The interface's place in the frame: it settles layouts, hands out touches and paints the canvases.
#pragma once

#include "engine/core/System.h"
#include "engine/ui/PointerRouter.h"

namespace engine::ui {

class UiSystem : public System {
public:
    UiSystem();

    PointerRouter pointers;

    void HandleInput() override;
    void AfterLateUpdate() override;
};

}  // namespace engine::ui
