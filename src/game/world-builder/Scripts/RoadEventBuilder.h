// The scene's catalogue of road events: small scenes such as road works, by size, lane count and category.
#pragma once

#include "engine/core/Template.h"
#include "game/universal/BuildResults.h"
#include "game/universal/SceneSingleton.h"
#include "game/universal/SerializableDictionary.h"
#include "game/universal/Utils.h"

namespace Dorvu {

class RoadEventBuilder : public SceneSingleton<RoadEventBuilder>, public BuildResults {
public:
    enum class RoadEventSize { S, M, L };
    // None asks for any.
    enum class RoadEventCategory { None, Hitchhiker, PoliceStop, Refugee, StrandedVehicle, Emergency, RoadWork };
    using ByCategory = SerializableDictionary<RoadEventCategory, std::vector<engine::Template>>;
    using ByLanes = SerializableDictionary<int, ByCategory>;

    struct RoadEventData {
        engine::Ref<engine::Object> roadEvent;
        int lanes = 0;
        RoadEventCategory category{};
        RoadEventSize size{};
    };
    struct ScriptData {
        RoadEventCategory category{};
        const ScriptType* script = nullptr;
        std::vector<Utils::ScriptPropertyData> properties;
    };

    // A smaller size should hold every lane count and category of the larger ones.
    SerializableDictionary<RoadEventSize, ByLanes> buildedAssets;

    // For authoring only.
    engine::Ref<engine::Object> model, roadEvent;
    std::string roadEventNameStartsWith = "AnimationGroup_";
    std::string exportPath = "Assets/Miscellaneous/Prefabs/Road Events";
    std::vector<RoadEventData> roadEvents;

    // The event arrives asleep under a hidden container; nothing does when none fits. A request for any category may
    // be met by a smaller size.
    engine::Future<engine::Ref<engine::Object>> AddRoadEvent(RoadEventSize size, int lanes, RoadEventCategory category);

private:
    const ByCategory* FindTable(RoadEventSize size, int lanes) const;
    // None when the catalogue has no table for the request; an empty list when a table was found but offers nothing.
    const std::vector<engine::Template>* DrawCandidates(RoadEventSize size, int lanes,
                                                        RoadEventCategory category) const;

    engine::Ref<engine::Object> hiddenParent;
};

}  // namespace Dorvu
