// The hangar's event: open a trailer, load three given cargos into it with the forklift, and shut it again.
#pragma once

#include "game/missions/cargo/GuidedTask.h"

// Above a cargo event, with what that needs of the scene.
class TaskHelper : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> cargoDoors;  // the main one, then the two inner ones
    engine::Ref<engine::Object> exitButton;

    engine::Ref<engine::Object> GetCargoDoor(int index) const;
};

class CargoEvent : public GuidedTask {
public:
    engine::Ref<BaseInteractable> mainDoor, innerDoor1, innerDoor2;
    engine::Ref<engine::ui::RectTransform> exitCarButtonRect;
    std::vector<engine::SpritePtr> allCargo;  // the pictures, from type 1

    void OnCreate() override;
    void TaskStart() override;

private:
    enum Phase { OpenMain, OpenInner, GetIn, Load, GetOut, CloseInner, CloseMain, Finishing };

    void AdvancePhase() override;
    void ReturnArrows() override;
    void EnterPhase0();
    void EnterPhase1();
    void EnterPhase2();
    void EnterPhase3();
    void EnterPhase4();
    void EnterPhase5();
    void EnterPhase6();
    void EnterLastPhase();
    void FollowLoading();
    void FollowInnerDoors();
    void ShowArrowsForMission(const SubMission& subMission);
    void ClearCargoArrows();
    engine::Routine FinishTaskWithDelay(float delay);

    Arrow arrowMainDoor, arrowInner1, arrowInner2, arrowForklift;
    std::vector<Arrow> activeCargoArrows;
};
