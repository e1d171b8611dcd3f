/*
 * Registers and builds the classic menu scene: showroom, camera rig, car stand, the three views
 * and the screens over them. BuildMenuScene runs from the showroom to the managers, because the
 * managers take the sun and camera made earlier and the case screen takes the case manager that
 * AddViews returns. The menu's manager is the hub that the screen builders fill in. In AddScreens
 * the order of calls is also the order of layers, as later siblings are drawn over earlier ones.
 */
#include "content/scenes/menu/MenuScene.h"

#include "content/events/Events.h"
#include "content/maps/Maps.h"
#include "content/scenes/ClassicManagers.h"
#include "content/scenes/menu/MenuProps.h"
#include "content/screens/classic/MissionScreen.h"
#include "content/screens/classic/SettingsScreen.h"
#include "content/screens/classic/menu/MenuKit.h"
#include "content/screens/classic/menu/MenuScreens.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/classic/core/loading/SceneLoad.h"
#include "game/classic/core/notifications/NotificationItem.h"
#include "game/classic/menu/missions/TaskPanel.h"
#include "game/classic/menu/shell/MainGameManager.h"
#include "game/classic/menu/shell/MainMenuCameraManager.h"
#include "game/classic/menu/shell/MenuGameManager.h"
#include "game/classic/menu/shell/MenuUIManager.h"
#include "game/classic/menu/store/CaseOpenManager.h"
#include "game/classic/menu/store/ShowManager.h"
#include "game/vehicle/effects/Otogassimilation.h"
#include "game/vehicle/loading/SceneCarLoader.h"

using namespace engine;

namespace content {
namespace {

// Poses are authored in a space in which the car's nose points to -x.
Camera& AddCamera(Scene& scene) {
    constexpr float Distance = 9.6f, FieldOfView = 30;
    Object& rig = scene.Add("CameraRig");
    // The quarter turn brings the poses into the scene: a nose that points to -x in their space
    // points to +z here.
    rig.transform().SetEuler({0, 90, 0});
    auto& orbit = rig.Add<MainMenuCameraManager>();
    // The poses have to be assigned before the first one is read below.
    orbit.MenuPose = &Assets::Require<CameraPose>("classic/MenuCameraPoses");
    orbit.zoomOffset = 4.6f;
    orbit.zoomFov = -2;
    orbit.yLimit = {2, 30};
    orbit.cameraMovePoseX = {0.1f, 0.9f};
    orbit.cameraMovePoseY = {0.22f, 0.78f};

    // Pivot, zoom and limit are taken from the same first pose, so the rig starts out where its
    // manager believes it to be.
    const CameraPose::CameraPosition& start = orbit.MenuPose->GetcameraPosition(0);
    Object& pivot = rig.AddChild("Pivot", start.positon);
    pivot.transform().SetLocalEuler(start.direction);
    orbit.orbitalPose = pivot.transform();
    orbit.currentZoom = start.currentZoom;
    orbit.zLimit = start.zLimit;

    // From here the camera swings round to the warehouse's own pose while the lid lifts.
    orbit.warehouseCameraPos = rig.AddChild("CaseCloseUp").transform();
    // The offset is added in scene axes and does not turn with the case, so a case that is rotated
    // on the map needs another offset or angle.
    orbit.warehouseCameraPos->SetPose(
        {ShowroomData().Place("Case").pose.position + Vec3{0, 0.7f, 2}, Quat::Euler(22, 345, 0)});

    // The eye hangs 9.6 behind the pivot, so turning the pivot swings the camera around it.
    Object& eye = pivot.AddChild("Camera", Vec3::Back * Distance);
    eye.SetTag(Camera::MainTag);
    eye.Add<AudioListener>();
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = FieldOfView;
    orbit.currentCamera = camera;
    return camera;
}

void AddPiles(ShowManager& show, Object& showcase) {
    // The arrays hold the addresses of the manager's fields from smallest to largest, so the index
    // is also the size passed on. Five fields match the sizes 0 to 4 that the piles are made for.
    const std::array money{&show.coin1, &show.coin2, &show.coin3, &show.coin4, &show.coin5};
    const std::array coins{&show.kacoin1, &show.kacoin2, &show.kacoin3, &show.kacoin4, &show.kacoin5};
    for (int size = 0; size < Count(money); ++size) {
        *money[size] = AddMoneyPile(showcase, size);
        *coins[size] = AddCoinPile(showcase, size);
    }
}

CaseOpenManager& AddViews(Scene& scene) {
    Object& root = scene.Add("Views");
    auto& views = root.Add<MainGameManager>();
    views.garage = root.AddChild("Garage");
    views.special = root.AddChild("Showcase");
    views.wareHouse = root.AddChild("Warehouse");
    // The piles are children of the showcase, so they are hidden with it whatever their own state.
    AddPiles(root.Add<ShowManager>(), *views.special);

    auto& cases = root.Add<CaseOpenManager>();
    cases.inventorySetting = &ItemSetting();
    views.wareHouse->transform().SetPose(ShowroomData().Place("Case").pose);
    // The case is built on the warehouse view itself, so it takes the pose set just before and is
    // shown and hidden with that view.
    cases.animatorController = BuildCase(*views.wareHouse);
    return cases;
}

void AddScreens(Scene& scene, CaseOpenManager& cases) {
    Object& root = scene.Add("Menu");
    auto& menu = root.Add<MenuUIManager>();
    const auto canvas = kit::Canvas(root);
    menu.canvasScaler = canvas;
    const auto all = kit::Screen(canvas, "AllUI");
    menu.AllUI = all.Add<PanelOpen>();

    // The home screen comes first, since it makes the badges that the inventory, store and mission
    // screens are given.
    const HomeBadges badges = BuildHomeScreen(all, menu);
    BuildPlayScreens(all, menu);
    BuildInventoryScreen(all, menu, *badges.inventory);
    BuildStoreScreen(all, menu, *badges.store);
    BuildCustomizeScreen(all, menu);
    // Below the wallets, which it would cover.
    TaskPanel& missions = BuildMissionScreen(all, kit::theme::HeaderHeight);
    missions.menuButtonNotification = badges.missions;
    menu.taskPanel = missions.panelOpen;
    PanelOpen& wallets = BuildTopBar(all, menu);
    // The toast is looked up by the name that the mission screen gives it, so that screen must
    // have been built by now. Moving it to the end lifts it over the wallets just added.
    all.object().Find("MissionToast")->SetAsLastSibling();
    // The shortcuts of the wallets and the toast would leave the special levels half open under the screen they
    // open, so the levels lie over the toast and the wallets step aside for them.
    menu.specialSelect->object().SetAsLastSibling();
    // The wallets take the opposite state of the level screen: hidden when it opens and back when
    // it closes.
    menu.specialSelect->OnPanelStatusChanged.Subscribe(&wallets, [&wallets](bool open) { wallets.SetActive(!open); });
    // Made after the reordering, so the settings cover the levels, and the back button made next
    // lies above both.
    menu.settingPanel = BuildSettingsScreen(all);

    const auto back = kit::Screen(all, "BackButton");
    menu.backButtonObj = Fading(back);
    kit::BackButton(kit::Safe(back)).OnClick(&menu, &MenuUIManager::BackButtonClick);

    // These two hang from the canvas and not from "AllUI", so they lie over the whole menu and
    // stay usable when that group is hidden.
    BuildCaseScreen(canvas, cases);
    BuildItemsPopup(canvas, false);
}

void BuildMenuScene(Scene& scene) {
    Light& sun = AddShowroom(scene);
    Camera& camera = AddCamera(scene);
    Object& stand = scene.Add("CarLoader");
    stand.transform().SetPose(ShowroomData().Place("CarStand").pose);
    // A missing car list stops the scene here, as the asset is required and not optional.
    stand.Add<SceneCarLoader>().allCarData = &Assets::Require<AllCarData>(AllCarData::Path);
    stand.Add<MenuGameManager>();
    // The car on the stand blips its throttle now and then, as a show car does.
    Object& revs = scene.Add("ShowCarRevs");
    auto& show = revs.Add<Otogassimilation>();
    // The effect reads its input from a provider on its own object, apart from the one a player's
    // car would use.
    show.carInput = revs.Add<vehicle_physics::InputSystemProvider>();
    show.OtoGas = true;
    AddMissionManager(scene);
    // The views are built before the screens, as the call needs the case manager they return.
    AddScreens(scene, AddViews(scene));
    AddClassicManagers(scene, {.sun = sun, .cameras = {camera}});
}

}  // namespace

void RegisterMenuScene() {
    // Hands over the builder without running it; the scene is made when it is loaded.
    Scenes::Register(SceneLoad::MainMenu, "Menu", BuildMenuScene);
}

}  // namespace content
