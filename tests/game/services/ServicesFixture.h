// A small catalogue made in code, and the services started over it.
#pragma once

#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "game/services/ContentPaths.h"
#include "game/services/ServiceManager.h"
#include "game/services/equip/CarPartEquipService.h"
#include "game/services/equip/CarPerformanceEquipService.h"
#include "game/services/equip/RimSave.h"
#include "game/services/item/ItemService.h"
#include "game/services/purchase/PurchaseService.h"
#include "game/services/save/SavePersistenceAgent.h"
#include "game/services/save/SaveService.h"
#include "game/services/signal/SignalBus.h"
#include "game/services/signal/Signals.h"
#include "support/Harness.h"

namespace test {

using namespace engine;
using namespace Talvoric::Service;
using namespace Talvoric::Service::Item;
using namespace Talvoric::Service::Purchase;
using namespace Talvoric::Service::Save;
using namespace Talvoric::Service::Signal;
using testing::ElementsAre;
using testing::IsEmpty;

inline std::string SavePath() {
    return Files::dataFolder + "/saves/default.json";
}

// Parses the file and not the service's memory, so a test sees what was really written. The
// value() calls throw when the file is missing or does not parse.
inline SaveData SaveOnDisk() {
    return FromJson<SaveData>(Files::Read(SavePath()).value()).value();
}

// A save that owns and drives the Pipit.
inline void SeedPipit(int money, int gems = 0) {
    SaveData save;
    // The 1 is the starterReward mark, which keeps the starter pack from being added:
    // SeedPipit(500) starts with 500 Money and 0 Gem. Call it before the services start, as they
    // read the file then.
    save.profile = {"", "pipit", 1};
    save.item.items = {{"pipit", 1, 1}};
    save.economy.balances = {{CurrencyType::Money, money}, {CurrencyType::Gem, gems}};
    Files::CreateFolder(Files::dataFolder + "/saves");
    Files::Write(SavePath(), ToJson(save));
}

inline Price Money(std::int64_t amount) {
    return Price::Single(CurrencyType::Money, amount);
}

// Works in three steps: construction makes the databases empty, the test fills the catalogue, and
// StartServices runs the services over it. The service pointers are null until the last step.
class ServicesFixture : public testing::Test {
protected:
    ServicesFixture() {
        using namespace ContentPaths;
        // The database member has already made the one for cars when this body runs. The others
        // must exist even if a test leaves them empty, since the start stops looking at the first
        // one missing.
        for (const Folder& folder :
             {ContentPaths::Container, Wheel, Rim, Skin, Currency, Performance, ContentPaths::Color}) {
            Assets::Create<ItemControlDatabase>(folder.Database);
        }
    }

    template <class T>
    T& AddItem(const std::string& id, Price price = {}) {
        T& item = Assets::Create<T>("Test/" + id);
        item.id = id;
        item.price = std::move(price);
        // The database holds a pointer to the asset itself, so a test can go on changing the item
        // through the returned reference.
        database.items.push_back(&item);
        return item;
    }

    CarTrait& AddCar(const std::string& id, Price price = {}) {
        CarTrait& car = AddItem<CarTrait>(id, std::move(price));
        car.carId = id;
        return car;
    }

    // Its object lies at "<slot>/<variant>".
    CarPartTrait& AddPart(CarTrait& car, const std::string& slot, const std::string& variant, Price price = {}) {
        // Only the last slot is looked at, so the parts of a slot have to be added one after
        // another: hood, door, hood would make three slots. partCatalog and modSlots grow
        // together, which lets back() mean the same slot in both.
        if (car.partCatalog.empty() || car.partCatalog.back().slotId != slot) {
            car.partCatalog.push_back({.slotId = slot});
            car.modSlots.push_back({slot, slot});
        }
        auto& part = Assets::Create<CarPartTrait>("Test/" + variant);
        part.car = &car;
        part.slotId = slot;
        part.variantId = variant;
        part.variantRootPath = slot + "/" + variant;
        part.price = std::move(price);
        car.partCatalog.back().variants.push_back(&part);
        car.modSlots.back().variants.push_back({variant, part.variantRootPath});
        return part;
    }

    void StartServices() {
        Build("Services", [](Object& root) {
            root.Add<SavePersistenceAgent>();
            root.Add<ServiceManager>();
        });
        // The services can be fetched only now that Build has made the manager, and a second start
        // fetches them again.
        save = ServiceManager::Get<ISaveService>();
        bus = ServiceManager::Get<ISignalBus>();
        economy = ServiceManager::Get<IEconomyService>();
        items = ServiceManager::Get<IItemService>();
        purchases = ServiceManager::Get<IPurchaseService>();
        parts = ServiceManager::Get<ICarPartEquipService>();
        upgrades = ServiceManager::Get<ICarPerformanceEquipService>();
    }

    ItemControlDatabase& database = Assets::Create<ItemControlDatabase>(ContentPaths::Cars.Database);
    ISaveService* save = nullptr;
    ISignalBus* bus = nullptr;
    IEconomyService* economy = nullptr;
    IItemService* items = nullptr;
    IPurchaseService* purchases = nullptr;
    ICarPartEquipService* parts = nullptr;
    ICarPerformanceEquipService* upgrades = nullptr;
};

}  // namespace test
