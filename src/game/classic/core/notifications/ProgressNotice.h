// Tells the player, in a toast, that progress is not being saved.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

// Once when writes start failing, and once more only after one has succeeded in between. Each generation has its own,
// with a lane of toasts of its own above its screens.
class ProgressNotice : public engine::Component {
public:
    static constexpr float ShownSeconds = 5;
    static constexpr const char* MessageKey = "SAVE_FAILED";

    // The one that lasts across the main game's scenes.
    static inline engine::Ref<ProgressNotice> Instance;

    engine::Ref<engine::Object> lane;
    engine::Template toastPrefab;
    // Whether the writes it watches fail now. Nothing where it has nothing to say; what it told is then kept.
    std::function<std::optional<bool>()> writeFailing;
    // Lives across scenes as the Instance; a second one made meanwhile goes again.
    bool lasting = false;

    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Routine Show();

    bool told = false;
};
