// Gives an object a rectangle, placed by anchors inside its parent's.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"

namespace engine::ui {

enum class Axis { X, Y };

inline float& Along(Vec2& vector, Axis axis) {
    return axis == Axis::X ? vector.x : vector.y;
}
inline float Along(const Vec2& vector, Axis axis) {
    return axis == Axis::X ? vector.x : vector.y;
}

// y points up. Rotation and scale are the object's transform's, about the pivot, and moving the transform moves the
// rectangle. Under a canvas, world space is the screen in pixels.
class RectTransform : public Component {
public:
    // The object's rectangle, added when it has none.
    static RectTransform& Of(Object& object);

    // Shares of the parent's rectangle, (0, 0) being its lower left corner.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);

    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 share);

    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // How much larger the rectangle is than the box of its anchors: its size when they coincide.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    // From the lower left anchor to that corner, and from the upper right anchor to that corner.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    void SetSize(Axis axis, float length);
    // Anchors one axis to the parent's left or top edge and covers `length` from `inset` inwards.
    void SetSpan(Axis axis, float inset, float length);

    // In the object's own space, whose origin is the pivot.
    Rect LocalRect() const;
    // Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;
    Vec3 WorldCenter() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    // Null at the top of a tree of rectangles.
    RectTransform* Parent() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    Vec2 AnchorPoint(const Rect& parent) const;
    void Place(Vec2 position);
    void Refresh() { Place(AnchoredPosition()); }

    // The parent's rectangle as last found, asked for in every placing; it counts while it lives on the parent.
    mutable Ref<RectTransform> parentRect;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100.0f, 100.0f};
    Vec2 anchoredPosition;

    // What Place last worked out.
    Vec2 size{100.0f, 100.0f};
    Vec2 placedPivot{0.5f, 0.5f};
    Vec2 placedAt;
};

// The base of everything that lives on a rectangle.
class Widget : public Component {
public:
    RectTransform& rect() const;

private:
    mutable Ref<RectTransform> ownRect;
};

}  // namespace engine::ui
