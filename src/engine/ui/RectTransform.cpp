/*
 * Works out a rectangle's size and its transform's position from anchors, pivot and size delta.
 * The setters store their values and end in Place, which moves the transform and, when size or
 * pivot changed, places the child rectangles anew. Queries read the size and pivot that Place last
 * stored, so they agree with one another between placings.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Layout.h"

namespace engine::ui {

RectTransform& RectTransform::Of(Object& object) {
    return object.GetOrAdd<RectTransform>();
}

// Position and size delta are kept, so the rectangle itself moves and stretches with its new
// anchors.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    const Vec2 position = AnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    Place(position);
}

void RectTransform::SetPivot(Vec2 share) {
    pivot = share;
    Refresh();
}

Vec2 RectTransform::AnchoredPosition() const {
    // Adds how far the transform has been moved since the last placing. Placed at x 10 for an
    // anchored 4 and then moved to 13, it answers 7.
    return anchoredPosition + (transform().LocalPosition().XY() - placedAt);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Place(position);
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    Refresh();
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Scale(sizeDelta, pivot);
}

Vec2 RectTransform::OffsetMax() const {
    return OffsetMin() + sizeDelta;
}

// With anchors at the parent's corners, offsets of 10 and -10 leave a margin of 10: the size delta
// becomes -20 and, for a centred pivot, the position 0.
void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    Place(min + Scale(sizeDelta, pivot));
}

void RectTransform::SetSize(Axis axis, float length) {
    // Takes off what the anchors already span. In a parent 400 wide with anchors at 0 and 1, a
    // length of 300 gives a delta of -100.
    Along(sizeDelta, axis) = length - Along(Scale(ParentRect().Size(), anchorMax - anchorMin), axis);
    Refresh();
}

void RectTransform::SetSpan(Axis axis, float inset, float length) {
    Vec2 position = AnchoredPosition();
    Along(anchorMin, axis) = Along(anchorMax, axis) = axis == Axis::X ? 0.0f : 1.0f;
    Along(sizeDelta, axis) = length;
    // Goes down from the top edge for y, hence the minus: inset 10 and length 40 with a centred
    // pivot give -30.
    Along(position, axis) = axis == Axis::X ? inset + length * pivot.x : -inset - length * (1.0f - pivot.y);
    Place(position);
}

Rect RectTransform::LocalRect() const {
    const Vec2 min = -Scale(size, placedPivot);
    return {min, min + size};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto [min, max] = LocalRect();
    const Mat4& toWorld = transform().Matrix();
    return {toWorld.Point({min.x, min.y, 0}), toWorld.Point({min.x, max.y, 0}), toWorld.Point({max.x, max.y, 0}),
            toWorld.Point({max.x, min.y, 0})};
}

Vec3 RectTransform::WorldCenter() const {
    const Vec2 center = LocalRect().Center();
    return transform().ToWorldPoint({center.x, center.y, 0});
}

// Solved in the screen's plane, so that a rectangle that is turned over or has no depth scale still answers.
Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    const Mat4& toWorld = transform().Matrix();
    const Vec2 right = toWorld.Vector(Vec3::Right).XY();
    const Vec2 up = toWorld.Vector(Vec3::Up).XY();
    const Vec2 offset = screenPoint - toWorld.Translation().XY();
    const float area = Cross(right, up);
    // Solves offset = x * right + y * up. With right (2, 0), up (0, 2) and offset (6, 4) the area
    // is 4 and the answer (3, 2).
    return area == 0.0f ? Vec2{} : Vec2{Cross(offset, up), Cross(right, offset)} / area;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    const Vec3 scale = transform().WorldScale();
    // Zero scale is ruled out first, as ScreenToLocal would then answer the pivot, which usually
    // lies inside.
    return scale.x != 0.0f && scale.y != 0.0f && LocalRect().Contains(ScreenToLocal(screenPoint));
}

RectTransform* RectTransform::Parent() const {
    const Ref<Object> parent = object().Parent();
    if (!parent) return nullptr;
    // After a move to another parent the remembered rectangle sits on the wrong object and is
    // looked up again.
    if (RectTransform* known = parentRect.Get(); known && &known->object() == parent.Get()) return known;
    parentRect = parent->Get<RectTransform>();
    return parentRect.Get();
}

void RectTransform::OnEnable() {
    Refresh();
    InvalidateLayout(*this);
}

void RectTransform::OnDisable() {
    InvalidateLayout(*this);
}

// A new parent that kept the world pose has moved the transform; one that kept the local pose keeps the anchoring.
void RectTransform::OnParentChanged() {
    const Vec2 local = transform().LocalPosition().XY();
    // The second case reads the new parent's rectangle, so that the pose stays and the anchored
    // position gives way.
    Place(local == placedAt ? anchoredPosition : local - AnchorPoint());
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Parent();
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    return AnchorPoint(ParentRect());
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    // The point lies between the anchors at the pivot's share: anchors 0.25 and 0.75 with pivot
    // 0.5 give the middle of the parent.
    return parent.min + Scale(parent.Size(), anchorMin + Scale(anchorMax - anchorMin, pivot));
}

void RectTransform::Place(Vec2 position) {
    const Rect parent = ParentRect();
    anchoredPosition = position;
    placedAt = AnchorPoint(parent) + position;
    const Vec3 local = transform().LocalPosition();
    if (local.XY() != placedAt) transform().SetLocalPosition({placedAt.x, placedAt.y, local.z});

    const Vec2 newSize = Scale(parent.Size(), anchorMax - anchorMin) + sizeDelta;
    // Children depend on this rectangle's size and pivot alone, so a mere move ends here. Both are
    // stored before the loop because the children read them through LocalRect.
    if (newSize == size && pivot == placedPivot) return;
    size = newSize;
    placedPivot = pivot;
    for (int i = 0; i < object().ChildCount(); ++i) {
        if (const auto child = object().Child(i).Get<RectTransform>()) child->Refresh();
    }
    // An inactive object is left out, as OnEnable invalidates its layout later.
    if (object().IsActive()) InvalidateLayout(*this);
}

RectTransform& Widget::rect() const {
    if (!ownRect) ownRect = RectTransform::Of(object());
    return *ownRect;
}

}  // namespace engine::ui
