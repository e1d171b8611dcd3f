/*
 * Checks the safe area and screen size on each update and moves the anchors only when one of them
 * changes.
 */
#include "game/garage/screen/SafeAreaFitter.h"

#include "engine/core/App.h"
#include "game/garage/GarageHelpers.h"

using namespace engine;
using namespace garage;

void SafeAreaFitter::OnUpdate() {
    if (Screen::SafeArea() != _lastSafeArea || Screen::Size() != _lastScreenSize) Apply();
}

void SafeAreaFitter::Apply() {
    _lastSafeArea = Screen::SafeArea();
    _lastScreenSize = Screen::Size();
    // Guards the divisions below.
    if (_lastScreenSize.x <= 0 || _lastScreenSize.y <= 0) return;
    // Anchors are fractions: pixel 50 on a screen 1000 wide gives 0.05.
    const auto share = [this](Vec2 pixel) { return Vec2{pixel.x / _lastScreenSize.x, pixel.y / _lastScreenSize.y}; };
    auto& rect = ui::RectTransform::Of(object());
    rect.SetAnchors(share(_lastSafeArea.min), share(_lastSafeArea.max));
    rect.SetOffsets({}, {});
}
