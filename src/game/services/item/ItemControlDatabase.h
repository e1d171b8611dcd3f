// A list of items of any kinds, as one data asset.
#pragma once

#include "game/services/item/ItemTrait.h"

namespace Talvoric::Service::Item {

class ItemControlDatabase : public engine::Asset {
public:
    std::string categoryKey;
    std::vector<const ItemTrait*> items;

    // Unlike the catalogue, this tells letter cases apart.
    const ItemTrait* GetEntry(const std::string& itemKey) const;

    void Fields(engine::Archive& a) override;
};

}  // namespace Talvoric::Service::Item
