/*
 * Measures and places the children of rows, columns and grids. InvalidateLayout climbs from a
 * changed rectangle to the outermost one whose layout it can affect and queues that in dueRoots;
 * RebuildDueLayouts drains the queue in rounds. Within a rebuild, lengths are gathered from below,
 * as a line's ContentSize asks WantedLength of its items and that may ask the groups inside them,
 * while ArrangeTree hands sizes down from above.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

// A rebuild resizes rectangles, which makes layouts due again; they settle in two or three rounds.
constexpr int MostRounds = 8;

std::vector<Ref<RectTransform>> dueRoots;

template <class T>
T* Enabled(const RectTransform& rect) {
    T* component = rect.Get<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

bool FitsContent(const RectTransform& rect, Axis axis) {
    const auto* fitter = Enabled<ContentFitter>(rect);
    return fitter && fitter->Fits(axis);
}

bool HasLayout(const RectTransform& rect) {
    return Enabled<LayoutGroup>(rect) || Enabled<ContentFitter>(rect);
}

float Flexibility(const RectTransform& rect, Axis axis) {
    const auto* element = Enabled<LayoutElement>(rect);
    return element ? Along(element->flexible, axis) : 0.0f;
}

// A layout group takes precedence over a text on the same object. With neither, the present size
// is returned, so fitting leaves it as it was.
float ContentLength(const RectTransform& rect, Axis axis) {
    if (const auto* group = Enabled<LayoutGroup>(rect)) return group->ContentSize(axis);
    if (const auto text = rect.Get<Text>()) return axis == Axis::X ? text->PreferredWidth() : text->PreferredHeight();
    return Along(rect.Size(), axis);
}

float RoomForTexts(const RectTransform& rect) {
    float room = 0.0f;
    for (int i = 0; i < rect.object().ChildCount(); ++i) {
        const Object& child = rect.object().Child(i);
        const auto text = child.IsActive() ? child.Get<Text>() : nullptr;
        if (!text) continue;
        // Only a text that stretches with it asks for room; its size delta is what its margins take off.
        const RectTransform& place = text->rect();
        const float share = place.AnchorMax().x - place.AnchorMin().x;
        // The text is as wide as share * parent + size delta, solved here for the parent. With a
        // least width of 80, a size delta of -20 and a share of 0.5, the parent needs (80 + 20) /
        // 0.5 = 200.
        if (share > 0.0f) room = std::max(room, (text->LeastWidth() - place.SizeDelta().x) / share);
    }
    return room;
}

float MinimumLength(const RectTransform& rect, Axis axis) {
    const auto* element = Enabled<LayoutElement>(rect);
    if (!element) return 0.0f;
    // An unset minimum is -1 and counts as 0, so callers never see a negative one.
    const float set = std::max(element->Minimum(axis), 0.0f);
    return element->roomForTexts && axis == Axis::X ? std::max(set, RoomForTexts(rect)) : set;
}

float WantedLength(const RectTransform& rect, Axis axis) {
    const auto* element = Enabled<LayoutElement>(rect);
    const float least = MinimumLength(rect, axis);
    if (element && element->Preferred(axis) >= 0.0f) return std::max(least, element->Preferred(axis));
    // A flexible item without a preferred length starts from its minimum. Its present size already
    // contains the share of an earlier rebuild, and counting that would stop the line from giving
    // room back.
    if (Flexibility(rect, axis) > 0.0f) return least;
    return std::max(least, FitsContent(rect, axis) ? ContentLength(rect, axis) : Along(rect.Size(), axis));
}

void ArrangeTree(const RectTransform& rect, Axis axis) {
    auto* group = Enabled<LayoutGroup>(rect);
    if (!group) return;
    // The group goes before its items, because a nested group reads its own size, which this call
    // has just set, to place its children.
    group->Arrange(axis);
    for (const RectTransform* item : group->Items()) ArrangeTree(*item, axis);
}

// Widths go first, because the height of a text or a grid follows from its width.
void Rebuild(RectTransform& root) {
    for (const Axis axis : {Axis::X, Axis::Y}) {
        // Only the root is resized here. Fitted items inside a row or column get their length from
        // it, through WantedLength.
        if (FitsContent(root, axis)) root.SetSize(axis, WantedLength(root, axis));
        ArrangeTree(root, axis);
    }
}

bool IgnoresLayout(const RectTransform& rect) {
    const auto* element = Enabled<LayoutElement>(rect);
    return element && element->ignoreLayout;
}

}  // namespace

void InvalidateLayout(RectTransform& rect) {
    RectTransform* root = &rect;
    // The climb stops below a parent without an enabled group, or at an element that ignores
    // layout, since no group decides the size of that rectangle.
    for (RectTransform* parent = root->Parent(); parent && Enabled<LayoutGroup>(*parent) && !IgnoresLayout(*root);
         parent = root->Parent()) {
        root = parent;
    }
    if (HasLayout(*root) && std::find(dueRoots.begin(), dueRoots.end(), root) == dueRoots.end()) {
        dueRoots.emplace_back(root);
    }
}

void RebuildDueLayouts() {
    for (int round = 0; round < MostRounds && !dueRoots.empty(); ++round) {
        // Rebuilding may queue roots again, so the list is taken out before the loop; appending to
        // it during the walk would invalidate the iterators. Roots still due after the last round
        // wait for the next call.
        for (const Ref<RectTransform>& root : std::exchange(dueRoots, {})) {
            if (root) Rebuild(*root);
        }
    }
}

void RebuildLayout(RectTransform& rect) {
    InvalidateLayout(rect);
    RebuildDueLayouts();
}

void LayoutElement::Change(float& setting, float length) {
    if (std::exchange(setting, length) != length) InvalidateLayout(rect());
}

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (int i = 0; i < object().ChildCount(); ++i) {
        const Object& child = object().Child(i);
        const Ref<RectTransform> item = child.IsActiveSelf() ? child.Get<RectTransform>() : nullptr;
        if (item && !IgnoresLayout(*item)) items.push_back(item.Get());
    }
    return items;
}

float LayoutGroup::PaddingAlong(Axis axis) const {
    return axis == Axis::X ? padding.left + padding.right : padding.top + padding.bottom;
}

// When the content is longer than the room, spare is negative and the start moves before the
// padding, by the alignment's share of the excess.
float LayoutGroup::AlignedStart(Axis axis, float length) const {
    const float spare = Along(rect().Size(), axis) - PaddingAlong(axis) - length;
    if (axis == Axis::X) return padding.left + spare * HorizontalShare(align);
    return padding.top + spare * (1.0f - VerticalShare(align));
}

float LinearLayout::ContentSize(Axis axis) const {
    const std::vector<RectTransform*> items = Items();
    float length = 0.0f;
    for (const RectTransform* item : items) {
        const float wanted = WantedLength(*item, axis);
        length = axis == direction ? length + wanted : std::max(length, wanted);
    }
    // There is one gap fewer than items. Without the check for none, the unsigned size() - 1 would
    // wrap to a huge number.
    if (axis == direction && !items.empty()) length += spacing * static_cast<float>(items.size() - 1);
    return length + PaddingAlong(axis);
}

void LinearLayout::Arrange(Axis axis) {
    if (axis == direction) {
        ArrangeInLine();
    } else {
        ArrangeAcross(axis);
    }
}

void LinearLayout::ArrangeInLine() {
    const std::vector<RectTransform*> items = Items();
    float shares = 0.0f;
    for (const RectTransform* item : items) shares += Flexibility(*item, direction);

    const float needed = ContentSize(direction);
    const float room = Along(rect().Size(), direction);
    // With 500 units of room, 300 needed and flexible shares of 1 and 3, 200 are handed out at 50
    // a share, so the items gain 50 and 150.
    const float handedOut = shares > 0.0f ? std::max(0.0f, room - needed) : 0.0f;
    const float perShare = shares > 0.0f ? handedOut / shares : 0.0f;
    const float kept = shrink && needed > room ? KeptShare(items, needed - room) : 1.0f;
    // Handing out room fills the line, which then starts at its padding. Otherwise the items are
    // aligned as one block, and a shrinking line counts as no longer than its room.
    float cursor =
        AlignedStart(direction, std::min(needed, shrink ? room : needed) - PaddingAlong(direction) + handedOut);
    for (RectTransform* item : items) {
        const float least = MinimumLength(*item, direction);
        const float wanted = WantedLength(*item, direction);
        const float length = least + (wanted - least) * kept + perShare * Flexibility(*item, direction);
        item->SetSpan(direction, cursor, length);
        cursor += length + spacing;
    }
}

// What share of each child's length above its minimum stays when the line is `excess` short.
float LinearLayout::KeptShare(const std::vector<RectTransform*>& items, float excess) const {
    // Lengths of 100 and 200 with minimums of 60 and 80 have 160 to spare. An excess of 40 keeps
    // 0.75 of it, giving 90 and 170. An excess beyond the spare leaves the minimums, and the line
    // overflows.
    float spare = 0.0f;
    for (const RectTransform* item : items) spare += WantedLength(*item, direction) - MinimumLength(*item, direction);
    return spare > 0.0f ? std::max(0.0f, 1.0f - excess / spare) : 1.0f;
}

void LinearLayout::ArrangeAcross(Axis axis) {
    const float room = Along(rect().Size(), axis) - PaddingAlong(axis);
    for (RectTransform* item : Items()) {
        const float length = stretch || Flexibility(*item, axis) > 0.0f ? room : WantedLength(*item, axis);
        item->SetSpan(axis, AlignedStart(axis, length), length);
    }
}

void GridLayout::SetCellSize(Vec2 size) {
    if (std::exchange(cellSize, size) != size) InvalidateLayout(rect());
}

int GridLayout::ColumnCount() const {
    // Keeps a rounding error from costing a column when the cells fit exactly.
    constexpr float Slack = 0.01f;
    if (columns > 0) return columns;
    // The added spacing makes up for the gap that the last cell lacks: 320 units hold (320 + 10) /
    // 110 = 3 cells of 100 spaced by 10. At least one column remains, as other methods divide by
    // the count.
    return std::max(
        1, FloorToInt((rect().Width() - PaddingAlong(Axis::X) + spacing.x + Slack) / (cellSize.x + spacing.x)));
}

Vec2 GridLayout::ArrangedCell() const {
    if (!stretch) return cellSize;
    const int perRow = ColumnCount();
    const float across = (rect().Width() - PaddingAlong(Axis::X) - spacing.x * static_cast<float>(perRow - 1)) /
                         static_cast<float>(perRow);
    // Cells only ever widen; a fixed number of columns that doesn't fit overflows instead.
    return {std::max(cellSize.x, across), cellSize.y};
}

float GridLayout::ContentSize(Axis axis) const {
    const int perRow = ColumnCount();
    // Rows are rounded up, so 7 items at 3 a row take (7 + 2) / 3 = 3 rows. The width is that of a
    // full row, however few items there are.
    const int cells = axis == Axis::X ? perRow : (static_cast<int>(Items().size()) + perRow - 1) / perRow;
    const Vec2 cell = ArrangedCell();
    const float length = static_cast<float>(cells) * Along(cell + spacing, axis) - Along(spacing, axis);
    return std::max(length, 0.0f) + PaddingAlong(axis);
}

void GridLayout::Arrange(Axis axis) {
    const int perRow = ColumnCount();
    const float start = AlignedStart(axis, ContentSize(axis) - PaddingAlong(axis));
    const Vec2 size = ArrangedCell();
    int index = 0;
    for (RectTransform* item : Items()) {
        const int cell = axis == Axis::X ? index % perRow : index / perRow;
        item->SetSpan(axis, start + static_cast<float>(cell) * Along(size + spacing, axis), Along(size, axis));
        ++index;
    }
}

}  // namespace engine::ui
