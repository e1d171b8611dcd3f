// What the rim shop and the tyre shop share: tiles of items that are owned car by car and fitted axle by axle.
#pragma once

#include "game/garage/GarageFwd.h"
#include "game/garage/shops/ShopEntry.h"
#include "game/services/equip/RimSave.h"

class WheelTuningUIBinder;

class AxleShop : public engine::Component {
public:
    engine::Ref<WheelTuningUIBinder> wheelTuningUIBinder;
    float discountMultiplier = 1;
    std::string ownerId = "0";
    engine::Ref<engine::Object> contentParent;
    engine::Template itemPrefab;  // with a CarShopItemUI
    engine::Ref<PreviewAdapter> preview;
    engine::Ref<engine::ui::Button> actionButton;
    engine::Ref<engine::ui::Text> actionButtonText;
    engine::Color modeSelectedColor = engine::Color::Green, modeNormalColor = engine::Color::White;
    // These two go the other way round: the current mode's label takes the normal one.
    engine::Color modeSelectedTextColor = engine::Color::Black, modeNormalTextColor = engine::Color::White;

    void SetCarID(const std::string& id) { _carId = id; }

protected:
    // Asking about a free item makes the car own it.
    virtual bool IsOwnedForThisCar(const ItemTrait& item) = 0;
    // What the current mode's axles carry; empty when they differ.
    virtual std::string EquippedId() = 0;
    virtual void TryApplyToPreviewCar() = 0;
    virtual void RefreshActionButton() = 0;

    void Open(const engine::Ref<AxleModeSelectorUI>& selector);
    void Close(const engine::Ref<AxleModeSelectorUI>& selector);
    void OnAxleModeChanged(AxleMode mode);
    // Puts the active car on the floor and gives its object, if any.
    engine::Ref<engine::Object> EnsureCarOnFloor();
    // The first free item, or else the first. The list must not be empty.
    const ItemTrait& Starter() const;
    void AddTile(const ItemTrait& item, const std::string& title, const std::string& sub);
    void RefreshGridSelection();
    void SelectEquippedOrDefault();
    void SelectIndex(int index, bool applyPreview);
    void Select(const ItemTrait* item, bool applyPreview);
    bool CanAffordSelected() const;
    bool BuySelected(std::string_view shopName);
    bool HasCar() const { return _save && !_carId.empty(); }

    IItemService* _items = nullptr;
    IPurchaseService* _purchase = nullptr;
    ISaveService* _save = nullptr;
    std::vector<engine::Ref<CarShopItemUI>> _spawned;
    std::vector<const ItemTrait*> _all;
    const ItemTrait* _selected = nullptr;
    std::string _carId;
    AxleMode _mode = AxleMode::All;
};
