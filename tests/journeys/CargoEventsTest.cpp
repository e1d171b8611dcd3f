// The hangar and the truck transfer, played to a win by touch: walking, driving and the forks.
#include <optional>
#include <set>

#include "content/maps/Maps.h"
#include "engine/core/App.h"
#include "engine/core/Lists.h"
#include "game/missions/cargo/CargoEvent.h"
#include "game/missions/cargo/CargoManager.h"
#include "game/missions/cargo/TruckTransfer.h"
#include "game/vehicle/interaction/BaseInteractable.h"
#include "game/vehicle/machine/MachineRot.h"
#include "game/vehicle/walking/GameModeManager.h"
#include "journeys/EventJourney.h"
#include "packages/vehicle_physics/TrailerHitch.h"

using namespace engine;
using namespace test;
using enum GameManger::GameType;

namespace {

float HeadingOf(const Transform& frame) {
    const Vec3 forward = frame.Forward();
    return std::atan2(forward.x, forward.z) * RadToDeg;
}

float HeadingTo(const Transform& frame, Vec3 spot) {
    const Vec3 to = spot - frame.Position();
    return std::atan2(to.x, to.z) * RadToDeg;
}

const Transform& Walker() {
    return GameModeManager::Instance->fpsControllerObj->transform();
}

// Turns the view, by dragging it, until the walker looks along `heading`.
void TurnTo(float heading) {
    for (int drag = 0; drag < 30; ++drag) {
        const float error = DeltaAngle(HeadingOf(Walker()), heading);
        if (std::abs(error) < 2) return;
        Drag("900,400", {Clamp(error * 4, -300.0f, 300.0f), 0});
        RunFor(0.1f);
    }
}

// Walks there on the stick, turning the view as it goes.
void WalkTo(Vec3 spot) {
    float pushed = 0;
    const auto push = [&](float wanted) {
        if (wanted == pushed) return;
        if (pushed == 0) Hold("Joystick1");
        if (wanted == 0) {
            Release("Joystick1");
        } else {
            Drag("Joystick1", {0, wanted - pushed});
        }
        pushed = wanted;
    };
    for (int step = 0; step < 600; ++step) {
        const float distance = Distance(Walker().Position().WithY(0), spot.WithY(0));
        if (distance < 0.2f) break;
        if (std::abs(DeltaAngle(HeadingOf(Walker()), HeadingTo(Walker(), spot))) > 10) {
            push(0);
            TurnTo(HeadingTo(Walker(), spot));
        }
        push(distance > 1.5f ? 70 : 25);
        RunFor(0.05f);
    }
    push(0);
    RunFor(0.3f);
}

// Walks to a spot of `thing`'s, looks along `yaw` from its heading, and uses what is offered, or what `offer` names.
void Use(const Object& thing, Vec3 spot, float yaw, std::string_view offer = {}) {
    const Transform& frame = thing.transform();
    WalkTo(frame.ToWorldPoint(spot));
    TurnTo(HeadingOf(frame) + yaw);
    RunFor(0.3f);
    // Looks up for what is not straight ahead, and down again, by the right half of the screen as a phone does.
    const auto offered = [&] { return CanReach("Interact") && (offer.empty() || SeesText(offer)); };
    int looks = 0;
    for (; looks < 12 && !offered(); ++looks) Drag("900,400", {0, 40});
    Tap("Interact");
    while (looks-- > 0) Drag("900,400", {0, -40});
    RunFor(2);
}

// The driving controls, pressed and let go as a thumb would.
class Pedals {
public:
    ~Pedals() { Lift(); }
    void Set(const std::string& control, bool down) {
        if (down == held.contains(control)) return;
        down ? Hold(control) : Release(control);
        down ? void(held.insert(control)) : void(held.erase(control));
    }
    // Steers towards the heading wanted, `error` degrees to the right.
    void Steer(float error, float slack = 3) {
        Set("Right", error > slack);
        Set("Left", error < -slack);
    }
    void Lift() {
        for (const std::string& control : std::set(held)) Set(control, false);
    }

private:
    std::set<std::string> held;
};

const Transform& Forklift() {
    return PlayerVehicle()->transform();
}

// Drives forwards at about `speed` along the line from `from` until the forklift's origin reaches `to`. It steers by
// its front axle, which the steering at the back leaves on its own course.
void FollowLine(Vec3 from, Vec3 to, float speed) {
    constexpr float LookAhead = 2.5f, FrontAxle = 0.75f;  // m
    const auto vehicle = PlayerVehicle();
    from = from.WithY(0);
    to = to.WithY(0);
    const Vec3 along = (to - from).Normalized();
    const float length = Distance(from, to);
    Pedals pedals;
    float stuck = 0;
    for (int frame = 0; frame < 60 * 60 && stuck < 3; ++frame) {
        const float left = length - Dot(Forklift().Position().WithY(0) - from, along);
        if (left < 0.02f) break;
        const Vec3 front = Forklift().Position().WithY(0) + Forklift().Forward().WithY(0).Normalized() * FrontAxle;
        const Vec3 aim = from + along * std::min(Dot(front - from, along) + LookAhead, length + LookAhead);
        pedals.Steer(DeltaAngle(HeadingOf(Forklift()), HeadingTo(Forklift(), aim + Forklift().Position() - front)),
                     1.5f);
        // Slowly round a tight turn, as the forks carry weight off the steered wheels.
        const float turning = std::abs(DeltaAngle(HeadingOf(Forklift()), HeadingTo(Forklift(), aim)));
        const float wanted = std::min({speed, 0.2f + left * 0.4f, turning > 25 ? 0.4f : speed});
        pedals.Set("Throttle", vehicle->SignedSpeed() < wanted);
        pedals.Set("Brake", vehicle->SignedSpeed() > wanted + 0.6f);
        stuck = vehicle->Speed() < 0.05f ? stuck + FrameSeconds : 0;
        RunFrames();
    }
    pedals.Lift();
    RunUntil([&] { return vehicle->Speed() < 0.05f; }, 3);
}

// Backs straight out until the forklift's origin is that far from where it began.
void BackOut(float metres) {
    const auto vehicle = PlayerVehicle();
    const Vec3 start = Forklift().Position();
    Pedals pedals;
    for (int frame = 0; frame < 60 * 30 && Distance(Forklift().Position(), start) < metres - 0.3f; ++frame) {
        pedals.Set("Brake", vehicle->SignedSpeed() > -1);
        RunFrames();
    }
    pedals.Lift();
    RunUntil([&] { return vehicle->Speed() < 0.05f; }, 3);
}

// Gives a point in the open to come from, across from where the line in begins.
using Via = std::function<Vec3(Vec3 lineIn)>;

// Drives along `heading` up to `spot` from `runUp` metres before, so that it arrives square. Like a driver who has come
// in crooked, it backs out and tries again.
void ArriveSquare(Vec3 spot, Vec3 heading, float runUp, float speed, const Via& via = {}) {
    heading = heading.WithY(0).Normalized();
    const Vec3 lineIn = spot - heading * (runUp + 7);
    if (via && Distance(Forklift().Position(), via(lineIn)) > 3) FollowLine(Forklift().Position(), via(lineIn), 2);
    for (int attempt = 0; attempt < 4; ++attempt) {
        FollowLine(lineIn, spot, speed);
        const Vec3 off = (Forklift().Position() - spot).WithY(0);
        const float aside = (off - heading * Dot(off, heading)).Length();
        const float skew = std::abs(DeltaAngle(HeadingOf(Forklift()), std::atan2(heading.x, heading.z) * RadToDeg));
        if (aside < 0.12f && skew < 3.5f) return;
        BackOut(runUp + 2);
    }
}

void MoveForks(float direction, const std::function<bool()>& until) {
    Hold("Joystick1");
    Drag("Joystick1", {0, 70 * direction});
    EXPECT_TRUE(RunUntil(until, 8));
    Release("Joystick1");
    RunFor(0.5f);
}

// How high the underside of the forks is above the forklift's wheels.
float ForkHeight() {
    constexpr float Lowered = 0.03f;  // m
    const auto& stages = PlayerVehicle()->Get<MachineController>()->machineRots;
    return stages[0]->CurrentValue() + stages[1]->CurrentValue() + Lowered;
}

void RaiseForksTo(float height) {
    if (ForkHeight() < height) MoveForks(1, [&] { return ForkHeight() >= height; });
    if (ForkHeight() > height + 0.02f) MoveForks(-1, [&] { return ForkHeight() <= height + 0.02f; });
    if (height < 0.05f) MoveForks(-1, [lowered = Time::Now() + 0.3f] { return Time::Now() > lowered; });
}

constexpr float Reach = 2.05f;  // m from the forklift's origin to the middle of a pallet on its forks

// Drives the forks under a pallet that stands on the floor, along `heading`, and lifts it a little.
void PickUp(Object& pallet, Vec3 heading, float runUp, const Via& via = {}) {
    RaiseForksTo(0.03f);
    ArriveSquare(pallet.transform().Position() - heading * Reach, heading, runUp, 1, via);
    RaiseForksTo(0.22f);
}

// Lifts the pallet over the deck, drives in along `inwards` until it is over `place`, in the trailer's space, sets it
// down there and backs out again.
void SetDown(Object& pallet, const Transform& trailer, Vec3 place, Vec3 inwards, float runUp, float backOut,
             const Via& via = {}) {
    // The load goes up only at the edge of the deck, and then in.
    constexpr float EdgeGap = 2;
    const float deck = trailer.ToWorldPoint(place).y - Forklift().Position().y;
    const Vec3 spot = trailer.ToWorldPoint(place) - inwards * Reach;
    ArriveSquare(spot - inwards * EdgeGap, inwards, runUp, 0.8f, via);
    RaiseForksTo(std::max(ForkHeight(), deck + 0.3f));
    FollowLine(spot - inwards * 6, spot, 0.5f);
    RaiseForksTo(deck + 0.02f);
    BackOut(backOut);
    EXPECT_NEAR(pallet.transform().Position().y, trailer.ToWorldPoint(place).y, 0.05f);
    EXPECT_LT(Angle(pallet.transform().Up(), trailer.Up()), 3);
}

Object& WantedCargo(int slot) {
    const auto isWanted = [slot](const auto& cargo) {
        return Cargo::MissionType(cargo->Type) == CurrentTask().Mission(slot).missionType;
    };
    return (*FindIf(CargoManager::Instance->spawnedCargoList, isWanted))->object();
}

void PlayHangar() {
    Object& trailer = *FindObject("Hangar/Trailer");
    const Transform& frame = trailer.transform();
    const auto useInnerDoors = [&](bool standOpen) {
        for (const float side : {-1.0f, 1.0f})
            Use(trailer, {side * (standOpen ? 0.1f : 0.6f), 0, standOpen ? -5.1f : -6.5f}, standOpen ? side * 90 : 0);
    };
    WaitForText("Get out of the vehicle");
    const Vec3 parked = Forklift().Position();
    Tap("Exit");
    WaitForText("Open the main door");
    Use(trailer, {0, 0, -7}, 0);
    WaitForText("Open the inner doors");
    useInnerDoors(false);
    WaitForText("Get in the forklift");
    const Object& forklift = *FindObject("Forclift");
    EXPECT_LT(Distance(forklift.transform().Position(), parked), 0.1f);
    Use(forklift, {-2.5f, 0, 0}, 90);
    WaitForText("Load the marked cargo");

    // Into the trailer from its doors, the first pallet to the front wall and each next one behind it.
    constexpr float Front = 4.43f, Pitch = 1.25f;
    // Across the open floor beyond the doors.
    const float aisle = frame.ToWorldPoint({0, 0, -18}).z;
    const Via across = [aisle](Vec3 lineIn) { return Vec3{lineIn.x, 0, aisle}; };
    for (int slot = 0; slot < Task::MissionCount; ++slot) {
        Object& pallet = WantedCargo(slot);
        // One against the far wall is come at from the south, which needs a turn in the open first.
        const Vec3 heading = -pallet.transform().Forward();
        if (heading.z > 0.7f)
            FollowLine(Forklift().Position(), {pallet.transform().Position().x / 2, 0, aisle - 10}, 2);
        PickUp(pallet, heading, 5, across);
        BackOut(4);
        SetDown(pallet, frame, {0, 1.3f, Front - 0.6f - slot * Pitch}, frame.Forward(), 6, 21 - slot * Pitch, across);
        EXPECT_TRUE(CurrentTask().IsMet(slot));
    }
    WaitForText("Get out of the forklift");
    Tap("Exit");
    WaitForText("Close the inner doors");
    useInnerDoors(true);
    WaitForText("Close the main door");
    Use(trailer, {0, 0, -7}, 0, "CLOSE DOOR");
    WaitForText("YOU WIN");
}

}  // namespace

TEST(CargoEvents, TheHangarIsWonByTouchAndAgainAfterARestartLong) {
    App::isMobile = true;  // a phone walks by the joystick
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
    App::isMobile = true;  // a phone walks by the joystick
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

    // Each pallet straight across from where it stands, on to the deck from the left.
    const Transform& frame = trailer.transform();
    const Vec3 start = Forklift().Position();
    const std::array groups{&event.mission1Cargos, &event.mission2Cargos, &event.mission3Cargos};
    for (int slot = 0; slot < Task::MissionCount; ++slot) {
        Object& pallet = *groups[slot]->front();
        PickUp(pallet, frame.Right(), 5);
        // Clear of the wheels, which would keep the forklift from the deck's edge.
        const float along = std::max(frame.ToLocalPoint(pallet.transform().Position()).z, -2.2f);
        const Vec3 spot = frame.ToWorldPoint({-0.35f, 0, along}) - frame.Right() * Reach;
        // Back beyond where it started, to come round to the next pallet.
        SetDown(pallet, frame, {-0.35f, 1.3f, along}, frame.Right(), 5, Distance(spot, start.WithY(spot.y)) + 7);
        EXPECT_TRUE(event.IsMet(slot));
    }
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
    Hold("Throttle");
    RunUntil([&] { return car->Speed() > 0.9f; }, 5);
    Release("Throttle");
    RunUntil([&] { return car->Speed() < 0.05f; }, 5);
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
