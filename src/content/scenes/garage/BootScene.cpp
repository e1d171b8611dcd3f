/*
 * Brings up the services and the scene loader of the garage side and registers its scenes by name.
 * EnsureServices does the work on the first call; later calls just reset the time scale while a
 * loader exists. BuildBootScene is a plain dark scene that passes the player on to the garage, by
 * the loader's firstScene on a first visit and by a call to GoToGarage on a later one.
 */
#include "content/kit/ScreenKit.h"
#include "content/scenes/garage/GarageScenes.h"
#include "content/scenes/garage/SaveNotice.h"
#include "content/vehicles/GarageCar.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/services/save/SavePersistenceAgent.h"
#include "game/services/scene/SceneLoadManager.h"

using namespace engine;
using namespace Talvoric::Scene;

namespace content {
namespace {

namespace theme = kit::theme;
using kit::Align;

// The loading canvas has to lie above the canvases of the scenes it covers, so theirs need a lower
// value.
constexpr int AboveEveryScreen = 1000;

// Builds the layout alone. The percentage, the bar and the tip start without a value, and nothing
// here keeps them up to date.
void BuildLoadingOverlay(Object& root) {
    const auto screen = kit::Screen(kit::Canvas(root, "Canvas", AboveEveryScreen), "Loading");
    // Full opacity, so that the scenes changing behind the overlay cannot be seen.
    kit::Scrim(screen, "Backdrop", 1);
    kit::Glow(screen, "Glow", theme::Accent.WithAlpha(0.22f), 900).At(Align::Center, 0, 60);
    const auto safe = kit::Safe(screen);
    kit::Picture(safe, "Car", Sprite::Find("pictures/kit/squall/2")).At(Align::Center, 0, 72).Size(640, 360);

    const auto footer = kit::Group(safe, "Footer").At(Align::Bottom, 0, 56).Size(960, 136);
    kit::Title(footer, "Heading", "GARAGE_LOADING").At(Align::TopLeft).Width(640);
    kit::Number(footer, "Percent", {}, 44).At(Align::TopRight).Aligned(Align::Right).Tint(theme::Accent);
    kit::Bar(footer, "Progress").At(Align::Top, 0, 72).Width(960);
    kit::Label(footer, "Tip").At(Align::BottomLeft).Width(960).Tint(theme::Muted);
}

}  // namespace

void EnsureServices(Scene& scene, const std::string& firstScene) {
    // The loader and the paint wait in scaled time.
    Time::SetScale(1);
    // The time scale is set before this test on purpose of order: a player who comes from a
    // classic drive at 0.85 gets full speed back even when the services exist already.
    if (SceneLoadManager::Instance) return;

    Object& services = scene.Add("Services");
    services.Add<ServiceManager>();
    services.Add<Talvoric::Service::Save::SavePersistenceAgent>();
    AddSaveNotice(services);
    auto& loader = scene.Add("Scene Loader").Add<SceneLoadManager>();
    // The scene that is opened first decides this: BootScene names the garage, while the game
    // scene names itself and so can be started directly.
    loader.firstScene = firstScene;
    loader.loadingUIPrefab = {"Loading Overlay", BuildLoadingOverlay};
}

void BuildBootScene(Scene& scene) {
    auto& camera = scene.Add("Camera").Add<Camera>();
    camera.background = Background::SolidColor;
    camera.backgroundColor = theme::Night;
    // A loader that is left from an earlier visit does not start by itself again.
    if (SceneLoadManager::Instance) camera.CallAfter(0, [] { SceneLoadManager::Instance->GoToGarage(); });
    // Has to follow the test above, which asks whether a loader was there before this scene. The
    // other way round, a first visit would ask for the garage twice.
    EnsureServices(scene, SceneNames::Garage);
}

void RegisterGarageScenes() {
    RegisterGarageCars();
    Scenes::Register(Scenes::NoIndex, "BootScene", BuildBootScene);
    Scenes::Register(Scenes::NoIndex, SceneNames::Garage, BuildGarageScene);
    Scenes::Register(Scenes::NoIndex, SceneNames::Game, BuildGameScene);
    Scenes::Register(Scenes::NoIndex, SceneNames::Paint, BuildPaintScene);
}

}  // namespace content
