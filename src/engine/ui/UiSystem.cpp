/*
 * Fits the canvases to the screen and rebuilds due layouts before pointers are routed, after late
 * updates and before painting, so these work on current rectangles.
 */
#include "engine/ui/UiSystem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainting.h"
#include "engine/ui/Layout.h"

namespace engine::ui {
namespace {

void Settle() {
    Canvas::FitAllToScreen();
    RebuildDueLayouts();
}

}  // namespace

UiSystem::UiSystem() {
    Overlay::painter = [](Overlay& overlay) {
        Settle();
        PaintCanvases(overlay);
    };
}

void UiSystem::HandleInput() {
    Settle();
    pointers.Route();
}

void UiSystem::AfterLateUpdate() {
    Settle();
}

}  // namespace engine::ui
