// The curves along which a tween goes from its start to its end.
#pragma once

namespace tween {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutExpo,
    InBack,
    OutBack,
};

inline constexpr Ease DefaultEase = Ease::OutQuad;

// Exactly 0 at t = 0 and exactly 1 at t = 1; the back eases leave that range in between.
float Evaluate(Ease ease, float t);

}  // namespace tween
