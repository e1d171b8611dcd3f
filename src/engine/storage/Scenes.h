// The game's scenes, by build index and by name. One is open at a time.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

// What a scene's builder adds its roots to. No callback runs until the builder has returned; then everything is
// created in order of execution and of authoring.
class Scene {
public:
    Object& Add(std::string name) { return Object::Create(std::move(name)); }
};

using SceneBuilder = std::function<void(Scene& scene)>;

// A change of scene under way. It happens at the end of a frame, the next one at the earliest.
struct SceneChange {
    static constexpr float ReadyProgress = 0.9f;

    // While false, progress stops at ReadyProgress and the old scene stays.
    bool allowActivation = true;
    float progress = 0;
    bool done = false;
};

class Scenes {
public:
    // For a scene that is reached by name only.
    static constexpr int NoIndex = -1;

    static void Register(int index, std::string name, SceneBuilder builder);
    static bool CanLoad(int index);
    static bool CanLoad(std::string_view name);

    // Null, with an error in the log, for an unknown scene. A later request takes the place of an unfinished one.
    static std::shared_ptr<SceneChange> Load(int index);
    static std::shared_ptr<SceneChange> Load(std::string_view name);
    // Changes scene inside the call. For the first scene and for tests: never from a callback.
    static void Open(int index);
    static void Open(std::string_view name);
    static void Open(const SceneBuilder& builder);

    static int ActiveIndex();
    static const std::string& ActiveName();

    // After the new scene's OnCreate calls and before its OnStart calls.
    static inline Event<> OnLoaded;
};

}  // namespace engine
