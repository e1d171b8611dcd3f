/*
 * Turns trigger contacts into mission progress and keeps a list of the cargo inside. The flag
 * onTriggerEnter on each cargo pairs entries with exits, and the list decides what is switched off
 * when the last open door shuts. A task becoming ready clears both for cargo that has an
 * EventRestartObj.
 */
#include "game/missions/cargo/TrailerCargo.h"

#include "engine/core/Lists.h"
#include "engine/physics/Collider.h"
#include "game/missions/Tags.h"
#include "game/missions/progress/MissionManager.h"
#include "game/missions/tasks/EventRestartObj.h"
#include "game/missions/tasks/TaskManager.h"
#include "game/vehicle/interaction/BaseInteractable.h"

using namespace engine;

namespace {

Ref<Cargo> CargoOf(const Collider& collider) {
    return collider.HasTag(event_tags::Cargo) ? collider.Get<Cargo>() : nullptr;
}

// Its own mission type and its category's.
std::vector<std::string> MissionTypesOf(const Cargo& cargo) {
    constexpr std::array Categories{"Technology Cargo", "Food Cargo", "Construction Cargo"};
    std::vector types{Cargo::MissionType(cargo.Type)};
    const int category = static_cast<int>(cargo.cargoCatagory);
    // A category outside the table adds nothing, so such cargo counts for its own type only;
    // category 1 adds "Food Cargo".
    if (InRange(Categories, category)) types.emplace_back(Categories[category]);
    return types;
}

void SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const auto& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

void TrailerCargo::OnCreate() {
    TaskManager::OnTaskReady.Subscribe(this, &TrailerCargo::ForgetRestoredCargo);
}

// Cargo that was hidden when a restart took it away is never seen to leave.
void TrailerCargo::ForgetRestoredCargo() {
    std::erase_if(insideCargos, [](const Ref<Object>& cargo) {
        if (!cargo || !cargo->Get<EventRestartObj>()) return false;
        // With the flag left true, the cargo's next entry would be ignored; left in the list, it
        // would be hidden with the load wherever it stood.
        cargo->Get<Cargo>()->onTriggerEnter = false;
        return true;
    });
}

void TrailerCargo::OnUpdate() {
    const bool isOpen = FindIf(doors, [](const auto& door) { return door && door->CurrentState() > 0; }) != nullptr;
    // areCargosVisible starts true, so a first frame with every door shut hides the load, and one
    // with a door open changes nothing.
    if (std::exchange(areCargosVisible, isOpen) == isOpen) return;
    std::erase_if(insideCargos, [](const Ref<Object>& cargo) { return !cargo; });
    SetAllActive(insideCargos, isOpen);
    SetAllActive(activeWhenDoorOpen, isOpen);
    SetAllActive(activeWhenDoorClosed, !isOpen);
}

void TrailerCargo::OnTriggerEnter(Collider& other) {
    const Ref<Cargo> cargo = CargoOf(other);
    // Several contacts of one cargo count once: only the one that turns the flag from false to
    // true goes on.
    if (!cargo || std::exchange(cargo->onTriggerEnter, true)) return;
    for (const std::string& type : MissionTypesOf(*cargo)) MissionManager::Instance->MissionSet(type, 1);
    AddOnce(insideCargos, Ref<Object>(other.object()));
}

void TrailerCargo::OnTriggerExit(Collider& other) {
    const Ref<Cargo> cargo = CargoOf(other);
    // An exit without a counted entry takes nothing from the goals.
    if (!cargo || !std::exchange(cargo->onTriggerEnter, false)) return;
    for (const std::string& type : MissionTypesOf(*cargo)) MissionManager::Instance->MissionRemove(type, 1);
    RemoveFirst(insideCargos, Ref<Object>(other.object()));
}
