/*
 * Drains SDL's event queue on each Pump and turns events into calls on Input or App. Handle sorts
 * them by kind and leaves window, mouse and finger events to their own methods. The left mouse
 * button and the fingers both reach Input as touches, placed in pixels with y up. Which of them
 * are down is remembered between events, and losing the focus clears that memory.
 */
#include "engine/platform/EventPump.h"

#include <SDL.h>

#include <csignal>
#include <optional>

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

// A signal handler may do little more than write such a flag, so the quit itself waits for the
// next Pump.
volatile std::sig_atomic_t signalled = 0;

// By position, so that WASD is a cluster on every keyboard layout.
std::optional<Key> KeyOf(SDL_Scancode code) {
    // Needs Key to begin with the letters in order: D lies 3 past A and becomes the Key of value
    // 3.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return static_cast<Key>(code - SDL_SCANCODE_A);
    switch (code) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::Control;
        default: return std::nullopt;
    }
}

void OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int index = 0; index < SDL_NumSensors(); index++) {
        // Updates come only from an opened sensor, so the first accelerometer that opens is left
        // open. With none, tilt is simply not switched on.
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL && SDL_SensorOpen(index)) {
            return Input::SetTiltSensor(true);
        }
    }
}

// The sensor gives the push against gravity, along the axes of a device held upright.
Vec3 GravityOnScreen(const float* reading) {
    const Vec3 gravity = Vec3{reading[0], reading[1], reading[2]} / -SDL_STANDARD_GRAVITY;
    switch (SDL_GetDisplayOrientation(0)) {
        // With the device's right side up, a reading of about (9.8, 0, 0) gives gravity (-1, 0,
        // 0), and this turns it to (0, -1, 0), down the screen.
        case SDL_ORIENTATION_LANDSCAPE: return {-gravity.y, gravity.x, gravity.z};
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return {gravity.y, -gravity.x, gravity.z};
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return {-gravity.x, -gravity.y, gravity.z};
        default: return gravity;
    }
}

Vec2 PointOf(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

EventPump::EventPump(const Window& window) : window(window) {
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { signalled = 1; });
    OpenAccelerometer();
}

void EventPump::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (signalled) App::RequestQuit();
    // Comparing the sizes on each Pump catches a change of pixel size whatever event came with it.
    if (window.PixelSize() != Screen::Size()) Screen::Resize(window.PixelSize());
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return App::RequestQuit();
        case SDL_APP_WILLENTERBACKGROUND: return App::SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return App::SetPaused(false);
        case SDL_WINDOWEVENT: return HandleWindow(event);
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouse(event);
        case SDL_MOUSEWHEEL: return Input::FeedWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        case SDL_SENSORUPDATE: return Input::FeedTilt(GravityOnScreen(event.sensor.data));
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const std::optional<Key> key = KeyOf(event.key.keysym.scancode); key && !event.key.repeat) {
                Input::FeedKey(*key, event.type == SDL_KEYDOWN);
            }
    }
}

void EventPump::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return App::SetFocus(true);
        case SDL_WINDOWEVENT_MINIMIZED: return App::SetPaused(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return App::SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Releases made while another window has the focus may not arrive, so everything is
            // let go now. A finger still down is then unknown, and ignored until it touches anew.
            touchIds.clear();
            mouseDown = false;
            Input::FeedReleaseAll();
            App::SetFocus(false);
    }
}

void EventPump::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        const Vec2 position = window.ToPixels(PointOf(event.motion.x, event.motion.y));
        return mouseDown ? Input::FeedTouchMove(Input::MouseTouchId, position) : Input::FeedHover(position);
    }
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // The button is tested first, so that other buttons leave mouseDown alone. The exchange then
    // drops a report that changes nothing, such as a release that follows a loss of focus.
    if (event.button.button != SDL_BUTTON_LEFT || std::exchange(mouseDown, down) == down) return;
    if (!down) return Input::FeedTouchUp(Input::MouseTouchId);
    Input::FeedTouchDown(Input::MouseTouchId, window.ToPixels(PointOf(event.button.x, event.button.y)));
}

void EventPump::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad
    // Finger places are fractions of the window with y down: (0.25, 0.1) in 2000 by 1000 pixels
    // becomes (500, 900).
    const Vec2 position = Scale(Vec2{finger.x, 1 - finger.y}, window.PixelSize());
    if (event.type == SDL_FINGERDOWN) return Input::FeedTouchDown(touchIds[finger.fingerId] = ++lastTouchId, position);
    const auto known = touchIds.find(finger.fingerId);
    if (known == touchIds.end()) return;
    // A lift brings a last position, which FeedTouchUp does not take, so it goes ahead as a move.
    Input::FeedTouchMove(known->second, position);
    if (event.type != SDL_FINGERUP) return;
    Input::FeedTouchUp(known->second);
    touchIds.erase(known);
}

}  // namespace engine
