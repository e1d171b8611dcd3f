// The scene's pool of the arrows that float over what the player should use next.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"

// Marks the arrow's template.
class ArrowIndicator : public engine::Component {};

class ArrowManager : public engine::Component {
public:
    static inline engine::Ref<ArrowManager> Instance;

    engine::Template arrowPrefab;
    int initialPoolSize = 5;

    // The arrow follows the target until it is returned. Nothing without a template.
    engine::Ref<engine::Object> SpawnArrow(engine::Transform& target, engine::Vec3 worldOffset);
    void ReturnArrow(const engine::Ref<engine::Object>& arrow);

    void OnCreate() override;

private:
    void InitializePool();
    void CreateNewArrow();

    std::vector<engine::Ref<engine::Object>> pool;  // the longest unused first
};
