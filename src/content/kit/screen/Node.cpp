/*
 * Turns the chainable calls of Node into anchors, pivots, offsets and layout settings on a
 * RectTransform. The placing functions write to the transform itself, while the layout ones get or
 * add a component on its object, so a repeated call adjusts the same component. Grow and Least
 * look at the parent at the moment of the call, so the widget must already sit in its row or
 * column; without a parent they act as in a row.
 */
#include "content/kit/screen/Node.h"

using namespace engine;
using namespace engine::ui;

namespace kit::placement {
namespace {

Vec2 Shares(Align point) {
    return {HorizontalShare(point), VerticalShare(point)};
}

}  // namespace

void At(RectTransform& rect, Align point, Vec2 inwards) {
    const Vec2 share = Shares(point);
    // The size is read first because a stretched rect's size depends on its anchors; once both
    // anchors meet in one point, the size delta is the whole size.
    const Vec2 size = rect.Size();
    rect.SetAnchors(share, share);
    rect.SetPivot(share);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({share.x == 1.0f ? -inwards.x : inwards.x, share.y == 1.0f ? -inwards.y : inwards.y});
}

// What was stretched along the axis stops following its parent's size.
void Length(RectTransform& rect, Axis axis, float length) {
    Vec2 min = rect.AnchorMin();
    Vec2 max = rect.AnchorMax();
    // Both anchors move to the pivot's place between them: 0 and 1 with a pivot of 0.5 both become
    // 0.5.
    Along(min, axis) = Along(max, axis) = Lerp(Along(min, axis), Along(max, axis), Along(rect.Pivot(), axis));
    rect.SetAnchors(min, max);
    rect.SetSize(axis, length);
}

void Region(RectTransform& rect, Vec2 min, Vec2 max, Padding margin) {
    rect.SetAnchors(min, max);
    rect.SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
}

void Dock(RectTransform& rect, Align edge, float thickness, Padding margin) {
    rect.SetPivot(Shares(edge));
    if (edge == Align::Top) {
        // The opposite margin is overwritten, so a caller's value for it has no effect. With top 8
        // and thickness 104 the offsets run from -112 to -8.
        margin.bottom = -margin.top - thickness;
        Region(rect, {0, 1}, {1, 1}, margin);
    } else if (edge == Align::Bottom) {
        margin.top = -margin.bottom - thickness;
        Region(rect, {0, 0}, {1, 0}, margin);
    } else if (edge == Align::Left) {
        margin.right = -margin.left - thickness;
        Region(rect, {0, 0}, {0, 1}, margin);
    } else {
        margin.left = -margin.right - thickness;
        Region(rect, {1, 0}, {1, 1}, margin);
    }
}

void CenterPivot(RectTransform& rect) {
    // Offsets saved before the pivot moves and written back after it keep the edges where they
    // were.
    const Vec2 min = rect.OffsetMin();
    const Vec2 max = rect.OffsetMax();
    rect.SetPivot(Shares(Align::Center));
    rect.SetOffsets(min, max);
}

void Grow(RectTransform& rect, float share) {
    const bool inColumn = rect.Parent() && rect.Parent()->Get<ColumnLayout>();
    Along(rect.object().GetOrAdd<LayoutElement>().flexible, inColumn ? Axis::Y : Axis::X) = share;
}

void Least(RectTransform& rect, float length) {
    const bool inColumn = rect.Parent() && rect.Parent()->Get<ColumnLayout>();
    auto& element = rect.object().GetOrAdd<LayoutElement>();
    inColumn ? element.SetMinHeight(length) : element.SetMinWidth(length);
}

void Fit(RectTransform& rect, Axis axis) {
    auto& fitter = rect.object().GetOrAdd<ContentFitter>();
    (axis == Axis::X ? fitter.width : fitter.height) = true;
}

void Line(RectTransform& rect, Axis axis, float spacing, Padding padding, Align align) {
    Object& object = rect.object();
    LinearLayout& layout =
        axis == Axis::X ? static_cast<LinearLayout&>(object.GetOrAdd<RowLayout>()) : object.GetOrAdd<ColumnLayout>();
    layout.spacing = spacing;
    layout.padding = padding;
    layout.align = align;
    // Every call writes this flag, so Node's Stretched has to come after AsRow, which would clear
    // it.
    layout.stretch = axis == Axis::Y && HorizontalShare(align) == 0.0f;
}

void Grid(RectTransform& rect, Vec2 cell, int columns, float spacing, Padding padding) {
    auto& grid = rect.object().GetOrAdd<GridLayout>();
    grid.SetCellSize(cell);
    grid.columns = columns;
    grid.spacing = {spacing, spacing};
    grid.padding = padding;
}

}  // namespace kit::placement
