// Counts the cargo that enters and leaves the load space on its object, and hides it while every door is shut.
#pragma once

#include "game/missions/cargo/Cargo.h"

class BaseInteractable;

class TrailerCargo : public engine::Component {
public:
    std::vector<engine::Ref<BaseInteractable>> doors;
    std::vector<engine::Ref<engine::Object>> activeWhenDoorOpen, activeWhenDoorClosed;

    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void ForgetRestoredCargo();

    std::vector<engine::Ref<engine::Object>> insideCargos;
    bool areCargosVisible = true;
};
