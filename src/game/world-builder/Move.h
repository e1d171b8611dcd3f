// Bobs its object up from its parent's origin and down again, for as long as it is enabled.
#pragma once

#include "packages/tween/Tween.h"

class Move : public engine::Component {
public:
    static constexpr float Height = 0.5f;  // m
    static constexpr float RiseSeconds = 1;

    tween::Tween tween;

    void OnEnable() override {
        tween = tween::LocalMoveY(transform(), Height, RiseSeconds)
                    .SetEase(tween::Ease::InOutSine)
                    .SetLoops(tween::Forever, tween::Loop::Yoyo);
    }
    void OnDisable() override {
        tween.Kill();
        transform().SetLocalPosition({});
    }
};
