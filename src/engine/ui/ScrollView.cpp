/*
 * Scrolls by setting the content's anchored position, which a drag, the wheel and OnLateUpdate all
 * write. While a finger holds the content, OnLateUpdate measures its velocity; afterwards Coast
 * spends that velocity and springs back from beyond an end. TravelAlong supplies the limits and is
 * worked out anew at each use, so changes of size or scale count at once.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Layout.h"

namespace engine::ui {
namespace {

constexpr float RestSpeed = 1.0f;        // units/s
constexpr float RestDistance = 0.1f;     // units
constexpr float SpringSeconds = 0.1f;    // to come back from beyond an end
constexpr float PullResistance = 0.55f;  // share of the finger's way that the content follows beyond an end
constexpr float SpeedResponse = 15.0f;   // 1/s; how fast the measured speed follows the finger
constexpr float WheelStep = 96.0f;       // units per notch

// Gives less and less, and never more than `limit`.
float Resisted(float pull, float limit) {
    // A pull of 100 against a limit of 100 gives about 35.5. A limit of zero is caught before the
    // division.
    return limit > 0.0f ? Sign(pull) * limit * (1.0f - 1.0f / (std::abs(pull) * PullResistance / limit + 1.0f)) : 0.0f;
}

}  // namespace

float ScrollView::Travel::Clamp(float position) const {
    // The end is the lower bound, since content moves left or down to show its right or top end.
    return engine::Clamp(position, atEnd, atStart);
}

// Content that fits rests where its pivot says: at the top of the viewport for a pivot at its top.
ScrollView::Travel ScrollView::TravelAlong(Axis axis) const {
    const Vec2 scale = content->transform().LocalScale().XY();
    const Vec2 anchorPoint = content->transform().LocalPosition().XY() - content->AnchoredPosition();
    // The anchored position at which the lower left corners of content and viewport meet. It
    // counts in the viewport's space, so the content must be its direct child.
    const Vec2 startToStart = viewport->LocalRect().min - Scale(content->LocalRect().min, scale) - anchorPoint;
    const float excess = Along(Scale(content->Size(), scale) - viewport->Size(), axis);
    // Content of 200 in a viewport of 300 has 100 to spare, and a pivot of 1 shifts it by all of
    // that. Content of 500 has an excess of 200 instead, so its end lies 200 below its start.
    const float atStart = Along(startToStart, axis) + std::max(0.0f, -excess) * Along(content->Pivot(), axis);
    return {atStart, atStart - std::max(0.0f, excess)};
}

Vec2 ScrollView::NormalizedPosition() const {
    // An axis without travel reports the left or the top.
    Vec2 shares{0.0f, 1.0f};
    if (!content || !viewport) return shares;
    for (const Axis axis : {Axis::X, Axis::Y}) {
        const auto [atStart, atEnd] = TravelAlong(axis);
        if (atStart != atEnd)
            Along(shares, axis) = (atStart - Along(content->AnchoredPosition(), axis)) / (atStart - atEnd);
    }
    return shares;
}

void ScrollView::SetNormalizedPosition(Axis axis, float share) {
    if (!content || !viewport || std::isnan(share)) return;
    // Runs before the travel is read, as pending layouts may still change the sizes that it
    // depends on.
    RebuildDueLayouts();
    const auto [atStart, atEnd] = TravelAlong(axis);
    Vec2 position = content->AnchoredPosition();
    Along(position, axis) = LerpUnclamped(atStart, atEnd, share);
    Along(velocity, axis) = 0.0f;
    content->SetAnchoredPosition(position);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (IsDragging() || !content || !viewport) return;
    draggingPointer = event.pointerId;
    // Grabs where the finger was a frame ago, so the OnDrag that follows at once moves the content
    // by this frame's delta and not by the whole way to the threshold.
    grabPoint = viewport->ScreenToLocal(event.position - event.delta);
    grabbedPosition = content->AnchoredPosition();
    StopMovement();
    onBeginDrag.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Also turns away calls when no drag was accepted, since an empty optional equals no id.
    if (event.pointerId != draggingPointer) return;
    // Reckoned from the grab and not step by step, so the content finds the finger again after
    // being held at an end.
    const Vec2 wanted = grabbedPosition + viewport->ScreenToLocal(event.position) - grabPoint;
    Vec2 position = content->AnchoredPosition();
    for (const Axis axis : {Axis::X, Axis::Y}) {
        if (!Scrolls(axis)) continue;
        const float free = Along(wanted, axis);
        const float held = movement == Movement::Unrestricted ? free : TravelAlong(axis).Clamp(free);
        const float give = movement == Movement::Elastic ? Resisted(free - held, Along(viewport->Size(), axis)) : 0.0f;
        // With the end at -200, a viewport of 100 and a wanted -300, elastic content stands at
        // about -235.5.
        Along(position, axis) = held + give;
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (event.pointerId != draggingPointer) return;
    draggingPointer.reset();
    // Content held still beyond an end has settled, and without this OnLateUpdate would return
    // early and never spring it back.
    settled = false;
    onEndDrag.Raise();
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    // An exact diagonal counts as vertical.
    return Scrolls(std::abs(direction.x) > std::abs(direction.y) ? Axis::X : Axis::Y);
}

void ScrollView::OnWheel(float notches) {
    if (!content || !viewport || IsDragging() || !(horizontal || vertical)) return;
    // The wheel moves one axis, the vertical if it scrolls. Clamping applies here even to
    // unrestricted movement.
    const Axis axis = vertical ? Axis::Y : Axis::X;
    Vec2 position = content->AnchoredPosition();
    Along(position, axis) =
        TravelAlong(axis).Clamp(Along(position, axis) + (vertical ? -notches : notches) * WheelStep);
    StopMovement();
    content->SetAnchoredPosition(position);
}

float ScrollView::Coast(Axis axis, float position, float seconds) {
    const Travel travel = TravelAlong(axis);
    float& speed = Along(velocity, axis);
    if (const float rest = travel.Clamp(position); movement == Movement::Elastic && rest != position) {
        position = SmoothDamp(position, rest, speed, SpringSeconds, seconds);
        if (std::abs(position - rest) > RestDistance) return position;
        speed = 0.0f;
        return rest;
    }
    // The power makes the decay independent of the frame rate: at a rate of 0.135, a speed of 1000
    // is 135 after one second.
    speed = inertia && std::abs(speed) >= RestSpeed ? speed * std::pow(decelerationRate, seconds) : 0.0f;
    position += speed * seconds;
    // Elastic content may run past its end here; the branch above takes over on the next frame
    // with the speed left.
    if (movement != Movement::Clamped || travel.Clamp(position) == position) return position;
    speed = 0.0f;
    return travel.Clamp(position);
}

void ScrollView::OnLateUpdate() {
    if (!content || !viewport) return;
    Vec2 position = content->AnchoredPosition();
    const Vec2 spare = content->Size() - viewport->Size();
    // The spare size is compared as well, so that content or a viewport that is resized wakes a
    // view at rest.
    if (settled && position == lastPosition && spare == lastSpare && velocity == Vec2{}) return;

    const float seconds = Time::UnscaledDelta();
    if (!IsDragging()) {
        for (const Axis axis : {Axis::X, Axis::Y}) {
            if (Scrolls(axis)) Along(position, axis) = Coast(axis, Along(position, axis), seconds);
        }
        content->SetAnchoredPosition(position);
    } else if (inertia && seconds > 0.0f) {
        // Blended over several frames, so one uneven frame hardly counts, while a finger that
        // rests before lifting lets the speed die away.
        velocity = Lerp(velocity, (position - lastPosition) / seconds, seconds * SpeedResponse);
    }
    settled = position == lastPosition && spare == lastSpare;
    lastPosition = position;
    lastSpare = spare;
    if (!settled) onValueChanged.Raise(NormalizedPosition());
}

}  // namespace engine::ui
