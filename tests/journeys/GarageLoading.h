// The newer generation changes scene behind an overlay that takes the touches.
#pragma once

#include <gtest/gtest.h>

#include "engine/storage/Scenes.h"
#include "game/services/scene/SceneLoadManager.h"
#include "support/Harness.h"

namespace test {

// Until the overlay has gone, too.
inline void WaitForGarageScene(std::string_view name) {
    const auto& loader = Talvoric::Scene::SceneLoadManager::Instance;
    ASSERT_TRUE(RunUntil([&] { return engine::Scenes::ActiveName() == name && !loader->IsLoading(); }, 5));
}

}  // namespace test
