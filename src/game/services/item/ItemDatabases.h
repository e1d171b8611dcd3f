// The eight content databases, in the order in which they are indexed. Any may be missing.
#pragma once

#include "game/services/ServicesFwd.h"

namespace Talvoric::Service::Item {

struct ItemDatabases {
    const ItemControlDatabase* carDb = nullptr;
    const ItemControlDatabase* containerDb = nullptr;
    const ItemControlDatabase* wheelDb = nullptr;
    const ItemControlDatabase* rimDb = nullptr;
    const ItemControlDatabase* vinilsDb = nullptr;
    const ItemControlDatabase* currencyDb = nullptr;
    const ItemControlDatabase* performanceDb = nullptr;
    const ItemControlDatabase* colorDb = nullptr;
};

}  // namespace Talvoric::Service::Item
