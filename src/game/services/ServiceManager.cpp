/*
 * Creates the process-wide locator on the first OnCreate, then builds each service and registers
 * it under its interface. The order follows the dependencies: the save is loaded before the
 * economy copies its balances, and the item databases are filled before the item service takes
 * them. Once the services stand, the active car's starter kit is ensured and the first-launch
 * currencies are granted through the economy.
 */
#include "game/services/ServiceManager.h"

#include "engine/core/Log.h"
#include "game/services/ContentPaths.h"
#include "game/services/equip/CarPartEquipService.h"
#include "game/services/equip/CarPerformanceEquipService.h"
#include "game/services/equip/CarStarterKit.h"
#include "game/services/item/ItemService.h"
#include "game/services/purchase/PurchaseService.h"
#include "game/services/save/SaveService.h"
#include "game/services/signal/SignalBus.h"

using namespace engine;

namespace Talvoric::Service {
namespace {

constexpr std::int64_t StarterMoney = 25000;
constexpr std::int64_t StarterGems = 10;

template <class Interface, class Implementation, class... Args>
Interface* Provide(Args&&... args) {
    // The locator shares ownership of the new object, and the raw pointer returned is looked up
    // again by its interface, so the locator must already exist.
    ServiceManager::Services()->Register<Interface>(std::make_shared<Implementation>(std::forward<Args>(args)...));
    return ServiceManager::Get<Interface>();
}

}  // namespace

void ServiceManager::OnCreate() {
    // The locator is static, so a second ServiceManager stops here and leaves its own databases as
    // they are.
    if (locator) return;
    locator = std::make_unique<ServiceLocator>();
    object().KeepAcrossScenes();

    auto* bus = Provide<ISignalBus, Signal::SignalBus>();
    auto* save = Provide<ISaveService, Save::SaveService>();
    save->Load(Save::DefaultSlot);
    auto* economy = Provide<IEconomyService, Economy::EconomyService>(save, bus);
    RegisterGameServices();
    auto* items = Provide<IItemService, Item::ItemService>(databases);
    Provide<IPurchaseService, Purchase::PurchaseService>(items, save, economy, bus);
    Provide<ICarPartEquipService, CarPartEquipService>(save);
    // Gets no argument because its constructor asks the locator for the save, which must therefore
    // be registered by now.
    Provide<ICarPerformanceEquipService, CarPerformanceEquipService>();
    Log::Info("[Services] Services ready.");

    CarStarterKit::TryEnsureForActiveCar(*save, "Services");
    GrantFirstLaunchItemsIfNeeded(*save);
}

// The first database that is missing ends the loading.
void ServiceManager::RegisterGameServices() {
    struct Row {
        // A reference to the pointer, so assigning through a const row still changes the member of
        // databases.
        const Item::ItemControlDatabase*& field;
        ContentPaths::Folder folder;
        std::string_view label;
    };
    const Row rows[] = {{databases.carDb, ContentPaths::Cars, "Car"},
                        {databases.containerDb, ContentPaths::Container, "Container"},
                        {databases.wheelDb, ContentPaths::Wheel, "Wheel"},
                        {databases.rimDb, ContentPaths::Rim, "Rim"},
                        {databases.vinilsDb, ContentPaths::Skin, "Skin"},
                        {databases.currencyDb, ContentPaths::Currency, "Currency"},
                        {databases.performanceDb, ContentPaths::Performance, "Performance"},
                        {databases.colorDb, ContentPaths::Color, "Color"}};
    Item::RegisterItemKinds();
    for (const Row& row : rows) {
        // If Wheel is missing, carDb and containerDb are loaded, wheelDb is null, and rimDb and
        // those after it keep their earlier values.
        row.field = Assets::Load<Item::ItemControlDatabase>(row.folder.Database);
        if (row.field) continue;
        Log::Warning("[Services] Main{}DataBase not found.", row.label);
        return;
    }
}

void ServiceManager::GrantFirstLaunchItemsIfNeeded(ISaveService& save) {
    int& starterReward = save.Data().profile.starterReward;
    if (starterReward == 1) return;
    // The flag and both currencies reach the file together, or none of them does.
    const Save::SaveScope once(&save);
    starterReward = 1;
    IEconomyService& economy = *Get<IEconomyService>();
    economy.Add(Save::CurrencyType::Money, StarterMoney, Save::EconReason::Reward);
    economy.Add(Save::CurrencyType::Gem, StarterGems, Save::EconReason::Reward);
    save.SaveNow();
    Log::Info("[Services] Starter pack granted.");
}

}  // namespace Talvoric::Service
