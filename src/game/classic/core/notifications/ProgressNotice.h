// Tells the player, in a toast, that the main game's progress is not being saved.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"

// Once when writes of the preferences start failing, and once more only after one has succeeded in between. It lives
// across scenes, speaks only in the main game's, and has a lane of toasts of its own above the scenes' dialogs.
class ProgressNotice : public engine::Component {
public:
    static constexpr float ShownSeconds = 5;
    static constexpr const char* MessageKey = "SAVE_FAILED";

    static inline engine::Ref<ProgressNotice> Instance;

    engine::Ref<engine::Object> lane;
    engine::Template toastPrefab;

    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Routine Show();

    bool told = false;
};
