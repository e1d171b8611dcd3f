// Previews, sells and fits rims. One price covers both axles.
#pragma once

#include "game/garage/GarageFwd.h"
#include "game/garage/shops/AxleShop.h"

// Adds rims to what AxleShop offers: the overrides answer which rim is owned or fitted and show
// the choice on the car and on the action button, while the private methods load the catalogue and
// carry out a purchase.
class RimShopGridController : public AxleShop {
public:
    // OnCreate overwrites it, so it refers to the shop that was created last.
    static inline engine::Ref<RimShopGridController> Instance;

    engine::Ref<engine::ui::Text> priceButtonText;
    engine::Ref<AxleModeSelectorUI> axleSelector;
    // Mode buttons of its own, for a scene without the selector.
    engine::Ref<engine::ui::Button> allButton, frontButton, rearButton;
    engine::Ref<engine::ui::Image> allButtonImage, frontButtonImage, rearButtonImage;
    engine::Ref<engine::ui::Text> allButtonTextVisual, frontButtonTextVisual, rearButtonTextVisual;

    void OnActionClicked();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Close(axleSelector); }

private:
    // Not const, because asking records a free rim for the car.
    bool IsOwnedForThisCar(const ItemTrait& rim) override;
    std::string EquippedId() override;
    void TryApplyToPreviewCar() override;
    void RefreshActionButton() override;

    engine::Routine CoInit();
    void SetMode(AxleMode mode);
    void RefreshModeButtons();
    void Reload();
    void RebuildGrid();
    void EnsureStarterRimOwnedForCar();
    bool IsRecorded(const ItemTrait& rim) const;
    void EnsureOwnedThenEquip();
    void Equip(const ItemTrait& rim, AxleMode mode);
};
