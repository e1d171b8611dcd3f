/*
 * Finds which object a screen point touches, trying the last canvas first and going depth first
 * through its children. The IsPointerOverUi functions don't search; they ask the pointer state
 * held by UiSystem.
 */
#include "engine/ui/Pointer.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

Object* TopmostHit(Object& object, Vec2 point) {
    if (!object.IsActive()) return nullptr;
    // A group that lets touches through hides its whole subtree from the search, so nothing below
    // it can turn blocking back on.
    if (const auto group = object.Get<CanvasGroup>(); group && group->IsEnabled() && !group->blocksRaycasts) {
        return nullptr;
    }
    const auto mask = object.Get<Mask>();
    if (mask && mask->IsEnabled() && !mask->rect().ContainsScreenPoint(point)) return nullptr;

    // Later siblings are tried first, and children before their parent's own graphic, so the first
    // hit is the answer.
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (Object* hit = TopmostHit(object.Child(i), point)) return hit;
    }
    const auto graphic = object.Get<Graphic>();
    const bool takesTouches = graphic && graphic->IsEnabled() && graphic->raycastTarget;
    return takesTouches && graphic->rect().ContainsScreenPoint(point) ? &object : nullptr;
}

}  // namespace

Object* Raycast(Vec2 screenPoint) {
    const std::vector<Ref<Canvas>> canvases = Canvas::All();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Object* hit = TopmostHit((*canvas)->object(), screenPoint)) return hit;
    }
    return nullptr;
}

bool IsPointerOverUi(int pointerId) {
    return GetSystem<UiSystem>().pointers.IsOverUi(pointerId);
}

bool IsPointerOverUi() {
    return GetSystem<UiSystem>().pointers.IsAnyOverUi();
}

}  // namespace engine::ui
