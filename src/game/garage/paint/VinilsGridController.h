// The grid of vinyls, of which one is selected.
#pragma once

#include "game/garage/GarageFwd.h"

// Shows vinyls as buttons and reports the chosen one through the caller's callback. A button draws
// its vinyl and is told its marks, while the grid holds the selection and asks the caller's tests
// what is owned and equipped, so RefreshVisuals has to be called when those answers change.
class ItemBuyButton : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;  // its own when unset
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::Object> equippedBadge, selectedHighlight;
    engine::Ref<engine::ui::Image> icon;

    const VinilsTrait* Skin() const { return _skin; }
    void Bind(const VinilsTrait* skin, engine::Action onClick);
    void SetState(bool selected, bool owned, bool equipped);

private:
    const VinilsTrait* _skin = nullptr;
};

class VinilsGridController : public engine::Component {
public:
    using OnSelected = std::function<void(const VinilsTrait*)>;
    using Test = std::function<bool(const VinilsTrait*)>;

    engine::Ref<engine::Object> contentRoot;
    engine::Template itemButtonPrefab;  // with an ItemBuyButton
    // When set, SetItems selects index 0 of a filled list and calls back before it returns.
    bool autoSelectFirst = true;

    void SetItems(OnSelected onSelected, Test isOwned, Test isEquipped, std::vector<const VinilsTrait*> items);
    void SelectIndex(int index, bool invoke);
    // Goes round SelectIndex, whose clamping would turn -1 into the first item.
    void ClearSelection(bool invoke) { Select(-1, invoke); }
    int IndexOf(const std::string& id) const;
    const VinilsTrait* FindById(const std::string& id) const { return At(IndexOf(id)); }
    const VinilsTrait* GetFirst() const { return At(0); }
    void RefreshVisuals();

private:
    const VinilsTrait* At(int index) const;
    void Rebuild();
    void Select(int index, bool invoke);

    std::vector<engine::Ref<ItemBuyButton>> _views;
    // Borrowed pointers: the vinyls must outlive their stay in the grid.
    std::vector<const VinilsTrait*> _items;
    OnSelected _onSelected;
    Test _isOwned, _isEquipped;
    int _selectedIndex = -1;
};
