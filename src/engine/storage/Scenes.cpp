/*
 * Keeps the table of registered scenes and swaps the open one for another. Load only leaves a
 * request with SceneChanger, which carries it out after a later frame, while Open swaps at once.
 * Both end in Replace, which tears the old scene down before it builds the new one and releases
 * unused resources last.
 */
#include "engine/storage/Scenes.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/App.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

struct Entry {
    int index = Scenes::NoIndex;
    std::string name;
    SceneBuilder builder;
};

std::vector<Entry> entries;
// A copy and not a pointer into the table, since Register erases and moves entries.
Entry activeScene;

const Entry* Find(int index) {
    // Entries without an index all carry NoIndex, so a search for it must find nothing.
    return FindIf(entries, [&](const Entry& entry) { return entry.index == index && index != Scenes::NoIndex; });
}

const Entry* Find(std::string_view name) {
    return FindIf(entries, [&](const Entry& entry) { return entry.name == name; });
}

// A scene is built from many passing parts that leave holes all through the heap, and the allocator gives back only
// what lies at its top. These pages would otherwise stay the game's until something happened to fill them.
void GiveBackFreedPages() {
#ifdef __GLIBC__
    // The 0 asks for no spare room to be left at the top of the heap.
    malloc_trim(0);
#endif
}

// Takes its entry by value: callbacks that run during the change may register scenes or request
// another one, which would alter the source.
void Replace(Entry next) {
    detail::Lifecycle::DestroyScene(false);
    detail::RunSystems(&System::AfterSceneTeardown);
    App::OnPersist.Raise();
    GiveBackFreedPages();

    // Set before the builder runs, so that ActiveIndex and ActiveName already tell of the new
    // scene inside it and in OnLoaded.
    activeScene = std::move(next);
    Scene scene;
    detail::Lifecycle::BeginScene();
    Guarded(nullptr, [&] { activeScene.builder(scene); });
    detail::Lifecycle::FinishScene();
    Guarded(nullptr, [] { Scenes::OnLoaded.Raise(); });
    // What the old scene alone used goes now that the new one holds what it shares with it.
    Resources::ReleaseUnused();
    GiveBackFreedPages();
}

class SceneChanger final : public System {
public:
    // There is one slot, so a new request overwrites the last. The SceneChange handed out for an
    // overwritten request never becomes done.
    std::shared_ptr<SceneChange> Request(const Entry& entry) {
        target = entry;
        requestFrame = Time::FrameCount();
        return pending = std::make_shared<SceneChange>();
    }

private:
    void AfterFrame() override {
        if (!pending) return;
        pending->progress = SceneChange::ReadyProgress;
        // With a request made at frame count 100, the AfterFrame that still sees 100 only reports
        // ReadyProgress. The change comes at a later count, once activation is allowed.
        if (!pending->allowActivation || requestFrame == Time::FrameCount()) return;
        // The slot is emptied before Replace, so that a Load from the new scene's builder or
        // callbacks is kept for a later frame and not wiped out afterwards.
        const auto change = std::exchange(pending, nullptr);
        Replace(target);
        change->progress = 1;
        change->done = true;
    }

    std::shared_ptr<SceneChange> pending;
    Entry target;
    std::int64_t requestFrame = 0;
};

template <class Key>
const Entry* FindOrComplain(Key key) {
    const Entry* entry = Find(key);
    if (!entry) Log::Error("[Scenes] There is no scene {}", key);
    return entry;
}

}  // namespace

void Scenes::Register(int index, std::string name, SceneBuilder builder) {
    // Registering index 2 as "Menu" removes both the old "Menu" and whatever held index 2, so
    // names and real indices stay unique. Entries with NoIndex clash by name only.
    std::erase_if(entries,
                  [&](const Entry& old) { return old.name == name || (old.index == index && index != NoIndex); });
    entries.push_back({index, std::move(name), std::move(builder)});
}

bool Scenes::CanLoad(int index) {
    return Find(index);
}

bool Scenes::CanLoad(std::string_view name) {
    return Find(name);
}

std::shared_ptr<SceneChange> Scenes::Load(int index) {
    const Entry* entry = FindOrComplain(index);
    return entry ? GetSystem<SceneChanger>().Request(*entry) : nullptr;
}

std::shared_ptr<SceneChange> Scenes::Load(std::string_view name) {
    const Entry* entry = FindOrComplain(name);
    return entry ? GetSystem<SceneChanger>().Request(*entry) : nullptr;
}

void Scenes::Open(int index) {
    if (const Entry* entry = FindOrComplain(index)) Replace(*entry);
}

void Scenes::Open(std::string_view name) {
    if (const Entry* entry = FindOrComplain(name)) Replace(*entry);
}

void Scenes::Open(const SceneBuilder& builder) {
    // This scene never enters the table, so it cannot be loaded again by its name.
    Replace({NoIndex, "Untitled", builder});
}

int Scenes::ActiveIndex() {
    return activeScene.index;
}

const std::string& Scenes::ActiveName() {
    return activeScene.name;
}

}  // namespace engine
