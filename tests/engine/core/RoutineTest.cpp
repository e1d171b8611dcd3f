/*
 * Checks when coroutine routines, futures and delayed calls resume, and what ends them. Worker's
 * routines count their steps in progress, and the tests step frames and compare the count, so a
 * resume that is a frame early or late shows up as a wrong number. The last test feeds touch
 * events between frames and reads back what each frame shows of them.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Future.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "support/Harness.h"

using namespace engine;
using namespace test;

namespace {

class Worker : public Component {
public:
    int progress = 0;

    Routine After(Wait wait) {
        co_await wait;
        ++progress;
    }
    Routine Nested() {
        co_await After(Until([] { return true; }));
        co_await After(NextFrame());
        ++progress;
    }
    Routine Loop(Action step) {
        for (;;) {
            co_await NextFrame();
            step();
            ++progress;
        }
    }
    Routine Receive(Future<int> future) { progress = co_await future; }
    // The -1 is written only if the inner routine finishes; a failed future must end both.
    Routine ReceiveNested(Future<int> future) {
        co_await Receive(future);
        progress = -1;
    }
};

struct Routines : testing::Test {
    Ref<Worker> worker = Object::Create("worker").Add<Worker>();
};

}  // namespace

// A condition already true costs no frame, so the first routine ends within Start() and its handle
// is empty. Nested() brings the count to 2 and waits. In the next frame the inner routine makes it
// 3 and the outer one 4, with no frame lost on the return.
TEST_F(Routines, RunToTheFirstWaitAndNestWithoutAddingFrames) {
    EXPECT_FALSE(worker->Start(worker->After(Until([] { return true; }))));
    const RoutineHandle handle = worker->Start(worker->Nested());
    EXPECT_EQ(worker->progress, 2);
    EXPECT_TRUE(handle);
    RunFrames();
    EXPECT_EQ(worker->progress, 4);
    EXPECT_FALSE(handle);
}

TEST_F(Routines, ScaledAndRealSeconds) {
    Time::SetScale(0.5f);
    worker->Start(worker->After(Seconds(1)));
    worker->Start(worker->After(RealSeconds(1)));
    // Sixty frames make a second. At half speed the real wait ends on frame 60 and the scaled one
    // on frame 120.
    for (const auto& [frames, progress] : {std::pair{59, 0}, {1, 1}, {59, 1}, {1, 2}}) {
        RunFrames(frames);
        EXPECT_EQ(worker->progress, progress);
    }
}

TEST_F(Routines, EndWithDeactivationButNotWithDisabling) {
    worker->Start(worker->Loop([] {}));
    worker->SetEnabled(false);
    RunFrames(2);
    worker->object().SetActive(false);
    // Activating again does not bring the loop back, so the count stays at the 2 reached while
    // merely disabled.
    worker->object().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(worker->progress, 2);
}

TEST_F(Routines, MayStopThemselvesOrDestroyTheirOwner) {
    RoutineHandle handle;
    // Start() returns at the loop's first wait, so handle is set before step() uses it. The step
    // that stops the loop still runs on to the next wait, hence progress 1.
    handle = worker->Start(worker->Loop([&] { handle.Stop(); }));
    RunFrames(3);
    EXPECT_EQ(worker->progress, 1);
    handle = worker->Start(worker->Loop([&] { worker->object().Destroy(); }));
    RunFrames(3);
    EXPECT_FALSE(worker);
    EXPECT_FALSE(handle);
}

TEST_F(Routines, FuturesDeliverOrFail) {
    AllowError("no luck");
    Promise<int> good, bad;
    worker->Start(worker->Receive(good.GetFuture()));
    worker->Start(worker->ReceiveNested(bad.GetFuture()));
    good.Resolve(7);
    bad.Fail("no luck");
    RunFrames();
    EXPECT_EQ(worker->progress, 7);
    // A failure is logged even when nobody waits for the future, which makes the second entry.
    Promise<>().Fail("no luck");
    EXPECT_EQ(Logged("no luck"), 2);
}

TEST_F(Routines, DelayedCallsWaitAFrameAndCanBeCancelled) {
    int made = 0;
    // Asks for itself again from inside its own call. A delay of 0 must mean the next frame, or
    // this would never return; three frames give three calls.
    Action again = [&] {
        ++made;
        worker->CallAfter(0, again, "again");
    };
    worker->CallAfter(0, again, "again");
    worker->CallAfter(1, [&] { made = -1; });
    RunFrames(3);
    worker->CancelCalls("again");
    RunFrames(3);
    // Six frames have passed, a tenth of a second, so the one-second call is still pending and
    // must vanish with the component.
    worker->DestroyComponent();
    RunFor(2);
    EXPECT_EQ(made, 3);
}

// Down, move and up all arrive before one frame. The press shows in the first frame, the release
// with its 4 units of movement in the second, and the third has no touches, though PrimaryTouch()
// still reports the ended one.
TEST(Input, ATapShorterThanAFrameShowsEveryPhase) {
    Input::FeedTouchDown(3, {10, 10});
    Input::FeedTouchMove(3, {14, 10});
    Input::FeedTouchUp(3);
    RunFrames();
    EXPECT_TRUE(Input::IsPointerDown());
    RunFrames();
    EXPECT_TRUE(Input::IsPointerUp());
    EXPECT_EQ(Input::Touches().at(0).delta, (Vec2{4, 0}));
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_FALSE(Input::IsPointerUp());
    EXPECT_EQ(Input::PrimaryTouch().phase, TouchPhase::Ended);
}
