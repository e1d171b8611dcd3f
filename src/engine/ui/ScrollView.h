// Lets a finger or the wheel move content that is larger than its viewport.
#pragma once

#include <optional>

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class ScrollView : public Widget, public DragHandler, public WheelHandler {
public:
    Ref<RectTransform> viewport;
    Ref<RectTransform> content;  // a child of the viewport
    bool horizontal = true;
    bool vertical = true;

    enum class Movement { Unrestricted, Elastic, Clamped };
    Movement movement = Movement::Elastic;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after a second
    Vec2 velocity;                    // units/s; kept up during a drag

    // The normalised position, late in any frame in which the content has moved, whoever moved it.
    UiEvent<Vec2> onValueChanged;
    UiEvent<> onBeginDrag;
    UiEvent<> onEndDrag;

    // 0 shows the left or bottom end of the content, 1 the right or top end.
    Vec2 NormalizedPosition() const;
    float HorizontalPosition() const { return NormalizedPosition().x; }
    float VerticalPosition() const { return NormalizedPosition().y; }
    void SetHorizontalPosition(float share) { SetNormalizedPosition(Axis::X, share); }
    void SetVerticalPosition(float share) { SetNormalizedPosition(Axis::Y, share); }

    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return draggingPointer.has_value(); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool WantsDrag(Vec2 direction) const override;
    void OnWheel(float notches) override;
    void OnLateUpdate() override;

private:
    // The anchored positions of the content that show its two ends; equal when it fits.
    struct Travel {
        float atStart = 0.0f;
        float atEnd = 0.0f;

        float Clamp(float position) const;
    };

    bool Scrolls(Axis axis) const { return axis == Axis::X ? horizontal : vertical; }
    Travel TravelAlong(Axis axis) const;
    void SetNormalizedPosition(Axis axis, float share);
    float Coast(Axis axis, float position, float seconds);

    std::optional<int> draggingPointer;
    Vec2 grabPoint;
    Vec2 grabbedPosition;

    bool settled = false;
    Vec2 lastPosition;
    Vec2 lastSpare;
};

}  // namespace engine::ui
