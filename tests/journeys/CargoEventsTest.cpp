// The hangar and the truck transfer, played to a win. Walks are skipped, and the forks carry one pallet of the three.
#include "content/maps/Maps.h"
#include "engine/core/Lists.h"
#include "game/missions/cargo/CargoEvent.h"
#include "game/missions/cargo/CargoManager.h"
#include "game/missions/cargo/TruckTransfer.h"
#include "game/vehicle/interaction/BaseInteractable.h"
#include "game/vehicle/walking/GameModeManager.h"
#include "journeys/EventJourney.h"
#include "packages/vehicle_physics/TrailerHitch.h"

using namespace engine;
using namespace test;
using enum GameManger::GameType;

namespace {

// Stands on the ground at a spot of `thing`'s, looks along `yaw`, and uses what is offered.
void Use(const Object& thing, Vec3 spot, float yaw) {
    const Transform& frame = thing.transform();
    GameModeManager::Instance->fpsControllerObj->transform().SetPose(
        {frame.ToWorldPoint(spot + Vec3::Up * 0.1f), frame.Rotation() * Quat::Euler(0, yaw, 0)});
    RunFor(0.5f);
    // Looks up for what is not straight ahead, and down again.
    int looks = 0;
    for (; looks < 12 && !CanReach("Interact"); ++looks) Drag("640,400", {0, 40});
    Tap("Interact");
    while (looks-- > 0) Drag("640,400", {0, -40});
    RunFor(2);
}

// At walking pace, on the pedals.
void Creep(float metres) {
    const auto vehicle = PlayerVehicle();
    const Vec3 start = vehicle->transform().Position();
    const std::string go = metres > 0 ? "Throttle" : "Brake", stop = metres > 0 ? "Brake" : "Throttle";
    const auto arrived = [&] { return Distance(vehicle->transform().Position(), start) >= std::abs(metres); };
    for (int push = 0; push < 60 && !arrived(); ++push) {
        Hold(go);
        RunUntil([&] { return arrived() || vehicle->Speed() > 0.9f; }, 0.7f);
        Release(go);
        RunUntil([&] { return arrived() || vehicle->Speed() < 0.6f; }, 10);
    }
    Hold(stop);
    RunUntil([&] { return vehicle->Speed() < 0.15f; }, 2);
    Release(stop);
    RunFor(0.3f);
}

void MoveForks(float direction, const std::function<bool()>& until) {
    Hold("Joystick1");
    Drag("Joystick1", {0, 70 * direction});
    EXPECT_TRUE(RunUntil(until, 6));
    RunFrames(2);
    Release("Joystick1");
    RunFor(0.5f);
}

// The pallet and the edge of the deck both lie straight ahead, at these distances from the forklift.
void CarryOntoDeck(Object& pallet, float toPallet, float toDeck) {
    constexpr float Reach = 2.05f;  // from the forklift to the middle of a pallet on its forks
    constexpr float DeckHeight = 1.3f, IntoTrailer = 0.55f;
    const float floor = pallet.transform().Position().y;
    const Vec3 start = PlayerVehicle()->transform().Position();
    const auto height = [&] { return pallet.transform().Position().y - floor; };
    Creep(toPallet - Reach);
    MoveForks(1, [&] { return height() > DeckHeight + 0.12f; });
    Creep(toDeck + IntoTrailer - Distance(pallet.transform().Position().WithY(0), start.WithY(0)));
    MoveForks(-1, [&] { return height() < DeckHeight + 0.01f; });
    Creep(-3);
    EXPECT_NEAR(height(), DeckHeight, 0.15f);
}

Object& WantedCargo(int slot) {
    const auto isWanted = [slot](const auto& cargo) {
        return Cargo::MissionType(cargo->Type) == CurrentTask().Mission(slot).missionType;
    };
    return (*FindIf(CargoManager::Instance->spawnedCargoList, isWanted))->object();
}

Pose Beside(const Object& thing, Vec3 spot) {
    return {thing.transform().ToWorldPoint(spot), thing.transform().Rotation()};
}

void PlayHangar() {
    Object& trailer = *FindObject("Hangar/Trailer");
    Object& forklift = *FindObject("Forclift");
    const auto useInnerDoors = [&](bool standOpen) {
        for (const float side : {-1.0f, 1.0f})
            Use(trailer, {side * (standOpen ? 0.1f : 0.6f), 0, standOpen ? -5.1f : -6.5f}, standOpen ? side * 90 : 0);
    };
    WaitForText("Get out of the vehicle");
    Tap("Exit");
    WaitForText("Open the main door");
    Use(trailer, {0, 0, -7}, 0);
    WaitForText("Open the inner doors");
    useInnerDoors(false);
    WaitForText("Get in the forklift");
    Put(forklift, Beside(trailer, {0, 0.05f, -13}));
    Use(forklift, {-2.5f, 0, 0}, 90);
    WaitForText("Load the marked cargo");

    Put(WantedCargo(0), Beside(trailer, {0, 0.02f, -9}));
    CarryOntoDeck(WantedCargo(0), 4, 8.5f);
    EXPECT_TRUE(CurrentTask().IsMet(0));
    Put(WantedCargo(1), Beside(trailer, {0, 1.35f, 0}));
    Put(WantedCargo(2), Beside(trailer, {0, 1.35f, 2}));

    WaitForText("Get out of the forklift");
    Creep(-4);
    Tap("Exit");
    WaitForText("Close the inner doors");
    useInnerDoors(true);
    WaitForText("Close the main door");
    Use(trailer, {0, 0, -7}, 0);
    WaitForText("YOU WIN");
}

}  // namespace

TEST(CargoEvents, TheHangarIsWonAndCanBeWonAgainAfterARestart) {
    OpenLevel(Special, 0);
    PlayHangar();
    EXPECT_EQ(LevelRecord(Special, 0).Stars(), 3);
    EXPECT_EQ(LevelRecord(Special, 0).eventType, "CargoEvent");

    Tap("Retry");
    WaitForGo();
    RunFor(2);
    EXPECT_EQ(CurrentTask().Progress(0), 0);
    EXPECT_TRUE(WantedCargo(0).IsActive());
    MoveForks(-1, [lowered = Time::Now() + 3] { return Time::Now() > lowered; });
    PlayHangar();
}

TEST(CargoEvents, TheTruckTransferIsLoadedHauledAndPaidLong) {
    OpenLevel(Special, 1);
    WaitForGo();
    auto& event = dynamic_cast<TruckTransfer&>(CurrentTask());
    Object& trailer = *FindObject("Depot/Trailer");
    const auto car = PlayerVehicle();
    Tap("Exit");
    WaitForText("Open the side curtain");
    Use(trailer, {-3.5f, 0, 0}, 90);
    WaitForText("Load the marked cargo");
    Use(*FindObject("Depot/Forklift"), {-2.5f, 0, 0}, 90);

    CarryOntoDeck(*event.mission1Cargos[0], 6, 13.75f);
    EXPECT_TRUE(event.IsMet(0));
    Put(*event.mission2Cargos[0], Beside(trailer, {0, 1.4f, 0}));
    Put(*event.mission3Cargos[0], Beside(trailer, {0, 1.4f, 2}));
    WaitForText("Close the side curtain");
    Tap("Exit");
    Use(trailer, {-3.5f, 0, 6}, 90);
    WaitForText("Get in the truck");
    Use(*FindObject("Depot/Truck"), {-3.5f, 0, 1.5f}, 90);

    WaitForText("Back up to the trailer");
    Hold("Brake");
    ASSERT_TRUE(RunUntil([&] { return event.hitchWrapper->IsAttached(); }, 20));
    Release("Brake");
    WaitForText("Park at the destination");
    Play("tap Uncouple\nwait 1");
    EXPECT_FALSE(event.hitchWrapper->IsAttached());
    EXPECT_FALSE(CanReach("Uncouple"));
    Creep(3);
    Hold("Brake");
    ASSERT_TRUE(RunUntil([&] { return event.hitchWrapper->IsAttached(); }, 20));
    Release("Brake");
    DriveToTheEnd();
    EXPECT_TRUE(SeesText("YOU WIN"));
    EXPECT_EQ(LevelRecord(Special, 1).eventType, "TruckTransfer");

    const int before = Money();
    Tap("Retry");
    WaitForGo();
    EXPECT_EQ(Money() - before, event.taskRewardMoneyWinTotal);
    EXPECT_EQ(PlayerVehicle(), car);
    EXPECT_FALSE(event.hitchWrapper->IsAttached());
    EXPECT_LT(Distance(trailer.transform().Position(), content::CityData().Place("Depot").pose.position), 40);
}
