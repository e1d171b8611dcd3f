// Previews, sells and fits tyre textures. One price covers both axles.
#pragma once

#include "game/garage/GarageFwd.h"
#include "game/garage/shops/AxleShop.h"

// Fits wheel textures by axle on top of AxleShop, whose hooks it overrides to say what is owned
// and fitted and to drive the preview and the action button. The private methods keep ownership
// and fitting apart: ownership goes into the car's save record, fitting goes through _equip.
class WheelTextureShopGridController : public AxleShop {
public:
    engine::Ref<engine::ui::Text> actionPriceText;
    engine::Ref<AxleModeSelectorUI> modeSelector;
    // The shop itself leaves these alone.
    engine::Ref<engine::ui::Slider> weigth, heigth;
    engine::Ref<engine::ui::Text> weigthText, heigthText;

    void OnActionClicked();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Close(modeSelector); }

private:
    bool IsOwnedForThisCar(const ItemTrait& item) override;
    std::string EquippedId() override;
    void TryApplyToPreviewCar() override;
    void RefreshActionButton() override;

    engine::Routine CoInit();
    void TakeActiveCarIfUnset();
    void Reload();
    void RebuildGrid();
    bool IsOwnedWheelTex(const std::string& id) const;
    void EnsureOwnedWheelTex(const std::string& id);
    void EnsureStarterWheelTexOwnedForCar();
    std::string FittedIn(const std::string& slot) const;
    bool IsEquipped(const ItemTrait& item);
    void EquipSelected();
    void BuyAndEquip();

    // Null until OnEnable looks it up; the methods that use it check for that.
    ICarPartEquipService* _equip = nullptr;
};
