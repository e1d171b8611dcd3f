/*
 * Lifts the rigidbody's constraints, then puts the player into the parent vehicle.
 */
#include "game/vehicle/interaction/CarInteraction.h"

#include "engine/physics/Rigidbody.h"

void CarInteraction::DoInteraction(int) {
    rigidbody->SetConstraints(engine::Freeze::None);
    GameModeManager::Instance->EnterVehicle(*object().Parent(), carUIType);
}
