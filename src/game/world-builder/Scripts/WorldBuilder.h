// Loads and releases a scene's chunks and sectors, and holds the switches that streamed content follows.
#pragma once

#include "game/universal/SceneSingleton.h"
#include "game/world-builder/Scripts/BuildVocabulary.h"
#include "game/world-builder/Scripts/SectorController.h"
#include "game/world-builder/Scripts/WorldEvents.h"

namespace Dorvu {

class WorldBuilder : public SceneSingleton<WorldBuilder>, public BuildVocabulary {
public:
    using WorldEventsClass = WorldEvents;
    using Assets = std::vector<engine::Template>;
    using Loaded = engine::Ref<engine::Object>;
    using Instances = std::vector<Loaded>;
    using SingleCallback = std::function<void(const engine::Template&, const Loaded&)>;
    using MultipleCallback = std::function<void(const Assets&, const Instances&)>;

    // Before any spawner.
    static constexpr int ExecutionOrder = -100;

    bool enableNightMode = false;
    bool enableRealLights = true;
    bool enablePhysicsWhileLoading = false;
    SectorController::DetailQuality detailQuality = SectorController::DetailQuality::Low;
    WorldEventsClass worldEvents;

    // A synchronous load is done inside the call and makes a root. Any other arrives asleep under a hidden container.
    // An asset that cannot be loaded gives an empty instance.
    engine::Future<Loaded> AddSingle(const engine::Template& asset, bool synchronous, SingleCallback callback = {});
    engine::Future<Instances> AddMultiple(const Assets& assets, bool synchronous, MultipleCallback callback = {});
    // They call back once the loader has let the instances go. What it did not make is left as it is.
    void RemoveSingle(const Loaded& asset, const engine::Action& callback = {});
    void RemoveMultiple(const Instances& assets, const engine::Action& callback = {});

    void OnCreate() override;

private:
    engine::Routine Load(Assets assets, bool synchronous, std::function<void(const Instances&)> deliver);
    engine::Routine RemoveSingleRoutine(Loaded asset, engine::Action callback);
    engine::Routine RemoveMultipleRoutine(Instances assets, engine::Action callback);
    static void Release(const Loaded& asset);

    engine::Ref<engine::Object> hiddenParent;
};

}  // namespace Dorvu
