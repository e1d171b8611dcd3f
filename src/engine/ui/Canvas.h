// The root of a tree of widgets: covers the screen and scales its units to it.
#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

class Canvas : public Widget {
public:
    Vec2 referenceSize{1280.0f, 720.0f};  // units
    // 0 keeps the reference width and 1 its height. Below 0, whichever keeps the whole reference size on screen.
    float matchWidthOrHeight = -1.0f;
    int sortingOrder = 0;  // a higher one is drawn over a lower one and is touched first

    // The enabled canvases, back to front.
    static std::vector<Ref<Canvas>> All();
    static void FitAllToScreen();

    // Pixels per unit.
    float ScaleFactor() const;
    // Runs by itself whenever the screen or the scaling has changed.
    void FitToScreen();

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 fittedScreen;
    Vec2 fittedReference;
    float fittedMatch = 0.0f;
};

// Keeps its rectangle, a child of a full-screen one, clear of notches and rounded corners.
class SafeArea : public Widget {
public:
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override;

private:
    Vec2 fittedScreen;
    Rect fittedArea;
};

}  // namespace engine::ui
