#include "content/kit/ScreenKit.h"
#include "content/maps/DriftLot.h"
#include "content/scenes/garage/GarageScenes.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/loadout/GameSceneManager.h"
#include "game/services/scene/SceneLoadManager.h"
#include "packages/vehicle_physics/ScreenInputProvider.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;
using namespace Talvoric::Scene;
using namespace vehicle_physics;

namespace content {
namespace {

namespace theme = kit::theme;
using kit::Align;

// Trails the car that the scene spawns, swinging round late so that a slide shows, and reads out its speed.
class CarWatcher : public Component {
public:
    static constexpr int ExecutionOrder = CameraOrder;

    Ref<ui::Text> speedText;

    void OnCreate() override { GameSceneManager::OnReadyCar.Subscribe(this, &CarWatcher::Watch); }

    void OnLateUpdate() override {
        if (!car) return;
        const Transform& body = car->transform();
        yaw = SmoothDampAngle(yaw, body.Euler().y, yawSpeed, SwingSeconds, Time::Delta());
        transform().SetPosition(body.Position() + Quat::Euler(0, yaw, 0) * Offset);
        transform().LookAt(body.Position() + Vec3::Up * LookHeight);
        speedText->SetText(std::to_string(RoundToInt(car->VelocityMagnitude() * KmhPerMetrePerSecond)));
    }

private:
    static constexpr Vec3 Offset{0, 2.1f, -5.8f};
    static constexpr float LookHeight = 1.2f;
    static constexpr float SwingSeconds = 0.3f;

    void Watch(Object& spawned) {
        car = spawned.Get<VehicleController>();
        yaw = spawned.transform().Euler().y;
    }

    Ref<VehicleController> car;
    float yaw = 0, yawSpeed = 0;
};

void AddControls(Object& safe) {
    const auto button = [&](std::string name, std::string_view icon, float diameter, Align corner, Vec2 inwards) {
        const auto face = kit::HudButton(safe, std::move(name), icon, diameter).At(corner, inwards.x, inwards.y);
        return Ref<ScreenButton>(face.Add<ScreenButton>());
    };
    safe.Add<InputSystemProvider>();
    auto& touch = safe.Add<ScreenInputProvider>();
    touch.left = button("Left", "chevron_left", 144, Align::BottomLeft, {40, 40});
    touch.right = button("Right", "chevron_right", 144, Align::BottomLeft, {208, 40});
    touch.throttle = button("Gas", "expand_less", 160, Align::BottomRight, {40, 40});
    touch.brake = button("Brake", "expand_more", 128, Align::BottomRight, {224, 40});
    touch.handbrake = button("Handbrake", "local_parking", 112, Align::BottomRight, {64, 224});
}

Ref<ui::Text> AddSpeedometer(Object& safe) {
    const auto dial = kit::Panel(safe, "Speedometer").At(Align::TopRight, theme::Margin, theme::Margin).Size(200, 72);
    kit::Caption(dial, "Unit", "GARAGE_KMH").At(Align::Right, theme::Gap, -8).Width(56);
    return kit::Number(dial, "Speed", {}, 48).At(Align::Right, 80).Width(104).Aligned(Align::Right);
}

}  // namespace

void BuildGameScene(Scene& scene) {
    EnsureServices(scene, SceneNames::Game);
    Object& spawn = BuildDriftLot(scene.Add("Map"));
    auto& game = scene.Add("Game").Add<GameSceneManager>();
    game.spawnPoint = spawn.transform();

    const auto safe = kit::Safe(kit::Canvas(scene.Add("HUD")));
    AddControls(safe);
    kit::Button(safe, "Garage", "GARAGE_RETURN", kit::Style::Ghost, "home")
        .At(Align::TopLeft, theme::Margin, theme::Margin)
        .OnClick(&game, [] { SceneLoadManager::Instance->GoToGarage(); });

    Object& camera = scene.Add("Camera");
    camera.SetTag(Camera::MainTag);
    camera.transform().SetPosition(spawn.transform().ToWorldPoint({0, 2, -6}));
    camera.Add<Camera>();
    camera.Add<CarWatcher>().speedText = AddSpeedometer(safe);
}

}  // namespace content
