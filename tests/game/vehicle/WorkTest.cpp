/*
 * Tests work vehicles and the things around them: joysticks, machine stages, getting in and out,
 * towing, a forklift with its load, doors and curtains, and walking. Most tests open the proving
 * ground with extra objects built into it, then act as a player would, through the pad, screen
 * touches, keys or Interact. A vehicle placed in the scene has to be made the loader's current
 * one, by ReadyCarFake or by being entered, before Car() and Vehicle() can reach it. The
 * interactable tests at the end of their group run without that scene.
 */
#include "content/events/EventParts.h"
#include "content/vehicles/ClassicCar.h"
#include "content/vehicles/WorkVehicles.h"
#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "game/vehicle/ProvingGround.h"
#include "game/vehicle/interaction/CarInteraction.h"
#include "game/vehicle/interaction/Curtain.h"
#include "game/vehicle/interaction/HangarDoor.h"
#include "game/vehicle/joysticks/JoystickUI.h"
#include "game/vehicle/machine/MachineRot.h"
#include "game/vehicle/walking/FPSController.h"
#include "packages/vehicle_physics/TrailerHitch.h"
#include "support/Touches.h"

using namespace engine;
using namespace test;

namespace {

class Work : public ProvingGround {
protected:
    // The player's forklift alone on the ground, its engine running for two seconds.
    vehicle_physics::VehicleController& OpenForklift() {
        Open(CarLoadType::OFFLINE,
             [](Scene& scene) { content::BuildForklift(scene.Add("Forklift"), content::Crew::Player); });
        // The forklift was built into the scene and not loaded, so the loader has to be told that
        // it is the player's vehicle.
        SceneCarLoader::Instance->ReadyCarFake(*FindObject("Forklift"));
        auto& forklift = *FindObject("Forklift")->Get<vehicle_physics::VehicleController>();
        forklift.engine.Start();
        RunFor(2);
        return forklift;
    }
};
using Mode = BaseInteractable::ProgressionMode;

TEST_F(Work, AJoystickRescalesFromItsDeadZoneAndCentresOnRelease) {
    Open();
    const UI::JoystickUI& sticks = *UI::JoystickUI::Instance;
    sticks.SetJoystickActive(1, true);
    sticks.joystick1->handleRange = 80;
    Hold("Joystick1");
    // The moves add up while the stick is held. With a range of 80, the first gives 3/80 = 0.0375,
    // inside the dead zone. The second brings it to 40/80 = 0.5, and a dead zone of 0.05 makes
    // that 0.45/0.95 = 0.474. The third ends at {200, 200}, beyond the range, and is cut to length
    // 1 on the diagonal.
    for (const auto& [move, output] :
         {std::pair<Vec2, Vec2>{{3, 0}, {}}, {{37, 0}, {0.474f, 0}}, {{160, 200}, {0.707f, 0.707f}}}) {
        Drag("Joystick1", move);
        EXPECT_LT(Distance(sticks.GetDelta(1), output), 0.005f) << move.x;
    }
    // Stick 3 was not switched on in this test and reads as centred.
    EXPECT_EQ(sticks.GetDelta(3), Vec2{});
    Release("Joystick1");
    RunFrames();
    EXPECT_EQ(sticks.GetDelta(1), Vec2{});
}

TEST_F(Work, AChainOfStagesExtendsAndRetractsInItsOrder) {
    Open();
    UI::JoystickUI::Instance->SetJoystickActive(1, true);
    RunFrames();
    const auto work = [](float stick, int steps) {
        // A press a million units up or down gives full deflection, beside which the 112 across is
        // next to nothing.
        UI::JoystickUI::Instance->joystick1->OnPointerDown({.position = {112, stick * 1e6f}});
        RunFrames();
        // Counted in steps, not frames or seconds, so that the stages' travel does not depend on
        // how frames and steps fall together.
        const auto end = Time::StepCount() + steps;
        RunUntil([&] { return Time::StepCount() >= end; });
    };
    // The figures fit stages that stand at 2 and 0.5 when the stick turns, with 0.5 then taken
    // back. Reverse order takes it from the second, leaving 2 and 0; the same order takes it from
    // the first, leaving 1.5 and 0.5. Together, both come down from 2 to 1.5.
    for (const auto& [mode, expected] : {std::pair<CascadeMode, Vec2>{CascadeMode::Sequential_ReverseRetract, {2, 0}},
                                         {CascadeMode::Sequential_SameOrder, {1.5f, 0.5f}},
                                         {CascadeMode::Simultaneous, {1.5f, 1.5f}}}) {
        Object& root = Object::Create("Machine");
        auto &first = root.AddChild("First").Add<MachineRot>(), &second = root.AddChild("Second").Add<MachineRot>();
        first.machineController = root.Add<MachineController>();
        first.cascadeMode = mode;
        first.childStage = second;
        // Marks the second stage as a link of the chain, so that it is moved through the first and
        // not as a machine of its own.
        second.isRootStage = false;
        work(1, 150);
        work(-1, 50);
        EXPECT_NEAR(first.transform().LocalPosition().y, expected.x, 0.05f);
        EXPECT_NEAR(second.transform().LocalPosition().y, expected.y, 0.05f);
    }
}

TEST_F(Work, GettingOutNeedsAVehicleAtRestAndRoomBesideIt) {
    Open();
    GameModeManager& modes = *GameModeManager::Instance;
    // Asked for before any car is loaded, this must do no harm to the steps that follow.
    modes.ExitVehicle();
    Load("pipit");
    // The wall fills x from -3 to -2, around the spot at x = -2.5 where the driver is set down at
    // the end of this test.
    Object& wall = Build("Wall", [](Object& root) { root.Add<BoxCollider>(Vec3{1, 4, 6}, Vec3{-2.5f, 2, 0}); });
    Tap("Exit");
    WaitForText("There is no room to get out here.");
    // With the wall gone, the speed is the one reason left for a refusal.
    wall.Destroy();
    AccelerateTo(10);
    Tap("Exit");
    WaitForText("You must stop");
    EXPECT_FALSE(modes.IsInFPSMode());

    // Press drops the throttle that AccelerateTo left held, and the handbrake brings the car to
    // rest before the next try.
    Press({.handbrake = 1}, 4);
    Tap("Exit");
    EXPECT_TRUE(modes.IsInFPSMode());
    EXPECT_FALSE(Vehicle().IsEnabled());
    EXPECT_NEAR(modes.fpsControllerObj->transform().Position().x, -2.5f, 0.1f);
}

// Announces its own object from OnStart at order -100, ahead of components with a later order, so
// the announcement comes while the rest of the vehicle has not started yet.
struct EarlyAnnouncer : Component {
    static constexpr int ExecutionOrder = -100;

    void OnStart() override { SceneCarLoader::Instance->ReadyCarFake(object()); }
};

TEST_F(Work, AVehicleAnnouncedBeforeAnythingStartsCanBeLeft) {
    Open(CarLoadType::OFFLINE, [](Scene& scene) {
        content::BuildForklift(scene.Add("Forklift"), content::Crew::Player).object().Add<EarlyAnnouncer>();
    });
    GameModeManager::Instance->ExitVehicle();
    EXPECT_TRUE(GameModeManager::Instance->IsInFPSMode());
    // Leaving must release the machine's controls too, although they were handed over before the
    // machine had started.
    EXPECT_FALSE(Car().Get<MachineController>()->IsControlled());
}

TEST_F(Work, TheParkedTruckIsEnteredAndTowsItsTrailerRoundACorner) {
    content::Trailer trailer;
    Open(CarLoadType::OFFLINE, [&](Scene& scene) {
        const auto& truck = content::BuildTruck(scene.Add("Truck"));
        trailer = content::BuildCurtainTrailer(scene.Add("Trailer"));
        // Takes the kingpin's offset from the hitch point, so the two meet once the trailer is
        // moved there. The height is set to 0 to stand the trailer on the ground. This holds
        // because neither vehicle is turned.
        trailer.vehicle->transform().SetPosition((truck.hitch->point - trailer.model.kingpin).WithY(0));
    });
    RunFor(1);
    // Entering by the door makes the truck the loader's vehicle, which Vehicle() below relies on.
    FindObject("Truck")->GetInChildren<CarInteraction>()->Interact();
    Vehicle().input.trailerAttachDetach = true;
    RunFor(1);
    EXPECT_LT(AccelerateTo(60), 12);
    Press({.steering = 1, .throttle = 1}, 6);
    EXPECT_GT(Car().transform().Position().x, 15);
    EXPECT_TRUE(Vehicle().hitch->IsAttached());
    // An upward part of 0.98 allows a lean of about 11 degrees, so the trailer has not tipped over
    // in the corner.
    EXPECT_GT(trailer.vehicle->transform().Up().y, 0.98f);
    // Nine seconds are enough for the brake to stop the truck and trailer and then drive them
    // backwards, hence the negative speed.
    Press({.brake = 1}, 9);
    EXPECT_LT(Vehicle().SignedSpeed(), -0.5f);
}

TEST_F(Work, TheForkliftLeftAloneComesToRestAndReversesOnlyWhileTheBrakeIsHeld) {
    auto& forklift = OpenForklift();
    // Half throttle until the forklift passes 1.2 m/s, for at most 5 seconds. The input stays held
    // afterwards, so the caller has to let go.
    const auto walkingPace = [&] {
        pad->held = {.throttle = 0.5f};
        RunUntil([&] { return forklift.Speed() > 1.2f; }, 5);
    };
    // Let go in its top gear, where the idling engine used to drive it on.
    walkingPace();
    pad->held = {};
    EXPECT_TRUE(RunUntil([&] { return forklift.Speed() < 0.01f; }, 3));
    // Coming to rest once is not enough: two seconds later it must still stand and not have crept
    // off again.
    RunFor(2);
    EXPECT_LT(forklift.Speed(), 0.01f);

    // A tap that outlasts the stop reverses until it ends, and no further.
    walkingPace();
    // Within this one second the brake first stops the forklift and then moves it backwards.
    Press({.brake = 1}, 1);
    EXPECT_LT(forklift.SignedSpeed(), -0.5f);
    pad->held = {};
    const Vec3 released = forklift.transform().Position();
    EXPECT_TRUE(RunUntil([&] { return forklift.Speed() < 0.01f; }, 1.5f));
    EXPECT_LT(Distance(forklift.transform().Position(), released), 1);
}

// Driven at top speed forward (the throttle) or in reverse (the brake), and let go: its drive holds it back at once,
// so that a load can be set down where it is aimed.
class ForkliftLetGo : public Work, public testing::WithParamInterface<bool> {};

TEST_P(ForkliftLetGo, StopsWithinThreeMetresOfTopSpeed) {
    constexpr float MostMetres = 2.8f, TopKmhForward = 16, TopKmhReverse = 10;
    const bool reverse = GetParam();
    auto& forklift = OpenForklift();
    Press(reverse ? vehicle_physics::DriverInput{.brake = 1} : vehicle_physics::DriverInput{.throttle = 1}, 12);
    // Speed has no sign, so one formula serves both directions.
    const float topKmh = forklift.Speed() * KmhPerMetrePerSecond;
    EXPECT_GT(topKmh, reverse ? TopKmhReverse : TopKmhForward);

    pad->held = {};
    const Vec3 released = forklift.transform().Position();
    // Fatal on failure, because the distance means nothing unless the forklift has come to rest.
    ASSERT_TRUE(RunUntil([&] { return forklift.Speed() < 0.01f; }, 10));
    const float metres = Distance(forklift.transform().Position(), released);
    Log::Info("{} from {:.1f} km/h: {:.2f} m", reverse ? "Reverse" : "Forward", topKmh, metres);
    EXPECT_LT(metres, MostMetres);
}

// Runs the test with false for forward and true for reverse.
INSTANTIATE_TEST_SUITE_P(Work, ForkliftLetGo, testing::Bool());

// A pallet picked up `yaw` degrees off square and carried about at walking pace, and low at top speed, with the forks
// at full stick.
class PalletOnTheForks : public ProvingGround, public testing::WithParamInterface<float> {};

TEST_P(PalletOnTheForks, StaysOnThroughLiftingTurningStoppingAndLowering) {
    Ref<Object> pallet;
    Open(CarLoadType::OFFLINE, [&](Scene& scene) {
        content::BuildForklift(scene.Add("Forklift"), content::Crew::Player);
        // Set 4.5 m ahead of the forklift and a centimetre above the ground, turned by the
        // parameter about the upright axis.
        pallet = Build("Pallet", [](Object& root) { content::BuildCargo(root, 5); },
                       {.pose = Pose{{0, 0.01f, 4.5f}, Quat::Euler(0, GetParam(), 0)}});
    });
    Object& forklift = *FindObject("Forklift");
    SceneCarLoader::Instance->ReadyCarFake(forklift);
    UI::JoystickUI::Instance->SetJoystickActive(1, true);
    auto& vehicle = *forklift.Get<vehicle_physics::VehicleController>();
    vehicle.engine.Start();
    RunFor(2);
    // The largest tilt of the pallet in any frame that passes through hold, in degrees. It is
    // checked once at the end, so a short slip in the middle counts as well.
    float worst = 0;
    // Used in place of Press because the tilt has to be looked at after every frame, not just when
    // the time is up.
    const auto hold = [&](const vehicle_physics::DriverInput& buttons, float seconds) {
        pad->held = buttons;
        for (float t = 0; t < seconds; t += FrameSeconds) {
            RunFrames();
            worst = std::max(worst, Angle(pallet->transform().Up(), Vec3::Up));
        }
    };
    // Moves the forks with the pedals released, then centres the stick and gives the load half a
    // second to settle.
    const auto forks = [&](float stick, float seconds) {
        Hold("Joystick1");
        Drag("Joystick1", {0, 80 * stick});
        hold({}, seconds);
        Release("Joystick1");
        hold({}, 0.5f);
    };
    // Creeps up in bites of 0.1 s, with throttle only below 0.8 m/s, until the pallet's origin is
    // 2.1 m ahead in the forklift's own space and the forks are under it.
    while (forklift.transform().ToLocalPoint(pallet->transform().Position()).z > 2.1f)
        hold({.throttle = vehicle.Speed() < 0.8f ? 0.4f : 0.0f}, 0.1f);
    hold({}, 1);
    forks(1, 4);
    EXPECT_GT(pallet->transform().Position().y, 1.5f);
    for (int turn = 0; turn < 2; ++turn) {
        hold({.brake = 1}, 2);
        hold({}, 1);
        // The throttle is chosen once, when the call is made, and then stays for all three
        // seconds. The first turn steers one way and the second the other.
        hold({.steering = turn == 0 ? 1.0f : -1.0f, .throttle = vehicle.Speed() < 1.2f ? 0.5f : 0.0f}, 3);
        hold({}, 1);
    }
    // Carried low at top speed and let go, it stays put as the drive holds the forklift back.
    forks(-1, 3.5f);
    hold({.throttle = 1}, 6);
    hold({}, 3);
    // Lowers the forks the rest of the way, so that the pallet must end on the ground, below 0.05
    // m.
    forks(-1, 2);
    EXPECT_LT(worst, 5);
    EXPECT_LT(pallet->transform().Position().y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Work, PalletOnTheForks, testing::Values(0.0f, 12.0f, -12.0f));

// The smallest interactable there is: it does nothing of its own, which leaves the walk through
// the states to the base class.
struct Switch : BaseInteractable {
    void DoInteraction(int) override {}
};

TEST(Interactables, EachProgressionWalksItsStatesWithItsTexts) {
    // Up to five uses of a thing with three states, written as the text offered and then the state
    // reached. Loop goes from 2 back to 0 with the forward text, PingPong shows the other text on
    // its way back, and StopAtEnd allows no third use.
    for (const auto& [mode, expected] :
         {std::pair{Mode::Loop, "+1+2+0+1+2"}, {Mode::PingPong, "+1+2-1-0+1"}, {Mode::StopAtEnd, "+1+2"}}) {
        auto& thing = Object::Create("Switch").Add<Switch>();
        thing.states.assign(3, {"+", "-"});
        thing.progressionMode = mode;
        std::string seen;
        for (int i = 0; i < 5 && thing.CanInteractForward(); ++i) {
            seen += thing.InteractionText();
            thing.Interact();
            seen += std::to_string(thing.CurrentState());
        }
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(Work, InnerDoorsWaitForTheMainOneAndACurtainTakesItsColliderAlong) {
    content::Trailer box, curtained;
    Open(CarLoadType::OFFLINE, [&](Scene& scene) {
        box = content::BuildBoxTrailer(scene.Add("Box"));
        curtained = content::BuildCurtainTrailer(scene.Add("Curtained"));
        curtained.vehicle->transform().SetPosition({10, 0, 0});
    });
    BaseInteractable &mainDoor = *box.openings[0], &inner = *box.openings[1], &curtain = *curtained.openings[0];
    // Refused while the main door is shut, which must leave the state at 0.
    inner.Interact();
    WaitForText("Open the outer door first.");
    EXPECT_EQ(inner.CurrentState(), 0);
    // The main door comes first in the list, and no frame runs between the calls: the inner door
    // needs the main one to have been opened, not to have finished swinging.
    for (BaseInteractable* opening : {&mainDoor, &inner, &curtain}) opening->Interact();
    RunFor(3);
    EXPECT_LT(Angle(inner.transform().LocalRotation(), Quat::Euler(box.model.doors[1].openEuler)), 1);
    // The collider has to shrink with the cloth, or the opened side would still be blocked.
    EXPECT_LT(curtain.Get<BoxCollider>()->Size().z, 1.5f);
}

// A cloth whose weight and collider have far to go or hardly any: what arrives first rests while the other goes on.
TEST(Interactables, ACurtainsClothAndColliderEachStopAtTheirOwnTolerance) {
    const MeshPtr cloth = Mesh::Create({{}, {{1, 0, 0}}, {{0, 1, 0}}}, {0, 1, 2});
    cloth->blendShapes.push_back({"Open", std::vector<Vec3>(3, Vec3{0, 0, 1})});
    struct Case {
        float openWeight;
        Vec3 openSize;
        bool clothRestsFirst;
    };
    // In the first case the weight goes just from 0 to 0.02 while the box grows from 1 to 3; in
    // the second the weight goes to 100 while the box grows by 0.002.
    for (const auto& [openWeight, openSize, clothRestsFirst] :
         {Case{0.02f, {1, 1, 3}, true}, Case{100, {1, 1, 1.002f}, false}}) {
        Object& object = Object::Create("Curtain");
        const auto& renderer = object.Add<SkinnedMeshRenderer>(cloth, nullptr);
        const auto& box = object.Add<BoxCollider>();
        auto& curtain = object.Add<Curtain>();
        curtain.states.resize(2);
        curtain.stageWeights = {0, openWeight};
        curtain.stageColliderSizes = {Vec3::One, openSize};
        curtain.speed = 2.5f;
        RunFrames();
        curtain.Interact();
        RunFrames(60);
        const float weight = renderer.BlendShapeWeight(0);
        const Vec3 size = box.Size();
        RunFrames(60);
        // A value that is the same after 60 more frames has come to rest. One of the two must rest
        // and the other still move, so neither may stop or hold up its partner.
        EXPECT_EQ(renderer.BlendShapeWeight(0) == weight, clothRestsFirst) << openWeight;
        EXPECT_EQ(box.Size() == size, !clothRestsFirst) << openWeight;
        // By the first reading at least half of the way must be done, so a part that never set out
        // does not pass for one at rest.
        EXPECT_LE(std::abs(weight - openWeight), openWeight / 2);
        EXPECT_LE(Distance(size, openSize), Distance(Vec3::One, openSize) / 2);
    }
}

TEST_F(Work, AHangarDoorThatIsStoppedHalfWayClosesAgain) {
    Ref<HangarDoor> door;
    Open(CarLoadType::OFFLINE, [&](Scene& scene) { door = content::BuildHangarDoor(scene.Add("Door")); });
    door->Interact();
    // Two seconds are enough to bring the door past 5 but are meant to catch it still on its way,
    // when the second use turns it round.
    RunFor(2);
    EXPECT_GT(door->mainParent->LocalPosition().z, 5);
    door->Interact();
    RunFor(5);
    // Exactly 0, not nearly: the door has to settle on its closed position, with its panels
    // straight again.
    EXPECT_EQ(door->mainParent->LocalPosition().z, 0);
    for (const auto& panel : door->childSegments) EXPECT_LT(Angle(panel->LocalRotation(), Quat::Identity), 0.1f);
}

TEST_F(Work, OnAComputerTheKeysWalkAndTheHeldMouseLooksRound) {
    Open();
    Load("pipit");
    Tap("Exit");
    const Transform& walker = GameModeManager::Instance->fpsControllerObj->transform();
    const Vec3 start = walker.Position();
    const float heading = walker.Euler().y;
    Hold("Joystick1");
    Drag("Joystick1", {70, 0});
    RunFor(1);
    Release("Joystick1");
    // The drag turns the walker by more than 5 degrees but must not move it, so start still serves
    // for the walk below.
    EXPECT_LT(Distance(walker.Position().XZ(), start.XZ()), 0.05f);
    EXPECT_GT(DeltaAngle(heading, walker.Euler().y), 5);
    Input::FeedKey(Key::W, true);
    RunFor(1);
    Input::FeedKey(Key::W, false);
    // One second of walking covers about walkSpeed metres; the 0.5 leaves room for getting under
    // way and stopping.
    EXPECT_NEAR(Distance(walker.Position().XZ(), start.XZ()),
                GameModeManager::Instance->fpsControllerObj->Get<FPSController>()->walkSpeed, 0.5f);
}

TEST_F(Work, OnAPhoneOnlyTheRightHalfOfTheScreenTurnsTheWalker) {
    // Set before the scene is opened, so that it is built and started as on a phone.
    App::isMobile = true;
    Open();
    Load("pipit");
    Tap("Exit");
    const Object& walker = *GameModeManager::Instance->fpsControllerObj;
    Drag("400,400", {200, 0});
    EXPECT_NEAR(DeltaAngle(0, walker.transform().Euler().y), 0, 0.1f);
    // Starts in the right half: 450 across gives about 90 degrees, or 0.2 degrees per unit. The
    // drag above, from the left half, gives none.
    Drag("700,400", {450, -100});
    EXPECT_NEAR(walker.transform().Euler().y, 90, 10);
    Tap("\"GET IN\"");
    EXPECT_TRUE(Vehicle().IsEnabled());
}

}  // namespace
