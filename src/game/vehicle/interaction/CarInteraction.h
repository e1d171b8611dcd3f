// Lets the walker get into the vehicle that is this object's parent.
#pragma once

#include "game/vehicle/interaction/BaseInteractable.h"
#include "game/vehicle/walking/GameModeManager.h"

class CarInteraction : public BaseInteractable {
public:
    std::string interactionMessage = "Arabaya Bin";
    CarUIType carUIType = CarUIType::Car;
    engine::Ref<engine::Rigidbody> rigidbody;

    std::string InteractionText() const override { return interactionMessage; }

protected:
    void DoInteraction(int nextState) override;
};
