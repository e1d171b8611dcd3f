/*
 * Keeps a list of the enabled canvases, which join it in OnEnable and leave it in OnDisable, and
 * fits them to the screen. SafeArea does the like for a rectangle inside one. Both remember what
 * they last fitted to and return early while it is unchanged.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

std::vector<Ref<Canvas>> enabledCanvases;

}  // namespace

std::vector<Ref<Canvas>> Canvas::All() {
    std::vector<Ref<Canvas>> sorted = enabledCanvases;
    std::sort(sorted.begin(), sorted.end(), [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
        // The Id settles ties, so canvases of equal order keep a fixed order from call to call.
        return std::pair(a->sortingOrder, a->Id()) < std::pair(b->sortingOrder, b->Id());
    });
    return sorted;
}

void Canvas::FitAllToScreen() {
    for (const Ref<Canvas>& canvas : enabledCanvases) canvas->FitToScreen();
}

// With a reference of 1280 by 720, a screen of 1920 by 1440 gives 1.5 by width and 2 by height. A
// negative match takes 1.5, and 0.5 takes the geometric mean, about 1.73. The floor of one pixel
// keeps the logarithms finite and the scale above zero.
float Canvas::ScaleFactor() const {
    const float byWidth = std::max(Screen::Size().x, 1.0f) / referenceSize.x;
    const float byHeight = std::max(Screen::Size().y, 1.0f) / referenceSize.y;
    if (matchWidthOrHeight < 0.0f) return std::min(byWidth, byHeight);
    return std::exp2(Lerp(std::log2(byWidth), std::log2(byHeight), matchWidthOrHeight));
}

void Canvas::FitToScreen() {
    if (fittedScreen == Screen::Size() && fittedReference == referenceSize && fittedMatch == matchWidthOrHeight) return;
    fittedScreen = Screen::Size();
    fittedReference = referenceSize;
    fittedMatch = matchWidthOrHeight;

    const float scale = ScaleFactor();
    transform().SetLocalScale(Vec3::One * scale);
    rect().SetAnchoredPosition(fittedScreen / 2.0f);
    // The size is in units, so that scaling brings it back to the full screen: 1920 pixels at 1.5
    // are 1280 units.
    rect().SetSizeDelta(fittedScreen / scale);
}

void Canvas::OnEnable() {
    GetSystem<UiSystem>();
    enabledCanvases.emplace_back(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(enabledCanvases, this);
}

void SafeArea::OnUpdate() {
    if (fittedScreen == Screen::Size() && fittedArea == Screen::SafeArea()) return;
    fittedScreen = Screen::Size();
    fittedArea = Screen::SafeArea();
    if (fittedScreen.x <= 0.0f || fittedScreen.y <= 0.0f) return;

    // Anchors are fractions of the parent: a safe area that starts at pixel 96 of 1920 gets 0.05.
    const Vec2 perPixel{1.0f / fittedScreen.x, 1.0f / fittedScreen.y};
    rect().SetAnchors(Scale(fittedArea.min, perPixel), Scale(fittedArea.max, perPixel));
}

}  // namespace engine::ui
