// The real menu scene, and short ways to ask it things.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Lists.h"
#include "engine/ui/Text.h"
#include "game/classic/core/inventory/InventoryManager.h"
#include "game/classic/core/inventory/InventorySetting.h"
#include "game/classic/core/records/Data.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/classic/menu/shell/MenuUIManager.h"
#include "game/vehicle/loading/CarDatas.h"
#include "game/vehicle/loading/SceneCarLoader.h"
#include "game/vehicle/look/CarCustomize.h"
#include "support/Playtest.h"
#include "support/Touches.h"

namespace test::menu {

inline const PlaytestOptions AtMenu{.scene = "Menu"};

// Long enough for fades and car loads.
inline void Settle() {
    RunFor(0.7f);
}

// Settles after each target, because a tap often opens the screen that holds the next one. Five
// targets take at least 3.5 seconds of game time.
inline void Taps(std::initializer_list<std::string> targets) {
    for (const std::string& target : targets) {
        Tap(target);
        Settle();
    }
}

inline MenuUIManager& Shell() {
    return *MenuUIManager::Instance;
}

inline int Amount(const std::string& itemType) {
    return InventoryManager::Instance->GetAmount(itemType);
}

inline int Money() {
    return Amount(item_types::Money);
}

// The false keeps the addition out of the popup for received items, which would otherwise cover
// the screen.
inline void Give(const std::string& itemType, int amount = 1) {
    InventoryManager::Instance->AddItem(itemType, amount, false);
}

inline void SpendAll(const std::string& itemType) {
    InventoryManager::Instance->RemoveItem(itemType, Amount(itemType));
}

// Needs a spawned car. There is none while the store shows money or a container, so CarType and
// Look cannot be used then either.
inline engine::Object& Car() {
    return *SceneCarLoader::Instance->spawnedCar;
}

inline std::string CarType() {
    return Car().Get<CarDatas>()->data.type;
}

inline CarCustomize& Look() {
    return *Car().Get<CarCustomize>();
}

inline InventorySetting& Items() {
    return engine::Assets::Require<InventorySetting>(InventorySetting::Path);
}

// Fixtures that change missions or cases do so before they call this SetUp, so that the scene
// starts with their data.
class MenuTest : public testing::Test {
protected:
    void SetUp() override {
        StartGame(AtMenu);
        Settle();
    }
};

}  // namespace test::menu
