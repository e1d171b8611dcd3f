// The application: its frame, its life cycle, and what it knows of the device. The platform or a test drives it.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/math/Bounds.h"

namespace engine {

class App {
public:
    // Input, physics steps, OnUpdate, routines, delayed calls, tweens and loads, OnLateUpdate, draw, end-of-frame
    // waits, destruction, and last a change of scene. OnStart runs before whichever callback would come next.
    static void Frame(float realSeconds, const Action& draw = {});
    // Both write the preferences after the callbacks when the game goes to the background.
    static void SetFocus(bool focused);
    static void SetPaused(bool paused);
    // Asks whoever runs the frames to call Shutdown.
    static void RequestQuit() { quitRequested = true; }
    static bool IsQuitRequested() { return quitRequested; }
    // OnAppQuit, then the teardown of everything, then the preferences.
    static void Shutdown();

    // Callbacks and routines that have thrown so far.
    static int FaultCount();

    // Frames a second; 0 for no limit.
    static inline int targetFrameRate = 60;
    // In English: "Turkish".
    static inline std::string systemLanguage = "English";
    // Whether fingers are the only input. The mouse appears as a finger either way.
    static inline bool isMobile = false;
    // Raised when whatever is held in memory should reach the disk.
    static inline Event<> OnPersist;

private:
    static void RunPhysicsSteps();

    static inline bool quitRequested = false;
};

// The window, in pixels with y up.
class Screen {
public:
    static Vec2 Size() { return size; }
    static Rect SafeArea() { return safeArea; }
    static void Resize(Vec2 pixels) { Resize(pixels, {{}, pixels}); }
    static void Resize(Vec2 pixels, Rect safe) {
        size = pixels;
        safeArea = safe;
    }

private:
    static inline Vec2 size{1280, 720};
    static inline Rect safeArea{{}, {1280, 720}};
};

}  // namespace engine
