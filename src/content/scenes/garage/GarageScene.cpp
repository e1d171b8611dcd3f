#include "content/kit/ScreenKit.h"
#include "content/scenes/garage/GarageScenes.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/services/scene/GameStateMachine.h"
#include "game/services/scene/SceneLoadManager.h"

using namespace engine;
using namespace Talvoric::Scene;

namespace content {

void BuildGarageScene(Scene& scene) {
    EnsureServices(scene, SceneNames::Garage);
    auto& state = scene.Add("Game State").Add<GameStateMachine>();
    scene.Add("Floor").Add<BoxCollider>(Vec3{40, 1, 40}, Vec3{0, -0.5f, 0});
    scene.Add("Camera").Add<Camera>();

    kit::Button(kit::Safe(kit::Canvas(scene.Add("Screens"))), "Play", "GARAGE_PLAY", kit::Style::Primary, "play_arrow")
        .At(kit::Align::BottomRight, kit::theme::Margin, kit::theme::Margin)
        .OnClick(&state, [] { SceneLoadManager::Instance->GoToGame(); });
}

}  // namespace content
