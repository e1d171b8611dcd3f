// Opens a scene of one canvas for a test.
#pragma once

#include <gmock/gmock.h>

#include "content/kit/ScreenKit.h"
#include "engine/storage/Scenes.h"
#include "support/Touches.h"

namespace test {

inline void OpenInterface(const std::function<void(engine::Object& canvas)>& build) {
    engine::Scenes::Open([&](engine::Scene& scene) { build(kit::Canvas(scene.Add("Interface"))); });
    RunFrames();
}

template <class T>
T& Named(std::string_view path) {
    return *engine::FindObject(path, engine::Inactive::Include)->Get<T>();
}

// Its box on the screen, in whole pixels: left, bottom, right, top.
inline std::array<int, 4> ScreenBox(std::string_view path) {
    const auto corners = Named<engine::ui::RectTransform>(path).WorldCorners();
    using engine::RoundToInt;
    return {RoundToInt(corners[0].x), RoundToInt(corners[0].y), RoundToInt(corners[2].x), RoundToInt(corners[2].y)};
}

}  // namespace test
