/*
 * Gathers what the platform feeds between frames and turns it into one unchanging picture for each
 * frame. Key, wheel, hover and tilt input collects in `fed`, while touch events queue in
 * `reports`. BeginFrame copies the first into `now` and applies the second to `touches` and
 * `primary`, and the queries only read the results, so it has to run before them in each frame.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <utility>

#include "engine/core/Lists.h"

namespace engine {
namespace {

constexpr float PointerAxisPerPixel = 0.1f;

using Keys = std::bitset<static_cast<int>(Key::Control) + 1>;

struct TouchReport {
    int id;
    TouchPhase phase;
    Vec2 position;
};

struct State {
    Keys held, pressed, released;
    Vec2 hover;
    float wheel = 0;
    Vec3 tilt;
};

State now, fed;
std::vector<TouchReport> reports;
std::vector<Touch> touches;
Touch primary;
bool primaryPresent = false;
Vec2 pointerPosition, pointerDelta;
bool tiltSensor = false;

Touch* FindTouch(int id) {
    return FindIf(touches, [&](const Touch& touch) { return touch.id == id; });
}

// False when the report has to wait for the next frame, so that no phase is missed.
bool Apply(const TouchReport& report) {
    Touch* touch = FindTouch(report.id);
    if (report.phase == TouchPhase::Began) {
        // A repeated down of a pressed finger is dropped. If the touch with this id ended in this
        // frame, the new down waits until the next frame erases it.
        if (touch) return touch->IsPressed();
        touches.push_back({report.id, TouchPhase::Began, report.position, {}, report.position});
        if (touches.size() == 1) primary = touches.back();
        return true;
    }
    if (!touch || !touch->IsPressed()) return true;
    // A finger that goes down and up between two frames thus shows Began in this frame and Ended
    // in the next.
    if (touch->phase == TouchPhase::Began) return false;
    touch->phase = report.phase;
    if (report.phase == TouchPhase::Moved) {
        touch->delta += report.position - touch->position;
        touch->position = report.position;
    }
    return true;
}

void AdvanceTouches() {
    std::erase_if(touches, [](const Touch& touch) { return !touch.IsPressed(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    std::vector<int> waitingIds;
    for (const TouchReport& report : std::exchange(reports, {})) {
        // Once one report waits, later ones with the same id wait behind it in order; otherwise an
        // up could overtake its own move.
        if (!Contains(waitingIds, report.id) && Apply(report)) continue;
        AddOnce(waitingIds, report.id);
        reports.push_back(report);
    }
    // The copy from the last frame still counts as pressed in the frame the finger ends, so
    // primaryPresent stays true for that frame and turns false in the next. That makes IsPointerUp
    // true just once.
    const Touch* touch = primary.IsPressed() ? FindTouch(primary.id) : nullptr;
    primaryPresent = touch != nullptr;
    primary.delta = {};
    if (touch) primary = *touch;
}

float KeyAxis(Key low, Key otherLow, Key high, Key otherHigh) {
    // Opposite keys cancel out to 0, and two held keys on one side count once.
    return (Input::IsKeyHeld(high) || Input::IsKeyHeld(otherHigh)) -
           (Input::IsKeyHeld(low) || Input::IsKeyHeld(otherLow));
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return touches;
}

const Touch& Input::PrimaryTouch() {
    return primary;
}

bool Input::IsPointerDown() {
    return primary.phase == TouchPhase::Began;
}

bool Input::IsPointerHeld() {
    return primary.IsPressed();
}

bool Input::IsPointerUp() {
    return primaryPresent && !primary.IsPressed();
}

Vec2 Input::PointerPosition() {
    return pointerPosition;
}

float Input::Wheel() {
    return now.wheel;
}

bool Input::IsKeyDown(Key key) {
    return now.pressed[static_cast<int>(key)];
}

bool Input::IsKeyHeld(Key key) {
    return now.held[static_cast<int>(key)];
}

bool Input::IsKeyUp(Key key) {
    return now.released[static_cast<int>(key)];
}

float Input::Axis(std::string_view name) {
    if (name == "Horizontal") return KeyAxis(Key::Left, Key::A, Key::Right, Key::D);
    if (name == "Vertical") return KeyAxis(Key::Down, Key::S, Key::Up, Key::W);
    if (name == "Mouse X") return pointerDelta.x * PointerAxisPerPixel;
    if (name == "Mouse Y") return pointerDelta.y * PointerAxisPerPixel;
    return 0;
}

Vec3 Input::Tilt() {
    return now.tilt;
}

bool Input::HasTilt() {
    return tiltSensor;
}

void Input::FeedTouchDown(int id, Vec2 position) {
    reports.push_back({id, TouchPhase::Began, position});
}

void Input::FeedTouchMove(int id, Vec2 position) {
    reports.push_back({id, TouchPhase::Moved, position});
}

void Input::FeedTouchUp(int id) {
    reports.push_back({id, TouchPhase::Ended, {}});
}

void Input::FeedHover(Vec2 position) {
    fed.hover = position;
}

void Input::FeedWheel(float notches) {
    fed.wheel += notches;
}

void Input::FeedKey(Key key, bool down) {
    const int bit = static_cast<int>(key);
    // Key repeats stop here, so pressed marks only a real change. A key tapped between two frames
    // sets both pressed and released, though held is false again.
    if (fed.held[bit] == down) return;
    fed.held[bit] = down;
    (down ? fed.pressed : fed.released)[bit] = true;
}

void Input::FeedTilt(Vec3 gravity) {
    fed.tilt = gravity;
}

void Input::SetTiltSensor(bool present) {
    tiltSensor = present;
}

void Input::FeedReleaseAll() {
    // Queued reports go first, so a finger whose down was still waiting never appears.
    reports.clear();
    for (const Touch& touch : touches) reports.push_back({touch.id, TouchPhase::Canceled, {}});
    fed.released |= std::exchange(fed.held, {});
}

void Input::BeginFrame() {
    const Vec2 lastHover = now.hover;
    now = fed;
    // Presses, releases and wheel turns belong to one frame; held keys, hover and tilt last until
    // they are fed anew.
    fed.pressed = fed.released = {};
    fed.wheel = 0;
    AdvanceTouches();
    pointerDelta = primaryPresent ? primary.delta : now.hover - lastHover;
    // With no primary touch and a still mouse, the position stays where the finger lifted instead
    // of jumping back to an old hover.
    if (primaryPresent || now.hover != lastHover) pointerPosition = primaryPresent ? primary.position : now.hover;
}

}  // namespace engine
