/*
 * Puts the garage together: services, game state, sounds, the stage and then the screens, which
 * are added through one GarageShell. The home screen comes first because its buttons are the
 * entrances to the sections. Two links run back the other way: the sponsor offer needs the store's
 * warehouse screen, and the home's switcher needs the part shop. Purchases reach the ear by
 * signals, which PurchaseSounds turns into requests for a sound.
 */
#include "content/scenes/garage/GarageScenes.h"
#include "content/screens/garage/GarageScreens.h"
#include "game/garage/GarageHelpers.h"
#include "game/garage/audio/UIAudioManager.h"
#include "game/garage/screen/GarageItemServiceScreen.h"
#include "game/garage/shops/CarPartShopScreen.h"
#include "game/services/scene/GameStateMachine.h"
#include "game/services/scene/SceneLoadManager.h"

using namespace engine;

using namespace Talvoric::Service::Signal;

namespace content {
namespace {

using namespace garage_screens;

// Gives each kind of purchase its sound.
class PurchaseSounds : public Component {
public:
    void OnCreate() override {
        garage::Listen<PurchaseSucceededSignal>(this, [this](const auto& signal) { Play(SoundOf(signal.meta)); });
        garage::Listen<InsufficientCurrencySignal>(this, [this](const auto&) { Play(UIAudioEventType::Fail); });
        // Two kinds of inventory change are heard, a warehouse spin and a sale; others pass in
        // silence. The texts must match the sender's meta exactly.
        garage::Listen<InventoryChangedSignal>(this, [this](const auto& signal) {
            if (signal.meta == "warehouse_spin") Play(UIAudioEventType::NotificationPopup);
            if (signal.meta == "inventory:sell") Play(UIAudioEventType::PurchaseSuccess);
        });
    }

private:
    // A container announces its purchase twice, and a kit is many purchases.
    static constexpr float ShortestInterval = 0.1f;

    // The prefix of meta picks the sound: "perf:" gives the upgrade sound, "paint_slot:" the
    // colour sound and "skin:" the vinyl sound. A purchase with another prefix, or with an empty
    // meta, falls back to PurchaseSuccess.
    static UIAudioEventType SoundOf(std::string_view meta) {
        if (meta.starts_with("perf:")) return UIAudioEventType::BuyUpgrade;
        if (meta.starts_with("paint_slot:")) return UIAudioEventType::BuyColor;
        return meta.starts_with("skin:") ? UIAudioEventType::BuyVinils : UIAudioEventType::PurchaseSuccess;
    }

    // A request that comes too soon is dropped, not delayed: the same sound asked for at 0 s and
    // again at 0.05 s is heard once. What passes is published as a signal, so this component needs
    // no AudioSource.
    void Play(UIAudioEventType sound) {
        if (throttle.CanPlay(sound, ShortestInterval)) garage::Publish(UIAudioPlaySignal{sound});
    }

    UIAudioThrottle throttle;
};

void AddSounds(Object& root) {
    auto& sounds = root.Add<UIAudioManager>();
    sounds.audioSource = root.Add<AudioSource>();
    sounds.audioSource->group = AudioMixer::Group("Other");
    sounds.library = &Assets::Require<UIAudioLibrary>("GarageDatabase/UIAudio");
    root.Add<PurchaseSounds>();
}

// Panels switch in the order of their tabs. The dealer clears the stand as it closes, so it must come first.
ContainerShopScreen& AddStore(GarageShell& shell, kit::ButtonNode entrance) {
    using enum GarageUIState;
    const GarageShell::Section store = shell.AddSection(Store, entrance, "GARAGE_STORE");
    AddCarShop(shell, shell.AddTab(store, Cars, "directions_car"));
    AddBundleShop(shell, shell.AddTab(store, ForYou, "local_offer"), ForYou);
    AddBundleShop(shell, shell.AddTab(store, Special, "whatshot"), Special);
    // The warehouse gets the whole section as well as its own tab. Its screen is returned because
    // the sponsor offer is built with it.
    ContainerShopScreen& warehouse = AddWarehouse(shell, shell.AddTab(store, Warehouse, "warehouse"), store);
    // The state named Coin holds the gem packs; the packs of money are under Money.
    AddPackShop(shell.AddTab(store, Coin, GemIcon), CurrencyType::Gem);
    // DimBackdrop is not told which tab it is for, so its place matters: it follows each of the
    // two currency tabs directly.
    shell.DimBackdrop();
    AddPackShop(shell.AddTab(store, Money, MoneyIcon), CurrencyType::Money);
    shell.DimBackdrop();
    return warehouse;
}

CarPartShopScreen& AddCustomize(GarageShell& shell, kit::ButtonNode entrance) {
    using enum GarageUIState;
    const GarageShell::Section customize = shell.AddSection(Customize, entrance, "GARAGE_CUSTOMIZE");
    AddPerformanceShop(shell.AddTab(customize, Performance, "speed"));
    CarPartShopScreen& parts = AddPartShop(shell, shell.AddTab(customize, Body, "handyman"));
    // Gets the section instead of a finished tab, so it can add its own. Its place between Body
    // and Color counts, since panels follow the order of the tabs.
    AddWheelShops(shell, customize);
    AddPaintShop(shell, shell.AddTab(customize, Color, "palette"));
    AddVinylShop(shell, shell.AddTab(customize, Vinils, "layers"));
    return parts;
}

}  // namespace

void BuildGarageScene(Scene& scene) {
    // Comes first, so the garage can also be opened directly, in which case it is the loader's
    // first scene.
    EnsureServices(scene, Talvoric::Scene::SceneNames::Garage);
    scene.Add("Game State").Add<GameStateMachine>();
    AddSounds(scene.Add("Sounds"));

    const GarageStage stage = AddGarageStage(scene);
    // The shell is a local object that lasts until this function returns, so what is built through
    // it must not hold on to its address.
    GarageShell shell(scene.Add("Screens"), stage);
    const HomeParts home = AddHome(shell);
    // AddStore runs before AddSponsorOffer, as its argument, so this line also builds the whole
    // store section. The store is therefore added ahead of the customize and inventory sections.
    AddSponsorOffer(shell, home.offers, AddStore(shell, home.store));
    home.switcher.carPart = AddCustomize(shell, home.customize);
    AddInventory(shell, shell.AddSection(GarageUIState::Inventory, home.inventory, "GARAGE_INVENTORY"));
}

}  // namespace content
