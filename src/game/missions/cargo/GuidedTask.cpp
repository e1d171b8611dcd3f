/*
 * Keeps a phased task's guidance in step with its run: one instruction, one blinking button and
 * the arrows. While the task is started, each update calls the derived class's AdvancePhase, which
 * moves on through BeginPhase. Becoming ready and being completed both end in ResetGuidance, so a
 * new run starts with nothing left over.
 */
#include "game/missions/cargo/GuidedTask.h"

#include "engine/ui/RectTransform.h"
#include "game/classic/core/notifications/GameNotificationManager.h"
#include "game/classic/core/notifications/NotificationManager.h"
#include "game/missions/world/ArrowManager.h"
#include "game/vehicle/interaction/BaseInteractable.h"
#include "game/vehicle/walking/GameModeManager.h"

using namespace engine;

bool GuidedTask::IsMissionCompleted(const SubMission& subMission, float currentAmount) {
    return subMission.missionType.empty() || subMission.IsMetBy(currentAmount);
}

bool GuidedTask::IsCurrentCargoLoaded() const {
    // The index counts from 1 and slots from 0, so goal 1 reads slot 0.
    const int slot = currentCargoMissionIndex - 1;
    return IsMissionCompleted(Mission(slot), Progress(slot));
}

void GuidedTask::OnUpdate() {
    Task::OnUpdate();
    // taskIsStart is read after the base update, so a change made there counts in the same frame.
    if (taskIsStart) AdvancePhase();
}

void GuidedTask::TaskReady() {
    Task::TaskReady();
    ResetGuidance();
}

void GuidedTask::TaskCompleted() {
    Task::TaskCompleted();
    ResetGuidance();
}

void GuidedTask::ResetGuidance() {
    StopRoutines();
    BeginPhase(BeforeFirstPhase, {});
    HideBlink();
    ReturnArrows();
}

void GuidedTask::BeginPhase(int phase, const std::string& instruction) {
    currentPhase = phase;
    // The member is emptied before Close is called, so the old item is closed once, also when no
    // new one follows.
    if (const auto shown = std::exchange(currentNotification, nullptr)) shown->Close();
    if (instruction.empty() || !GameNotificationManager::Instance) return;
    currentNotification = GameNotificationManager::Instance->ShowPersistentLocalizedNotification(instruction);
}

void GuidedTask::Blink(const Ref<ui::RectTransform>& button, Action onClick) {
    // Hiding first keeps at most one button blinking; without a button the old one still stops.
    HideBlink();
    if (!button || !NotificationManager::Instance) return;
    currentBlinkNotification = NotificationManager::Instance->CreateBlinkNotification(*button, std::move(onClick));
}

void GuidedTask::HideBlink() {
    if (const auto shown = std::exchange(currentBlinkNotification, nullptr)) shown->Hide();
}

GuidedTask::Arrow GuidedTask::ShowArrow(const Component* target, Vec3 offset) {
    return ShowArrow(target ? &target->object() : nullptr, offset);
}

GuidedTask::Arrow GuidedTask::ShowArrow(const Object* target, Vec3 offset) {
    return target && ArrowManager::Instance ? ArrowManager::Instance->SpawnArrow(target->transform(), offset) : nullptr;
}

void GuidedTask::ReturnArrow(Arrow& arrow) {
    if (ArrowManager::Instance) ArrowManager::Instance->ReturnArrow(arrow);
    // Clearing the caller's reference keeps a later ReturnArrow from handing in the same arrow
    // twice.
    arrow = nullptr;
}

bool GuidedTask::IsOpen(const Ref<BaseInteractable>& door) {
    // A phase that waits for an absent door passes at the next check. A negative state is neither
    // open nor closed.
    return !door || door->CurrentState() > 0;
}

bool GuidedTask::IsClosed(const Ref<BaseInteractable>& door) {
    return !door || door->CurrentState() == 0;
}

bool GuidedTask::IsPlayerOnFoot() {
    return GameModeManager::Instance && GameModeManager::Instance->IsInFPSMode();
}

bool GuidedTask::IsPlayerSeated() {
    return GameModeManager::Instance && !GameModeManager::Instance->IsInFPSMode();
}
