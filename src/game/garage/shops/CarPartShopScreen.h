// Previews, sells and fits the body parts of a car. Home hands it each car, so its object must stay active.
#pragma once

#include "game/garage/GarageFwd.h"

namespace garage {
// A declaration is enough here, since Offer is only used as a return type.
struct Offer;
}
class CarPartApplier;
class CarPartGridController;
class PartSlotListUI;
class ScrollCenterSelector;

class CarPartShopScreen : public engine::Component {
public:
    engine::Ref<PartSlotListUI> slotList;
    engine::Ref<CarPartGridController> grid;
    engine::Ref<engine::ui::Button> actionButton;
    engine::Ref<engine::ui::Text> actionLabel, priceLabel;
    // The garage state whose signal makes this screen load the active car.
    GarageUIState garageState = GarageUIState::Body;
    engine::Ref<ScrollCenterSelector> dotSelector;  // over the grid's tiles
    engine::Ref<PreviewAdapter> carPreview;
    // Passed along with the ownership queries, the purchases and the items added to the save.
    std::string ownerId = "0";

    // Null is ignored and leaves the current car on show.
    void Show(const CarTrait* car);
    void PerformAction();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGarageStateChanged(GarageUIStateChangedSignal signal);
    void BindPreview();
    void OnSlotSelected(const CarPartSlotCatalog& slot);
    void OnPartSelected(const CarPartTrait* part);
    void OnDotCentered(int index);
    engine::Routine CenterAfterLayout(int index);
    void Preview(const std::string& slotId, const CarPartTrait& part);
    bool IsOwnedPart(const CarPartTrait* part) const;
    bool IsEquippedPart(const CarPartTrait* part) const;
    garage::Offer CurrentOffer() const;
    garage::Offer FullBodyOffer(bool affordable) const;
    void RefreshAction();
    void EnsureOwnedThenEquip(const std::string& slotId, const CarPartTrait& part);
    void EquipFullBody(const CarPartTrait& kit);

    ISaveService* _save = nullptr;
    IItemService* _items = nullptr;
    IPurchaseService* _purchase = nullptr;
    ICarPartEquipService* _equip = nullptr;
    SubscriptionToken _stateToken;
    const CarTrait* _carTrait = nullptr;
    // Can differ from _carTrait->id: it holds the active vehicle's id when the trait has none.
    std::string _carId;
    // Borrowed, like _selectedPart. Null when the car has no slots, in which case nothing is
    // offered.
    const CarPartSlotCatalog* _activeSlot = nullptr;
    const CarPartTrait* _selectedPart = nullptr;
    // Null until a preview with a car controller is bound; previews are skipped while it is.
    engine::Ref<CarPartApplier> _applier;
};
