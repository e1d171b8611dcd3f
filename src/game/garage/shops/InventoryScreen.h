// Lists the prizes that wait in the inventory, and sells them.
#pragma once

#include "game/garage/GarageFwd.h"
#include "game/garage/shops/ShopEntry.h"

enum class InventoryCategory {
    All,
    Car,
    Container,
    Rim,
    Wheel,
    Vinyl,
    CarPart,
    Performance,
    Color,
    Texture,
    Wrap,
    Currency,
    Other = 99
};

struct CategoryButtonBinding {
    InventoryCategory category = InventoryCategory::Other;
    engine::Ref<engine::ui::Button> button;
};

class InventoryButton : public ShopEntry {};

class InventoryScreen : public engine::Component {
public:
    std::string ownerId = "0";
    engine::Ref<engine::Object> contentParent;
    engine::Template itemPrefab;  // with an InventoryButton
    // The selected category's button is the one that cannot be pressed.
    engine::Ref<engine::ui::Button> allCategoryButton;
    std::vector<CategoryButtonBinding> categoryButtons;
    InventoryCategory selectedCategory = InventoryCategory::All;
    engine::Ref<engine::Object> actionPopupRoot;
    engine::Ref<engine::ui::Text> actionPopupTitleText, actionPopupSellAmountText;
    engine::Ref<engine::ui::Button> actionPopupSellButton, actionPopupOpenButton, actionPopupCancelButton;

    void SetCategory(InventoryCategory category);
    void SelectIndex(int index);
    void Select(const ItemTrait* invItem);

    static InventoryCategory ResolveCategory(const ItemTrait* item);
    static int GetMoneyPrice(const ItemTrait* item);
    // Its old price, else its price, else its own sell amount, else 1 Money.
    static Price BuildSellPrice(const ItemTrait* item);
    static std::string FormatPriceLines(const Price& price);
    static bool HasAnyPositiveLine(const Price& price) { return !CreatePositiveOnlyPrice(price).lines.empty(); }
    static Price CreatePositiveOnlyPrice(Price source);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<CategoryButtonBinding> AllCategoryButtons() const;
    void RefreshCategoryButtons();
    bool IsMine(const std::string& owner) const { return owner.empty() || owner == ownerId; }
    void Reload();
    void RebuildGrid();
    void ShowActionPopup(const ItemTrait& item);
    void HideActionPopup();
    void OnPopupSellClicked();
    // Only says so in the log: opening an item does nothing yet.
    void OnPopupOpenClicked();
    void OnPopupCancelClicked() { HideActionPopup(); }

    IItemService* _items = nullptr;
    IPurchaseService* _purchase = nullptr;
    ISaveService* _save = nullptr;
    IEconomyService* _economy = nullptr;
    SubscriptionToken _t1, _t2;
    std::vector<const ItemTrait*> _all, _visible;
    std::vector<engine::Ref<InventoryButton>> _spawned;
    const ItemTrait* _selected = nullptr;
};
