// An event that leads the player through its steps with an instruction, arrows and a blinking button.
#pragma once

#include "game/classic/core/widgets/WidgetsFwd.h"
#include "game/missions/tasks/Task.h"

class BaseInteractable;
class GameNotificationItem;
class UINotification;

class GuidedTask : public Task {
public:
    static constexpr int BeforeFirstPhase = -1;

    int CurrentPhase() const { return currentPhase; }
    // A goal without a type is complete.
    static bool IsMissionCompleted(const SubMission& subMission, float currentAmount);

    void OnUpdate() override;
    // Both take the guidance away and go back before the first phase.
    void TaskReady() override;
    void TaskCompleted() override;

protected:
    using Arrow = engine::Ref<engine::Object>;

    static constexpr engine::Vec3 OverCargo{0, 1, 0}, OverVehicle{0, 2.5f, 0};

    // Every frame of the run.
    virtual void AdvancePhase() = 0;
    virtual void ReturnArrows() = 0;

    // Replaces the instruction, which is a string key; an empty one shows none.
    void BeginPhase(int phase, const std::string& instruction);
    void Blink(const engine::Ref<engine::ui::RectTransform>& button, engine::Action onClick);
    void HideBlink();
    bool IsCurrentCargoLoaded() const;

    static Arrow ShowArrow(const engine::Component* target, engine::Vec3 offset = {});
    static Arrow ShowArrow(const engine::Object* target, engine::Vec3 offset);
    static void ReturnArrow(Arrow& arrow);
    // A door that is absent is both.
    static bool IsOpen(const engine::Ref<BaseInteractable>& door);
    static bool IsClosed(const engine::Ref<BaseInteractable>& door);
    // Neither holds in a scene where nobody can walk.
    static bool IsPlayerOnFoot();
    static bool IsPlayerSeated();

    int currentPhase = BeforeFirstPhase;
    int currentCargoMissionIndex = 1;  // the goal being loaded, from 1

private:
    void ResetGuidance();

    engine::Ref<GameNotificationItem> currentNotification;
    engine::Ref<UINotification> currentBlinkNotification;
};
