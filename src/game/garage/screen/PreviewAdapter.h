// Shows an item on the garage floor, and hands the spawned car to the screens that customise it.
#pragma once

#include "game/garage/GarageFwd.h"

class CarPaintScreenController;
class CarWheelTuningApplier;
class RimShopGridController;
class VinilsShopScreen;
class WheelTextureShopGridController;
class WheelTuningUIBinder;

// Lets a caller show an item or empty the floor without knowing about cars, spawn points or shops.
class IItemPreviewPresenter {
public:
    virtual ~IItemPreviewPresenter() = default;
    virtual void Show(const ItemTrait* item) = 0;
    virtual void Clear() = 0;
};

class PreviewAdapter : public engine::Component, public IItemPreviewPresenter {
public:
    // Set in OnCreate() and empty before that. If several are created, the last one takes the
    // place.
    static inline engine::Ref<PreviewAdapter> Instance;

    // Must be set before an item with a prefab is shown, because its object and pose are read
    // without a check.
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<CarPaintScreenController> carPaintScreenController;  // bound by car
    engine::Ref<CarPaintScreenController> carPaintShop;              // bound by colour applier
    engine::Ref<WheelTuningUIBinder> wheelTuningUIBinder;
    engine::Ref<RimShopGridController> rimShop;
    engine::Ref<WheelTextureShopGridController> wheelShop;
    // Like carPaintShop, bound only when a car is spawned, not at each refresh.
    engine::Ref<VinilsShopScreen> vinilsShop;

    // Null while the floor is empty, and also when the object there has no CarController.
    engine::Ref<CarController> GetCarController() const { return _carController; }
    engine::Ref<engine::Object> GetActiveObject() const { return _activeObject; }
    engine::Ref<CarWheelTuningApplier> GetWheelTuning() const { return _carWheelTuning; }
    // The item shown last, which may be a wheel or a part; GetCarTrait() still gives the car that
    // wears it.
    const ItemTrait* GetItemTrait() const { return _itemTrait; }
    const CarTrait* GetCarTrait() const { return _carTrait; }

    // A car that is shown already is kept, unless it has been bought since.
    void Show(const ItemTrait* item) override;
    // Discards the spawned object, so references obtained from the getters should not be kept
    // across this call.
    void Clear() override;
    // Null is ignored here, whereas Show() empties the floor for it.
    void SetPart(const CarPartTrait* part);

    // These only write a line to the log.
    void SetVinils(const ItemTrait* skin) { LogItem("Set Vinils ", skin); }
    void SetColor(const ItemTrait* pattern) { LogItem("Set Color ", pattern); }
    void SetPerformance(const ItemTrait* upgrade) { LogItem("Set Performance ", upgrade); }
    void BuyPart(const ItemTrait* part) { LogItem("Buy Part ", part); }
    void BuyColor(const ItemTrait* pattern) { LogItem("Buy Color ", pattern); }
    void BuyVinils(const ItemTrait* skin) { LogItem("Buy Vinils ", skin); }
    void BuyRim(const ItemTrait* rim) { LogItem("Buy Rim ", rim); }
    void BuyWheel(const ItemTrait* wheel) { LogItem("Buy Wheel ", wheel); }
    void BuyPerformance(const ItemTrait* upgrade) { LogItem("Buy Performance ", upgrade); }
    void ItemBuy(const ItemTrait* item) { LogItem("Item Alındı ", item); }

    void OnCreate() override;

private:
    // A null item logs the prefix alone.
    static void LogItem(std::string_view prefix, const ItemTrait* item);

    void ShowCar(const CarTrait& car);
    void ShowPart(const CarPartTrait& part);
    void ShowWheel(const WheelTrait& wheel);
    void ShowRim(const RimTrait& rim);
    void ShowVinils(const VinilsTrait& skin);
    void ShowGeneric(const ItemTrait& item);
    void ApplyWheel(const WheelTrait& wheel);
    void ApplyRim(const RimTrait& rim);
    bool IsShown(const CarTrait& car) const;
    bool IsCarOwned(const CarTrait& car) const;
    // Must come before the item is applied: if it respawns the car, whatever was applied to the
    // old object is lost.
    void Dress(const CarTrait& car, const ItemTrait& item);
    void SpawnCar(const CarTrait& car);
    // Call Clear() first.
    void Replace(const ItemTrait& item);
    void RefreshBindings();

    // Spawned by Replace() and discarded by Clear().
    engine::Ref<engine::Object> _activeObject;
    engine::Ref<CarController> _carController;
    // Taken from the car controller, so it is null whenever that is.
    engine::Ref<CarWheelTuningApplier> _carWheelTuning;
    const ItemTrait* _itemTrait = nullptr;
    // Stays set while wheels, rims and parts come and go, and gives wheels and rims their target.
    // Clear() resets it, and so does showing a generic item.
    const CarTrait* _carTrait = nullptr;
    // Each Dress() sets this, to null when the item is not a part.
    const CarPartTrait* _partTrait = nullptr;
    IItemService* _items = nullptr;
    ISaveService* _save = nullptr;
    // Whether the car was owned when it was spawned, not whether it is owned now.
    bool _lastPreviewOwned = false;
};
