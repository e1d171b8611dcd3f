// Keeps the player's own car in the menu's garage: at the start, and again after every preview.
#pragma once

#include <optional>

#include "engine/core/Component.h"

class MenuGameManager : public engine::Component {
public:
    static inline engine::Ref<MenuGameManager> Instance;

    // Loads the current car, or the owned one with this id. The loader drops requests while a preview is on its way,
    // so this waits for that to arrive.
    void RestoreOwnCar(std::optional<std::string> carId = {});

    void OnCreate() override { Instance = this; }
    void OnStart() override { RestoreOwnCar(); }

private:
    engine::Routine LoadWhenIdle(std::optional<std::string> carId);

    engine::RoutineHandle pendingLoad;
};
