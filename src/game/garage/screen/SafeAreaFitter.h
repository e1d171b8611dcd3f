// Keeps its rectangle inside the display's safe area.
#pragma once

#include "engine/math/Bounds.h"
#include "game/garage/GarageFwd.h"

class SafeAreaFitter : public engine::Component {
public:
    void Apply();

    void OnCreate() override { Apply(); }
    void OnUpdate() override;

private:
    engine::Rect _lastSafeArea;
    engine::Vec2 _lastScreenSize;
};
