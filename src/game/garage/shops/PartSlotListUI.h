// One button for each part slot of a car. Choosing a slot moves the camera to it.
#pragma once

#include "game/garage/GarageFwd.h"

class CarPartSlotCameraPoseMap;
class GarageOrbitCamera;

class PartSlotListUI : public engine::Component {
public:
    using OnSelected = std::function<void(const CarPartSlotCatalog&)>;

    engine::Ref<engine::Object> contentRoot;
    engine::Template slotButtonPrefab;  // a button, with a text and a "SelectedBG" below it
    engine::Ref<GarageOrbitCamera> orbitCamera;
    engine::Ref<CarPartSlotCameraPoseMap> poseMap;
    float focusDuration = 0.25f;  // s

    // Chooses the default slot at once, or else the first. The slots must outlive their buttons.
    void SetSlots(const std::vector<CarPartSlotCatalog>& slots, OnSelected onSelected,
                  const std::string& defaultSlotId);
    void Select(const CarPartSlotCatalog* slot);
    void OnPartClicked(const std::string& slotId);
    void Clear();

private:
    void AddButton(const CarPartSlotCatalog& slot);

    std::vector<engine::Ref<engine::ui::Button>> _spawned;
    std::vector<const CarPartSlotCatalog*> _slots;  // of those buttons
    OnSelected _onSelected;
    const CarPartSlotCatalog* _selected = nullptr;
};
