// What the player is doing during this frame. Positions are in pixels, with y up.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/math/Vector.h"

namespace engine {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Space, Enter, Escape, Tab, Shift, Control
};
ENUM_NAMES(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
           Left, Right, Up, Down, Space, Enter, Escape, Tab, Shift, Control)
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger is Began for exactly one frame and Ended or Canceled for exactly one later frame, however short the tap.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Ended;
    Vec2 position{};
    Vec2 delta{};
    Vec2 startPosition{};

    bool IsPressed() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

class Input {
public:
    // The mouse, while its left button is down, is the touch with this id.
    static constexpr int MouseTouchId = 0;

    // In the order they began.
    static const std::vector<Touch>& Touches();
    // The finger that went down while no other was; after it has lifted it stays here, Ended.
    static const Touch& PrimaryTouch();
    static bool IsPointerDown();  // the primary touch began in this frame
    static bool IsPointerHeld();
    static bool IsPointerUp();  // it ended in this frame
    // The primary touch's, or the mouse's while it hovers.
    static Vec2 PointerPosition();
    // Notches turned in this frame; away from the player is positive.
    static float Wheel();

    static bool IsKeyDown(Key key);  // it went down in this frame
    static bool IsKeyHeld(Key key);
    static bool IsKeyUp(Key key);
    // "Horizontal" and "Vertical": the arrows or WASD, -1..1. "Mouse X" and "Mouse Y": a tenth of the pointer's
    // movement in this frame.
    static float Axis(std::string_view name);
    // Gravity on the device's screen, in g: x grows as its right edge is lowered. Zero without a sensor.
    static Vec3 Tilt();
    // Whether the device has a sensor for it.
    static bool HasTilt();

    // The platform's side. What is fed shows from the next frame on.
    static void FeedTouchDown(int id, Vec2 position);
    static void FeedTouchMove(int id, Vec2 position);
    static void FeedTouchUp(int id);
    static void FeedHover(Vec2 position);
    static void FeedWheel(float notches);
    static void FeedKey(Key key, bool down);
    static void FeedTilt(Vec3 gravity);
    static void SetTiltSensor(bool present);
    // Cancels every finger and lifts every key, as when the window loses focus.
    static void FeedReleaseAll();
    static void BeginFrame();
};

}  // namespace engine
