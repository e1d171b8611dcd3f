// Makes a scroll view a picker: the child nearest its centre is selected, and glides there after a drag.
#pragma once

#include "engine/ui/Pointer.h"
#include "game/garage/GarageFwd.h"

class ScrollCenterSelector : public engine::Component, public engine::ui::DragHandler {
public:
    engine::Ref<engine::ui::ScrollView> scrollRect;            // its own when unset
    engine::Ref<engine::ui::RectTransform> viewport, content;  // the scroll view's when unset
    bool selectWhileDragging = true;
    bool snapOnRelease = true;
    float snapSpeed = 12;  // 1/s
    engine::Event<int> OnSelectionChanged;

    int SelectedIndex() const { return selectedIndex; }
    // Announces the index even when it is selected already.
    void JumpToIndex(int index, bool immediate);

    void OnCreate() override;
    void OnUpdate() override;
    void OnBeginDrag(const engine::ui::PointerEvent&) override;
    void OnEndDrag(const engine::ui::PointerEvent&) override;

private:
    bool HasChild(int index) const;
    void Select(int index);
    engine::Vec2 OffsetOf(int index) const;
    int FindClosestToViewportCenter_1D() const;
    void SnapToIndex(int index, float speed);
    void SnapImmediate(int index);

    int selectedIndex = -1;
    bool _dragging = false, _snapping = false;
};

// A dot of a page indicator.
class DotUI : public engine::Component {
public:
    engine::Ref<engine::ui::Image> img;
    engine::Color normal{1, 1, 1, 0.35f}, selected = engine::Color::White;

    void SetSelected(bool on);
};
