// Sells and fits performance upgrades. A level can be bought once the one below it is owned.
#pragma once

#include <map>

#include "game/garage/GarageFwd.h"
#include "game/services/item/ItemKinds.h"

// One upgrade in the list. It remembers its trait so that the screen can tell which tile belongs
// to the selected upgrade.
class PerformanceUpgradeItemUI : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> icon, background;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::Object> selectedOutline;

    const CarPerformanceUpgradeTrait* Trait() const { return boundTrait; }
    void Bind(const CarPerformanceUpgradeTrait* trait, bool owned, bool equipped, engine::Action onClick);
    // Only the selection shows.
    void SetState(bool owned, bool equipped, bool selected);

private:
    const CarPerformanceUpgradeTrait* boundTrait = nullptr;
};

// Keeps the upgrades of one car by category and shows one category at a time, with a single button
// for buying or fitting the selected upgrade.
class CarPerformanceShopScreen : public engine::Component {
public:
    using Upgrade = CarPerformanceUpgradeTrait;

    engine::Ref<engine::ui::Button> engineBtn, diffBtn, suspBtn, brakeBtn, airBtn;  // each with a CarShopItemUI
    engine::Ref<engine::Object> listRoot, barRoot;
    engine::Template itemPrefab;      // with a PerformanceUpgradeItemUI
    engine::Template barBlockPrefab;  // with an image
    engine::Ref<engine::ui::Button> actionButton;
    engine::Ref<engine::ui::Text> actionLabel;
    // ownedColor paints the bar blocks up to and including the fitted upgrade, notOwnedColor those
    // after it.
    engine::Color ownedColor = engine::Color::Green, notOwnedColor = engine::Color::Grey;
    std::string ownerId = "0";
    // When this is off, or no item service is there, upgradesFallback supplies the list and goes
    // through the same filter and sort.
    bool useServiceUpgrades = true;
    std::vector<const Upgrade*> upgradesFallback;

    void SelectCategory(PerformanceCategory category);
    void SelectItem(const Upgrade* upgrade);
    void BuySelected();
    void EquipSelected();
    bool IsOwned(const Upgrade* trait) const;
    bool IsEquipped(const Upgrade* trait) const;
    // Not const, because looking up a category in the map adds an empty list if there is none.
    bool IsPreviousLevelOwned(const Upgrade* trait);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::ui::Button> ButtonOf(PerformanceCategory category) const;
    // Adds an empty list for a category without upgrades, so callers can test empty() directly.
    // The reference holds until LoadUpgradesForCar clears the map.
    const std::vector<const Upgrade*>& ActiveList() { return _cacheByCategory[_activeCategory]; }
    // Position in ActiveList, or -1 when nothing there is fitted.
    int FittedIndex();
    void LoadUpgradesForCar(const std::string& carId);
    void RebuildList();
    void RefreshBars();
    void RefreshAction();
    void RequestCarRefresh(const std::string& reason) const;

    IItemService* _items = nullptr;
    IPurchaseService* _purchase = nullptr;
    ISaveService* _save = nullptr;
    ICarPerformanceEquipService* _equip = nullptr;
    std::string _carId;
    PerformanceCategory _activeCategory = PerformanceCategory::Engine;
    // Null while the screen is disabled or the active category is empty.
    const Upgrade* _selected = nullptr;
    // Tiles of the active category, in the order of ActiveList; discarded before each rebuild and
    // on disabling.
    std::vector<engine::Ref<PerformanceUpgradeItemUI>> _spawned;
    std::vector<engine::Ref<engine::ui::Image>> _barBlocks;
    std::map<PerformanceCategory, std::vector<const Upgrade*>> _cacheByCategory;  // each in order of level
};
