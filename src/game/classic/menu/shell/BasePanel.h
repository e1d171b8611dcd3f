// The menu's home screen, with the player's and the current car's cards, and the small components round it.
#pragma once

#include "engine/core/Component.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

class AllCarData;

class BasePanel : public engine::Component {
public:
    std::vector<engine::Ref<SelectedHelper>> selectedHelpers;
    engine::Ref<engine::ui::Text> playerName, level, carMark, carModel, carTier, carHoursePower;
    AllCarData* carData = nullptr;  // unused

    void SelectedHelpersButton(int index) const;

    void OnCreate() override;
    void OnStart() override { ShowPlayer(); }

private:
    void ShowPlayer() const;
    void ShowCar(engine::Object& car) const;
};

// Steps round the owned cars.
class CarSelectUI : public engine::Component {
public:
    void PrewCar() const;
    void NextCar() const;
};

// A button that only logs.
class GotoCase : public engine::Component {
public:
    void ButtonClick() const;
};
