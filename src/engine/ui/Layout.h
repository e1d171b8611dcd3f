// Rows, columns and grids that place their children, and rectangles that take the size of their content.
#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextStyle.h"

namespace engine::ui {

struct Padding {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    constexpr Padding() = default;
    constexpr Padding(float all) : Padding(all, all) {}
    constexpr Padding(float sides, float ends) : Padding(sides, ends, sides, ends) {}
    constexpr Padding(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}
};

// Layouts follow changes of children, sizes and texts by themselves, before the next touch and the next drawing.
// Brings the layout of this rectangle, and every other that is due, up to date now.
void RebuildLayout(RectTransform& rect);
void RebuildDueLayouts();
// Notes that something on which the rectangle's layout depends has changed.
void InvalidateLayout(RectTransform& rect);

// Overrides the size that a row or column gives its object, which is otherwise the size that it has.
class LayoutElement : public Widget {
public:
    Vec2 flexible;  // shares of the room left over in a row (x) or a column (y)
    bool ignoreLayout = false;
    // In a row, it is never narrower than its texts (its children) need at their smallest size, with their margins,
    // so that a long word in one language takes room from its neighbours rather than overflowing.
    bool roomForTexts = false;

    // Below 0 until set. A preferred size that an overshooting tween takes below 0 stays at 0.
    float PreferredWidth() const { return preferred.x; }
    float PreferredHeight() const { return preferred.y; }
    float MinWidth() const { return minimum.x; }
    float MinHeight() const { return minimum.y; }
    void SetPreferredWidth(float width) { Change(preferred.x, width > 0.0f ? width : 0.0f); }
    void SetPreferredHeight(float height) { Change(preferred.y, height > 0.0f ? height : 0.0f); }
    void SetMinWidth(float width) { Change(minimum.x, width); }
    void SetMinHeight(float height) { Change(minimum.y, height); }

    float Preferred(Axis axis) const { return Along(preferred, axis); }
    float Minimum(Axis axis) const { return Along(minimum, axis); }

private:
    void Change(float& setting, float length);

    Vec2 preferred{-1.0f, -1.0f};
    Vec2 minimum{-1.0f, -1.0f};
};

// Sizes its rectangle to the layout or the text on the same object.
class ContentFitter : public Widget {
public:
    bool width = false;
    bool height = false;

    bool Fits(Axis axis) const { return axis == Axis::X ? width : height; }

    void OnEnable() override { InvalidateLayout(rect()); }
};

// Places the active children in sibling order.
class LayoutGroup : public Widget {
public:
    Padding padding;
    Align align = Align::TopLeft;

    // The room that the children need, padding included.
    virtual float ContentSize(Axis axis) const = 0;
    virtual void Arrange(Axis axis) = 0;
    std::vector<RectTransform*> Items() const;

    void OnEnable() override { InvalidateLayout(rect()); }
    void OnChildrenChanged() override { InvalidateLayout(rect()); }

protected:
    float PaddingAlong(Axis axis) const;
    // From the left or top edge to where something of this length starts.
    float AlignedStart(Axis axis, float length) const;
};

class LinearLayout : public LayoutGroup {
public:
    float spacing = 0.0f;  // units
    bool stretch = false;  // children take a row's full height or a column's full width
    // Children that need more room than the line has give it up in proportion to what they have above their minimum.
    bool shrink = false;

    float ContentSize(Axis axis) const override;
    void Arrange(Axis axis) override;

protected:
    explicit LinearLayout(Axis direction) : direction(direction) {}

private:
    void ArrangeInLine();
    float KeptShare(const std::vector<RectTransform*>& items, float excess) const;
    void ArrangeAcross(Axis axis);

    Axis direction;
};

class RowLayout : public LinearLayout {
public:
    RowLayout() : LinearLayout(Axis::X) {}
};

class ColumnLayout : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(Axis::Y) {}
};

// Fills rows of equal cells from the top left.
class GridLayout : public LayoutGroup {
public:
    Vec2 spacing;     // units
    int columns = 0;  // 0 for as many as fit
    // Cells widen so that a full row reaches across, where a wide screen would leave room beside the last one.
    bool stretch = false;

    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 size);

    float ContentSize(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    int ColumnCount() const;
    Vec2 ArrangedCell() const;

    Vec2 cellSize{100.0f, 100.0f};
};

}  // namespace engine::ui
