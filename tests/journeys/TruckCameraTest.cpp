// The truck's chase camera shows the road ahead, the cab and, once it is coupled, the whole trailer, at every aspect.
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/missions/cargo/TruckTransfer.h"
#include "game/vehicle/walking/GameModeManager.h"
#include "journeys/EventJourney.h"
#include "packages/vehicle_physics/TrailerHitch.h"

using namespace engine;
using namespace test;
using enum GameManger::GameType;

namespace {

// Stands on the ground at a spot of `thing`'s, looks along `yaw`, and uses what is offered.
void Use(const Object& thing, Vec3 spot, float yaw) {
    // Spot and yaw are given in the thing's own frame, so the same numbers work wherever it stands
    // and whichever way it faces.
    const Transform& frame = thing.transform();
    GameModeManager::Instance->fpsControllerObj->transform().SetPose(
        {frame.ToWorldPoint(spot + Vec3::Up * 0.1f), frame.Rotation() * Quat::Euler(0, yaw, 0)});
    RunFor(0.5f);
    int looks = 0;
    // Tilts the view in steps until the prompt can be reached, twelve at most. The count is then
    // used to drag back just as often, so three steps one way are followed by three the other.
    for (; looks < 12 && !CanReach("Interact"); ++looks) Drag("640,400", {0, 40});
    Tap("Interact");
    while (looks-- > 0) Drag("640,400", {0, -40});
    RunFor(2);
}

// The world box of everything drawn below it.
Bounds Extent(const Object& object) {
    const auto renderers = object.GetAllInChildren<Renderer>();
    // Begins with a real box, so the object needs at least one renderer.
    Bounds all = renderers.front()->WorldBounds();
    for (const auto& renderer : renderers) all.Include(renderer->WorldBounds());
    return all;
}

// Within the picture, clear of its edges, where the driving controls are not.
void ExpectInSight(Vec3 point, const char* what) {
    const Vec3 seen = Camera::Main()->WorldToViewport(point);
    // Depth is checked apart, because a point behind the camera can still project to a place
    // within the picture.
    EXPECT_GT(seen.z, 0) << what;
    EXPECT_TRUE(seen.x > 0.2f && seen.x < 0.8f && seen.y > 0.15f && seen.y < 0.9f)
        << what << " is at " << seen.x << ", " << seen.y;
}

void ExpectTheRoadAndTheCabInSight() {
    const Transform& truck = PlayerVehicle()->transform();
    const Bounds cab = Extent(PlayerVehicle()->object());
    ExpectInSight(cab.Center().WithY(cab.max.y), "the cab's roof");
    ExpectInSight(truck.Position() + truck.Forward() * 25, "the road ahead");
}

class TruckCamera : public testing::TestWithParam<Vec2> {};

TEST_P(TruckCamera, ShowsRoadAndCabAloneAndTheWholeTrailerCoupled) {
    OpenLevel(Special, 1, {.size = GetParam()});
    WaitForGo();
    // A cast to a reference throws when the event is of another type, which ends the test here.
    auto& event = dynamic_cast<TruckTransfer&>(CurrentTask());
    Object& trailer = *FindObject("Depot/Trailer");
    // Worked out from the trailer's position at each call, with z running along the deck: the
    // three loads go 2 apart, at -2, 0 and 2.
    const auto onDeck = [&](float z) { return Pose{trailer.transform().ToWorldPoint({0, 1.4f, z}), {}}; };
    Tap("Exit");
    WaitForText("Open the side curtain");
    Use(trailer, {-3.5f, 0, 0}, 90);
    WaitForText("Load the marked cargo");
    Put(*event.mission1Cargos[0], onDeck(-2));
    Put(*event.mission2Cargos[0], onDeck(0));
    Put(*event.mission3Cargos[0], onDeck(2));
    WaitForText("Close the side curtain");
    Use(trailer, {-3.5f, 0, 6}, 90);
    WaitForText("Get in the truck");
    Use(*FindObject("Depot/Truck"), {-3.5f, 0, 1.5f}, 90);
    WaitForText("Back up to the trailer");
    RunFor(1);
    ExpectTheRoadAndTheCabInSight();

    Hold("Brake");
    // Reverses on the brake until the hitch holds, for 20 seconds at most. The brake has to be let
    // go before the throttle is pressed.
    ASSERT_TRUE(RunUntil([&] { return event.hitchWrapper->IsAttached(); }, 20));
    Release("Brake");
    Hold("Throttle");
    RunFor(4);
    ExpectTheRoadAndTheCabInSight();
    const Bounds load = Extent(trailer);
    const Transform& truck = PlayerVehicle()->transform();
    float behind = 0;
    // Projects the corners of the trailer's ground plan on the line behind the truck and keeps the
    // furthest. If the truck stands at z 0 facing forward, a corner at z -14 gives 14. The point
    // tested lies that far back, at the trailer's greatest height.
    for (const Vec3 corner : {load.min, load.max, Vec3{load.min.x, 0, load.max.z}, Vec3{load.max.x, 0, load.min.z}})
        behind = std::max(behind, Dot(truck.Position() - corner, truck.Forward()));
    ExpectInSight((truck.Position() - truck.Forward() * behind).WithY(load.max.y), "the trailer's tail");
}

INSTANTIATE_TEST_SUITE_P(Aspects, TruckCamera, testing::Values(Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1680, 720}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.x)); });

}  // namespace
