// Previews, sells and applies the active car's vinyls, which ride on the skin of one paint channel.
#pragma once

#include "game/garage/GarageFwd.h"

class VinilsGridController;

class VinilsShopScreen : public engine::Component {
public:
    engine::Ref<VinilsGridController> uiGrid;
    engine::Ref<engine::ui::Button> buyButton, nullButton;
    engine::Ref<engine::ui::Text> buyText, priceText;
    GarageUIState garageState = GarageUIState::Vinils;
    engine::Ref<CarColorApplier> colorApplier;
    std::string paintChannel = "Color";
    std::string ownerId = "0";

    void Show();
    void Bind(const engine::Ref<CarColorApplier>& applier) { colorApplier = applier; }
    void OnSelectedFromGrid(const VinilsTrait* vinyl);
    void BuySelected();
    void EquipSelected();
    void ApplyNoVinyl();
    bool IsOwned(const VinilsTrait* vinyl) const;
    // Bought in this shop, or granted with the car or from a container.
    static bool IsOwnedIn(ISaveService& save, const std::string& vinylId, const std::string& ownerId);
    bool IsEquipped(const VinilsTrait* vinyl) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplySkin(const VinilsTrait* vinyl, bool saveNow);
    void Wear(const VinilsTrait* vinyl);
    void AddOwnedSkinToSave(const std::string& id);
    void RefreshAction();

    engine::Ref<PreviewAdapter> preview;
    ISaveService* _save = nullptr;
    IItemService* _items = nullptr;
    IPurchaseService* _purchase = nullptr;
    SubscriptionToken _stateToken;
    std::string _carId, _equippedId;
    const VinilsTrait* _selected = nullptr;
};
