// The game's time, in seconds. It moves only between frames and physics steps.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float PhysicsStep = 0.02f;
    // A slower frame counts as this long, so that catching up cannot spiral.
    static constexpr float LongestFrame = 0.1f;

    // The scaled length of this frame; inside a physics step, of that step.
    static float Delta() { return delta; }
    static float UnscaledDelta() { return unscaledDelta; }
    // Since the game began.
    static float Now() { return static_cast<float>(now); }
    static float UnscaledNow() { return static_cast<float>(unscaledNow); }
    static double PreciseNow() { return now; }
    static double PreciseUnscaledNow() { return unscaledNow; }
    static std::int64_t FrameCount() { return frameCount; }
    static std::int64_t StepCount() { return stepCount; }
    // How far the frame is past the last physics step, in 0..1, for interpolating.
    static float StepFraction() { return static_cast<float>(unsimulated / PhysicsStep); }

    // At 0 frames still run, with a Delta of 0, and physics stops.
    static float Scale() { return scale; }
    static void SetScale(float value) { scale = value > 0 ? value : 0; }

private:
    friend class App;

    static inline float delta = 0, unscaledDelta = 0, scale = 1;
    static inline double now = 0, unscaledNow = 0, unsimulated = 0;
    static inline std::int64_t frameCount = 0, stepCount = 0;
};

}  // namespace engine
