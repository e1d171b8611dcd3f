// One tile for each variant of a part slot.
#pragma once

#include "game/garage/GarageFwd.h"

class CarPartItemUI;

class CarPartGridController : public engine::Component {
public:
    using OnSelected = std::function<void(const CarPartTrait*)>;
    using Test = std::function<bool(const CarPartTrait*)>;

    engine::Ref<engine::Object> contentRoot;
    engine::Template itemPrefab;  // with a CarPartItemUI

    // The tests are kept and asked again at each refresh, so whatever they capture must live as
    // long.
    void SetItems(std::vector<const CarPartTrait*> parts, OnSelected onSelected, Test isOwned, Test isEquipped);
    void Rebuild();
    void Clear();
    void SelectIndex(int index, bool invoke);
    void RefreshVisuals();

private:
    // Shorter than _data when that holds nulls, so the two must not share an index.
    std::vector<engine::Ref<CarPartItemUI>> _items;
    std::vector<const CarPartTrait*> _data;
    OnSelected _onSelected;
    Test _isOwned, _isEquipped;
    // An index into _data, or -1 for none.
    int _selectedIndex = -1;
};
