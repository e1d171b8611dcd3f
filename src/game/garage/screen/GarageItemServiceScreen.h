// The home screen's car switcher. The car that it shows is at once the save's active vehicle.
#pragma once

#include "game/garage/GarageFwd.h"

// Keeps the titles, the info view, the preview and the part shop on the car chosen with two
// buttons. It syncs from the save on start and when a signal reports Home as the current state;
// after that, the player's turns write the choice back.
class CarInfoView;
class CarPartShopScreen;

class GarageItemServiceScreen : public engine::Component {
public:
    engine::Ref<engine::ui::Button> leftBtn, rightBtn;
    engine::Ref<engine::ui::Text> titleText, counterText;
    engine::Ref<CarInfoView> infoView;
    engine::Ref<PreviewAdapter> preview;
    engine::Ref<CarPartShopScreen> carPart;

    void SyncActiveFromSaveAndSelect();
    // Redraws no car, only the buttons' state. With keepCurrent the index follows the current
    // car's id, otherwise it returns to 0.
    void RefreshOwnedList(bool keepCurrent);
    // Moves the index only; call ShowCurrent afterwards to show the car.
    void JumpToId(const std::string& id);
    void ShowCurrent();
    void Prev() { Turn(-1); }
    void Next() { Turn(1); }
    void ApplyVisual(GarageUIState current, GarageUIState requested);
    bool HasCar() const { return !_owned.empty(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { SyncActiveFromSaveAndSelect(); }
    void OnDisable() override;

private:
    void OnSignal(GarageUIStateChangedSignal signal) { ApplyVisual(signal.Current, signal.Requested); }
    void Turn(int step);
    void ShowCar(const CarTrait& car);
    void UpdateButtons();
    void ClampIndex();

    ISaveService* _save = nullptr;
    IItemService* _item = nullptr;
    IPurchaseService* _purchase = nullptr;
    SubscriptionToken _token;
    std::vector<const CarTrait*> _owned;
    int _index = 0;
    // The id last read from or written to the save, which ShowCar compares to skip needless
    // writes.
    std::string activeCarId;
};
