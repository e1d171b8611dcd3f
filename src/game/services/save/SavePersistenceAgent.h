// Reloads the default slot when it is created, and writes the save when the game is paused or quits.
#pragma once

#include "game/services/ServiceManager.h"

namespace Talvoric::Service::Save {

class SavePersistenceAgent : public engine::Component {
public:
    static constexpr int ExecutionOrder = ServiceManager::ExecutionOrder + 1;

    void OnCreate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    ISaveService* _save = nullptr;
};

}  // namespace Talvoric::Service::Save
