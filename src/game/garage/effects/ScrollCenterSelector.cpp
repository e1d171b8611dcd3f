/*
 * Measures in each update which child lies nearest the viewport's centre and, after a release,
 * glides the content until the selected child is centred. OffsetOf is the shared measure: the
 * search compares its length along one axis, and the snap moves the content by it. _dragging and
 * _snapping decide what an update may do, and a new drag ends a glide at once. JumpToIndex selects
 * a child directly and either starts a glide or places it immediately.
 */
#include "game/garage/effects/ScrollCenterSelector.h"

#include "engine/ui/ScrollView.h"
#include "game/garage/GarageHelpers.h"

using namespace engine;
using namespace garage;

void ScrollCenterSelector::OnCreate() {
    if (!scrollRect) scrollRect = Get<ui::ScrollView>();
    if (scrollRect && !viewport) viewport = scrollRect->viewport;
    if (scrollRect && !content) content = scrollRect->content;
}

void ScrollCenterSelector::OnUpdate() {
    // Also makes sure of the scroll view, viewport and content, which the methods below use
    // unchecked.
    if (!HasChild(0)) return;
    if (selectWhileDragging || (!_dragging && !_snapping)) {
        // Announces changes only. The index starts at -1, so the first search that finds a child
        // counts as one.
        if (const int nearest = FindClosestToViewportCenter_1D(); nearest != selectedIndex) Select(nearest);
    }
    if (snapOnRelease && _snapping && !_dragging) SnapToIndex(selectedIndex, snapSpeed);
}

void ScrollCenterSelector::OnBeginDrag(const ui::PointerEvent&) {
    _dragging = true;
    _snapping = false;
}

void ScrollCenterSelector::OnEndDrag(const ui::PointerEvent&) {
    _dragging = false;
    if (snapOnRelease) _snapping = true;
}

void ScrollCenterSelector::JumpToIndex(int index, bool immediate) {
    if (!HasChild(index)) return;
    Select(index);
    _snapping = !immediate;
    _dragging = false;
    if (immediate) SnapImmediate(index);
}

bool ScrollCenterSelector::HasChild(int index) const {
    return scrollRect && viewport && content && index >= 0 && index < content->object().ChildCount();
}

void ScrollCenterSelector::Select(int index) {
    selectedIndex = index;
    OnSelectionChanged.Raise(index);
}

// How far the content must move to centre that child.
Vec2 ScrollCenterSelector::OffsetOf(int index) const {
    const Transform& space = content->transform();
    const Vec3 child = ui::RectTransform::Of(content->object().Child(index)).WorldCenter();
    // Both centres are taken into the content's local space, so the difference is in its units and
    // not in world ones.
    Vec2 offset = (space.ToLocalPoint(viewport->WorldCenter()) - space.ToLocalPoint(child)).XY();
    // A view that scrolls one way only must not be moved across it.
    if (scrollRect->vertical && !scrollRect->horizontal) offset.x = 0;
    if (scrollRect->horizontal && !scrollRect->vertical) offset.y = 0;
    return offset;
}

int ScrollCenterSelector::FindClosestToViewportCenter_1D() const {
    // A view that scrolls both ways or neither is judged by height alone.
    const ui::Axis axis = scrollRect->horizontal && !scrollRect->vertical ? ui::Axis::X : ui::Axis::Y;
    const auto distance = [&](int index) { return std::abs(ui::Along(OffsetOf(index), axis)); };
    int nearest = 0;
    for (int i = 1; HasChild(i); ++i) {
        // A tie keeps the lower index.
        if (distance(i) < distance(nearest)) nearest = i;
    }
    return nearest;
}

void ScrollCenterSelector::SnapToIndex(int index, float speed) {
    constexpr float CloseEnoughSquared = 0.01f;
    if (!HasChild(index)) {
        _snapping = false;
        return;
    }
    const Vec2 goal = content->AnchoredPosition() + OffsetOf(index);
    // Covers a share of what is left, so it slows as it nears: at speed 12 and 1/60 s that is 0.2,
    // and 100 units become 80, then 64.
    const Vec2 next = Lerp(content->AnchoredPosition(), goal, Time::UnscaledDelta() * speed);
    // Such a glide would only creep up on its goal, so within 0.1 units it is put there and ended.
    _snapping = (goal - next).LengthSquared() >= CloseEnoughSquared;
    content->SetAnchoredPosition(_snapping ? next : goal);
}

void ScrollCenterSelector::SnapImmediate(int index) {
    content->SetAnchoredPosition(content->AnchoredPosition() + OffsetOf(index));
    _snapping = false;
}

void DotUI::SetSelected(bool on) {
    constexpr float SelectedScale = 1.15f;
    Tint(img, on ? selected : normal);
    // Sets the scale outright, so a scale given to the dot elsewhere is lost.
    transform().SetLocalScale(Vec3::One * (on ? SelectedScale : 1));
}
