// The terms in which chunk and sector templates are prepared. The world builder carries them; the game reads none.
#pragma once

#include <array>

#include "engine/core/Template.h"
#include "game/universal/BuildResults.h"
#include "game/universal/FieldMarkers.h"
#include "game/universal/SerializableDictionary.h"
#include "game/universal/Utils.h"

namespace engine {
class AudioClip;
struct AudioMixerGroup;
}  // namespace engine

namespace Dorvu {

struct BuildVocabulary {
    // None is zero, so a theme initialised with empty braces, as in ChunkController, means no
    // theme.
    enum class ChunkTheme { None, Generic, Mountain, City };
    // The entries are not listed in the order of their numbers. When adding one, note that 6 is
    // unused and 21 is the highest so far; a duplicate number would compile and make two modules
    // indistinguishable.
    enum class TagModule {
        None = 0,
        LOD = 7,
        RoadStart = 1,
        RoadEnd = 2,
        TrafficRoad = 3,
        FollowLine = 18,
        TrafficLights = 4,
        TrafficIntersection = 19,
        TrafficObstruction = 20,
        Graffiti = 5,
        MapStart = 8,
        MapEnd = 9,
        SectorTrigger = 10,
        FakeLight = 11,
        RealLight = 12,
        Rotator = 13,
        Stepper = 17,
        SpawnRoadEvent = 14,
        SpawnVehicle = 15,
        SpawnAnimation = 16,
        Details = 21,
    };

    // What buildedAssets holds for each theme.
    struct ThemeData {
        std::vector<engine::Template> extensionChunks, transitionChunks;
    };
    struct LayerLOD {
        LayerAttribute layer = 0;
        float lod1Percentage = 0, lod2Percentage = 0;
    };
    // Names the script as text, with its property values beside it, so this header needs no
    // script's type.
    struct ScriptData {
        std::string script;
        std::vector<Utils::ScriptPropertyData> properties;
    };
    // What a tagged part of a model becomes.
    struct TagData {
        std::string tag;
        int priority = 0;
        TagAttribute motraTag;
        LayerAttribute motraLayer = 0;
        Utils::MotraBool invisible{};
        // Empty braces give the type's zero value; defaultShadow below is a separate setting and
        // is not applied here.
        Utils::MotraShadow shadow{};
        Utils::MotraReflection reflection{};
        engine::Ref<engine::Transform> probeAnchor;
        Utils::MotraColliders collider{};
        // Being optional, it can tell "no material given" from a material with default values.
        std::optional<PhysicMaterial> physicMaterial;
        bool groundMaterial = false;
        std::shared_ptr<engine::Material> renderMaterial;
        // Starts as TagModule::None.
        TagModule module{};
        float defaultSpawnChance = 0.5f;
        bool renderNavigation = false;
        LayerAttribute navigationLayer = 0;
        std::shared_ptr<engine::Material> navigationColor;
        // The braces matter: without them the two numbers would start out indeterminate.
        std::array<int, 2> navigationOffsetRange{};
        std::vector<ScriptData> scripts;
        engine::Template spawn;
        std::shared_ptr<engine::AudioClip> audio;
        // Not owned, unlike the clip above, so the group must outlive this entry.
        const engine::AudioMixerGroup* audioMixerGroup = nullptr;
        engine::Vec2 audioRange{0, 500};  // m
        float audioVolume = 1, audioPitch = 1, audioDoppler = 0;
    };
    struct TagDataGroup {
        std::string name;
        std::vector<TagData> tags;
    };

    std::string chunkNameStartsWith = "Chunk_";
    std::vector<LayerLOD> layerLODs;
    LayerAttribute defaultLayer = 0;
    Utils::MotraShadow defaultShadow = Utils::MotraShadow::Off;
    Utils::MotraReflection defaultReflection = Utils::MotraReflection::Off;
    std::string exportPathChunks = "Assets/Miscellaneous/Prefabs/Chunks";
    std::string exportPathSectors = "Assets/Miscellaneous/Prefabs/Sectors";
    // Groups hold their tags by value, so editing a tag here does not change an equal one in
    // tagsData.
    std::vector<TagDataGroup> groupedTags;
    std::vector<engine::Template> buildedAssetsUncategorized;
    // Keyed by theme; templates without one have the plain list above.
    SerializableDictionary<ChunkTheme, ThemeData> buildedAssets;
    std::vector<TagData> tagsData;
};

}  // namespace Dorvu
