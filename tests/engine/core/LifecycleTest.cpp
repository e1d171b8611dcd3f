/*
 * Pins the order in which the engine calls components and transform watchers, by comparing one
 * shared log with an expected string. Probes and watchers append to the log, a test drives frames
 * or scene changes, and TakeCalls() returns what was noted and empties it, so a check covers what
 * happened since the last take. A reaction set on a probe lets a test destroy, reparent or throw
 * from inside a callback. Other tests compare world poses and matrices worked out by hand, and the
 * order in which an event reaches its handlers.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Scenes.h"
#include "support/Harness.h"

using namespace engine;
using namespace test;

namespace {

// Shared by probes, watchers and plain lambdas, so that their entries interleave in true call
// order.
std::vector<std::string> calls;

std::string TakeCalls() {
    return Join(std::exchange(calls, {}), " ");
}

// Notes each callback as "name.callback", and does whatever the test has set for it.
class Probe : public Component {
public:
    std::string trigger;
    Action reaction;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppQuit() override { Note("quit"); }

    void On(std::string callback, Action action) {
        trigger = std::move(callback);
        reaction = std::move(action);
    }

protected:
    // Logs before it reacts, so the entry stands even when the reaction throws or destroys the
    // object. trigger and reaction are set together by On(); with no trigger set, no callback name
    // matches and the empty action is not called.
    void Note(const std::string& callback) {
        calls.push_back(object().Name() + '.' + callback);
        if (callback == trigger) reaction();
    }
};

// The negative order puts this probe ahead of a plain one, wherever it was added.
class EarlyProbe : public Probe {
public:
    static constexpr int ExecutionOrder = -5;
};

// Steps and late updates are noted here alone, so the expected strings of tests with a plain Probe
// hold neither.
class FrameProbe : public Probe {
public:
    void OnPhysicsStep() override { Note("step"); }
    void OnLateUpdate() override { Note("late"); }

    Routine NoteWaits() {
        co_await NextPhysicsStep();
        Note("stepped");
        co_await EndOfFrame();
        Note("end");
    }
};

}  // namespace

// Nothing may wake while the scene is still being built. Afterwards a probe's enable follows its
// own create before the next probe wakes. The disabled b is created but gets no enable, start or
// update. In the first frame both starts come before the first update.
TEST(Lifecycle, SceneWakesByExecutionOrderThenAsAuthored) {
    Scenes::Open([](Scene& scene) {
        Object& a = scene.Add("a");
        a.Add<Probe>();
        a.AddChild("b").Add<Probe>().SetEnabled(false);
        scene.Add("c").Add<EarlyProbe>();
        EXPECT_EQ(TakeCalls(), "");
    });
    EXPECT_EQ(TakeCalls(), "c.create c.enable a.create a.enable b.create");
    RunFrames(2);
    EXPECT_EQ(TakeCalls(), "c.start a.start c.update a.update c.update a.update");
}

TEST(Lifecycle, InstanceWaitsUnderAnInactiveParentAndStartsOnce) {
    Object& shelf = Object::Create("shelf");
    shelf.SetActive(false);
    Object& box = Instantiate(Template("box", [](Object& root) { root.Add<Probe>(); }), shelf);
    RunFrames();
    EXPECT_EQ(TakeCalls(), "");
    EXPECT_EQ(box.Path(), "shelf/box(Clone)");
    // Drops the "(Clone)" suffix that Instantiate adds, so that the log below reads plainly.
    box.SetName("box");

    // Ends active after on, off, on with no frame between: create runs once, enable twice, and
    // start waits for the frame. The later off and on adds a disable and an enable but no second
    // start.
    for (bool active : {true, false, true}) shelf.SetActive(active);
    RunFrames();
    for (bool active : {false, true}) shelf.SetActive(active);
    RunFrames();
    EXPECT_EQ(TakeCalls(),
              "box.create box.enable box.disable box.enable box.start box.update box.disable box.enable box.update");
}

TEST(Lifecycle, FrameRunsInOrderAndPhysicsStopsAtTimeScaleZero) {
    auto& probe = Object::Create("a").Add<FrameProbe>();
    probe.Start(probe.NoteWaits());
    probe.CallAfter(0, [] { calls.push_back("delayed"); });
    TakeCalls();
    // A frame exactly one physics step long gives one step. The routine resumes right after the
    // step and again after drawing, and the zero-delay call falls between update and late update.
    App::Frame(Time::PhysicsStep, [] { calls.push_back("draw"); });
    EXPECT_EQ(TakeCalls(), "a.start a.step a.stepped a.update delayed a.late draw a.end");

    // The count goes from 1 to 6, so a frame of 1000 seconds is cut to five steps instead of
    // catching up in full.
    App::Frame(1000);
    EXPECT_EQ(Time::StepCount(), 6);
    Time::SetScale(0);
    TakeCalls();
    App::Frame(1);
    EXPECT_EQ(TakeCalls(), "a.update a.late");
}

// A destroyed object stays findable until the frame ends, so b still finds a in its update. The
// second Destroy() adds nothing: disable and destroy are logged once. Afterwards the Ref tests
// false, and using it throws.
TEST(Lifecycle, ObjectDestroyedInItsOwnCallbackLastsTheFrame) {
    const Ref<Probe> a = Object::Create("a").Add<Probe>();
    auto& b = Object::Create("b").Add<Probe>();
    RunFrames();
    a->On("update", [&] {
        a->object().Destroy();
        a->object().Destroy();
    });
    b.On("update", [&] { EXPECT_EQ(FindInScene<Probe>(), a); });
    TakeCalls();
    RunFrames();
    EXPECT_EQ(TakeCalls(), "a.update b.update a.disable a.destroy");
    EXPECT_FALSE(a);
    EXPECT_THROW(a->IsEnabled(), std::logic_error);
}

TEST(Lifecycle, ChildTakenOutOfADyingTreeSurvives) {
    Object& chunk = Object::Create("chunk");
    const Ref<Probe> gift = chunk.AddChild("gift").Add<Probe>();
    // The parent's destroy callback runs while the child can still be moved out. Once it has no
    // parent in the dying tree, the gift must stay alive and enabled.
    chunk.Add<Probe>().On("destroy", [&] { gift->object().SetParent(nullptr); });
    chunk.Destroy();
    RunFrames();
    ASSERT_TRUE(gift);
    EXPECT_TRUE(gift->IsActiveAndEnabled());
}

TEST(Lifecycle, ThrowingCallbackIsLoggedWithItsPathAndTheFrameGoesOn) {
    AllowError("unset reference");
    // Using an empty Ref throws inside b's update. The engine must log the object's path, a/b,
    // count one fault and still update c in the same frame.
    Object::Create("a").AddChild("b").Add<Probe>().On("update", [] { Ref<Object>()->Destroy(); });
    Object::Create("c").Add<Probe>();
    RunFrames();
    EXPECT_EQ(calls.back(), "c.update");
    EXPECT_EQ(Logged("on a/b"), 1);
    EXPECT_EQ(App::FaultCount(), 1);
}

TEST(Lifecycle, LeavingASceneDisablesAllThenDestroysAllThenBuildsTheNext) {
    Scenes::Register(7, "Next", [](Scene& scene) { scene.Add("n").Add<Probe>(); });
    const Ref<Probe> a = Object::Create("a").Add<Probe>();
    // Runs after a's own destroy callback, yet the Ref to a must still hold: objects go away only
    // once the whole scene has had its callbacks.
    Object::Create("b").Add<Probe>().On("destroy", [&] { EXPECT_TRUE(a); });
    auto& kept = Object::Create("k").Add<Probe>();
    kept.object().KeepAcrossScenes();
    kept.On("destroy", [] { Prefs::SetInt("last word", 1); });

    const auto change = Scenes::Load("Next");
    // Holds the finished load at 0.9 for as long as the test likes. Once allowed, the switch takes
    // one frame: the old scene updates a last time, then leaves, and n wakes too late to update in
    // it.
    change->allowActivation = false;
    RunFrames(3);
    EXPECT_EQ(change->progress, 0.9f);
    change->allowActivation = true;
    TakeCalls();
    RunFrames();
    EXPECT_EQ(TakeCalls(), "a.update b.update k.update a.disable b.disable a.destroy b.destroy n.create n.enable");
    EXPECT_TRUE(change->done);

    App::Shutdown();
    EXPECT_EQ(TakeCalls(), "k.quit n.quit k.disable n.disable k.destroy n.destroy");
    // Reads the stored values back, which shows that what a component writes in OnDestroy during
    // shutdown is still saved.
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("last word"), 1);
}

// Yaw 90 turns the car's forward to +x, and its scale is 2, so the door at local z = 1 stands at
// 10 + 2 = 12. Leaving the tree keeps that world pose and so takes on scale 2. Rejoining with
// Keep::LocalPose reads (12, 0, 0) as local: 24 along the car's right, which now points to -z.
TEST(Object, SearchesAndReparenting) {
    Object& car = Object::Create("car");
    car.transform().SetPose({{10, 0, 0}, Quat::Euler(0, 90, 0)});
    car.transform().SetLocalScale({2, 2, 2});
    Object& body = car.AddChild("body");
    Object& door = body.AddChild("door", {0, 0, 1});
    auto& probe = door.Add<EarlyProbe>();
    body.SetActive(false);
    EXPECT_FALSE(car.GetInChildren<Probe>());
    EXPECT_EQ(car.GetInChildren<Probe>(Inactive::Include), &probe);
    EXPECT_EQ(car.Find("body/door"), &door);

    door.SetParent(nullptr);
    EXPECT_LT(Distance(door.transform().Position(), {12, 0, 0}), 1e-5f);
    EXPECT_EQ(door.transform().LocalScale(), (Vec3{2, 2, 2}));
    // The door was inactive only through its parent body, so leaving the body is enough to wake
    // it.
    EXPECT_TRUE(probe.IsActiveAndEnabled());
    door.SetParent(car, Keep::LocalPose);
    EXPECT_LT(Distance(door.transform().Position(), {10, 0, -24}), 1e-4f);
    door.SetSiblingIndex(0);
    EXPECT_EQ(body.SiblingIndex(), 1);
}

// Caches and the simulation compare matrices bit for bit, so a shortcut for plain offsets must not change a zero's
// sign.
TEST(Transform, AWorldMatrixIsTheProductOfTheLocalOnesToTheBit) {
    Object& car = Object::Create("car");
    car.transform().SetPose({{10, 0, 3}, Quat::Euler(0, 90, 0)});
    car.transform().SetLocalScale({2, 2, 2});
    Mat4 expected = car.transform().Matrix();
    const Transform* above = &car.transform();
    // The links mix plain offsets, negative zeros in position and rotation, a mirrored scale and a
    // real turn, so both a shortcut and the full product get used along one chain.
    const struct {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    } links[] = {{{0, 0, 1}, {}, Vec3::One},
                 {{-0.0f, 2, 0}, {-0.0f, 0, 0, 1}, Vec3::One},
                 {{1, 0, 0}, {0, 0, -0.0f, 1}, {1, -1, 1}},
                 {{0, 1, 0}, Quat::Euler(0, 0, 30), Vec3::One},
                 {{0, 0, -0.0f}, {}, Vec3::One}};
    const auto place = [](Object& object, const auto& link) {
        // Setting a value equal to the present one changes nothing, and -0 equals 0.
        object.transform().SetLocalPosition({1, 1, 1});
        object.transform().SetLocalRotation(Quat::Euler(1, 2, 3));
        object.transform().SetLocalScale({3, 3, 3});
        object.transform().SetLocalPosition(link.position);
        object.transform().SetLocalRotation(link.rotation);
        object.transform().SetLocalScale(link.scale);
    };
    for (const auto& link : links) {
        const Mat4 local = Mat4::Compose(link.position, link.rotation, link.scale);
        Object& alone = Object::Create("alone");
        place(alone, link);
        // Compares bytes because == treats -0 and 0 as equal and would miss a changed sign.
        EXPECT_EQ(std::memcmp(&alone.transform().Matrix(), &local, sizeof(Mat4)), 0);
        Object& offset = alone.AddChild("offset", {-0.0f, 1, 2});
        const Mat4 offsetMatrix = local * Mat4::Compose({-0.0f, 1, 2});
        EXPECT_EQ(std::memcmp(&offset.transform().Matrix(), &offsetMatrix, sizeof(Mat4)), 0);

        Object& below = above->object().AddChild("link");
        place(below, link);
        // Multiplies from the root down, one link at a time. Float products grouped in another way
        // may differ in their last bits, so this order is part of what is tested.
        expected = expected * local;
        EXPECT_EQ(std::memcmp(&below.transform().Matrix(), &expected, sizeof(Mat4)), 0) << below.Path();
        above = &below.transform();
    }
}

// Notes its object's name when told of a move.
class NamedWatcher final : public TransformWatcher {
public:
    // Registers its own address, so it must not be copied and must go before the object it refers
    // to. The tests hold watchers through unique_ptr, which keeps that address fixed while the
    // vector grows.
    explicit NamedWatcher(Object& object) : object(object) { object.transform().AddWatcher(this); }
    NamedWatcher(const NamedWatcher&) = delete;
    ~NamedWatcher() { object.transform().RemoveWatcher(this); }
    void OnTransformChanged() override { calls.push_back(object.Name()); }

private:
    Object& object;
};

// A move tells each watcher below whose pose has been read since, each after those below it, in the children's order,
// however the tree has been reshaped since the last move.
TEST(Transform, AMoveReachesTheTreeBelowAsItIsNow) {
    Object& car = Object::Create("car");
    Object& body = car.AddChild("body");
    Object& door = body.AddChild("door", {1, 0, 0});
    Object& wheel = car.AddChild("wheel", {0, 0, 2});
    Object& lamp = car.AddChild("lamp");
    std::vector<std::unique_ptr<NamedWatcher>> watchers;
    for (Object* object : {&body, &door, &wheel, &lamp}) watchers.push_back(std::make_unique<NamedWatcher>(*object));
    const auto move = [&](float x) {
        car.transform().SetLocalPosition({x, 0, 0});
        return TakeCalls();
    };

    EXPECT_EQ(move(1), "door body wheel lamp");
    // Nothing has read a pose since the first move, so nobody is told a second time.
    EXPECT_EQ(move(2), "");
    door.transform().Position();
    wheel.transform().Position();
    // Reading the door's pose brings its parent's up to date too.
    EXPECT_EQ(move(3), "door body wheel");

    const auto readAll = [&] {
        for (Object* object : {&body, &door, &wheel, &lamp}) object->transform().Position();
    };
    readAll();
    lamp.SetSiblingIndex(0);
    readAll();
    EXPECT_EQ(move(4), "lamp door body wheel");
    // Changing parent is a move of the door itself, so its watcher hears at once. From then on the
    // door is told just before wheel, not before body.
    door.SetParent(wheel, Keep::LocalPose);
    EXPECT_EQ(TakeCalls(), "door");
    readAll();
    EXPECT_EQ(move(5), "lamp body door wheel");
    // Car 5 plus door 1 along x, and the wheel's 2 along z.
    EXPECT_EQ(door.transform().Position(), (Vec3{6, 0, 2}));
    Object& mirror = body.AddChild("mirror");
    watchers.push_back(std::make_unique<NamedWatcher>(mirror));
    readAll();
    mirror.transform().Position();
    EXPECT_EQ(move(6), "lamp mirror body door wheel");
    EXPECT_EQ(mirror.transform().Position(), (Vec3{6, 0, 0}));
    lamp.SetParent(nullptr);
    EXPECT_EQ(TakeCalls(), "lamp");
    readAll();
    mirror.transform().Position();
    EXPECT_EQ(move(7), "mirror body door wheel");
    // Entries 1 and 2 watch door and wheel. Door is now a child of wheel and dies with it, so both
    // watchers must be removed first.
    watchers.erase(watchers.begin() + 1, watchers.begin() + 3);
    wheel.Destroy();
    RunFrames();
    for (Object* object : {&body, &mirror, &lamp}) object->transform().Position();
    EXPECT_EQ(move(8), "mirror body");
}

// Moves of a part and of the whole in turn skip what has not been read since, and still reach every pose read, however
// deep.
TEST(Transform, MovesOfAPartAndOfTheWholeReachWhatWasReadSince) {
    Object& car = Object::Create("car");
    Object& body = car.AddChild("body");
    Object& door = body.AddChild("door", {1, 0, 0});
    Object& handle = door.AddChild("handle", {0, 1, 0});
    Object& wheel = car.AddChild("wheel", {0, 0, 2});
    std::vector<std::unique_ptr<NamedWatcher>> watchers;
    for (Object* object : {&body, &door, &handle, &wheel}) watchers.push_back(std::make_unique<NamedWatcher>(*object));
    const auto move = [&](Object& object, float x) {
        object.transform().SetLocalPosition({x, 0, 0});
        return TakeCalls();
    };
    TakeCalls();

    // Reading the handle refreshes door and body above it, so a move of body tells those three.
    // The next move of car tells wheel alone, since none of the three has been read again. Then
    // the handle's x is car 1 + body 1 + door 1 = 3.
    EXPECT_EQ(handle.transform().Position(), (Vec3{1, 1, 0}));
    EXPECT_EQ(move(body, 1), "handle door body");
    // Watching a transform reads its pose.
    EXPECT_EQ(move(car, 1), "wheel");
    EXPECT_EQ(handle.transform().Position(), (Vec3{3, 1, 0}));
    EXPECT_EQ(move(car, 2), "handle door body");
    wheel.transform().Position();
    EXPECT_EQ(move(car, 3), "wheel");
    // Reads the door but not the handle, so the move of body that follows leaves the handle out.
    EXPECT_EQ(door.transform().Position(), (Vec3{5, 0, 0}));
    EXPECT_EQ(move(body, 2), "door body");
    EXPECT_EQ(move(car, 4), "");
    // The handle was skipped by the last moves, yet its pose must be current: car 4 + body 2 +
    // door 1 = 7.
    EXPECT_EQ(handle.transform().Position(), (Vec3{7, 1, 0}));
    EXPECT_EQ(wheel.transform().Position(), (Vec3{4, 0, 2}));
}

// Raise works on the handlers present when it began. The first raise still reaches "second",
// though it has just been unsubscribed, and skips the owner that died on the way. "new" was added
// during that raise, so it is heard from the second one on.
TEST(Event, RaisesASnapshotAndForgetsDeadOwners) {
    Event<int> event;
    Tracked first, second;
    auto brief = std::make_unique<Tracked>();
    event.Subscribe(&first, [&](int) {
        calls.push_back("first");
        event.Unsubscribe(&first);
        event.Unsubscribe(&second);
        event.Subscribe(&second, [](int) { calls.push_back("new"); });
        brief.reset();
    });
    event.Subscribe(brief.get(), [](int) { calls.push_back("dead"); });
    event.Subscribe(&second, [](int) { calls.push_back("second"); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(TakeCalls(), "first second new");
}
