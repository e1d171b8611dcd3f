/*
 * Moves values over time and checks where they stand after a known number of seconds. Single
 * tweens come first, then sequences that chain and join them, loops, completion and killing, and
 * last the exact frame on which a tween ends. Most positions are compared with a small tolerance
 * in mid-flight but exactly at the end, since a finished tween must leave its target on the very
 * value asked for.
 */
#include "packages/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "support/Harness.h"

using namespace engine;
using namespace test;
using tween::Ease;

namespace {

struct Mover : Component {
    bool arrived = false;

    float X() const { return transform().LocalPosition().x; }
    tween::Tween To(float x, float seconds) {
        return tween::LocalMove(transform(), {x, 0, 0}, seconds).SetEase(Ease::Linear);
    }
    Routine Travel() {
        co_await To(1, 0.5f);
        arrived = true;
    }
};

Mover& NewMover() {
    return Object::Create("Mover").Add<Mover>();
}

TEST(Tween, EasesHaveTheirShapes) {
    // At a quarter OutQuad gives 1 - 0.75², or 0.4375. InBack is below zero there, as it draws
    // back before it sets off.
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::Linear, 0.25f},    {Ease::OutQuad, 0.4375f},   {Ease::InCubic, 0.015625f}, {Ease::OutCubic, 0.578125f},
        {Ease::OutExpo, 0.8232f}, {Ease::InOutSine, 0.1464f}, {Ease::InBack, -0.0641f},   {Ease::OutBack, 0.8174f},
    };
    for (const auto& [ease, value] : atAQuarter) {
        EXPECT_NEAR(Evaluate(ease, 0.25f), value, 1e-4f);
        EXPECT_EQ(Evaluate(ease, 1), 1);
    }
}

TEST(Tween, FollowsScaledOrRealTimeAndCanBeAwaited) {
    Mover &scaled = NewMover(), &real = NewMover();
    Time::SetScale(0.5f);
    scaled.Start(scaled.Travel());
    real.To(1, 0.5f).SetRealTime();
    RunFor(0.55f);
    // Half speed turns 0.55 seconds into 0.275, which is 0.55 of the half-second move. The
    // real-time one has already finished.
    EXPECT_NEAR(scaled.X(), 0.55f, 0.01f);
    EXPECT_EQ(real.X(), 1);
    EXPECT_FALSE(scaled.arrived);
    RunFor(0.55f);
    EXPECT_TRUE(scaled.arrived);
}

TEST(Tween, ASequenceReadsEachStartValueWhenItsStepBegins) {
    Mover &first = NewMover(), &second = NewMover();
    int calls = 0;
    const auto sequence = tween::Sequence(first).Append(first.To(10, 1)).AppendCallback([&] { ++calls; });
    sequence.AppendInterval(1).Append(first.To(20, 1)).Join(second.To(4, 2)).OnComplete([&] { calls += 10; });
    RunFor(2.5f);
    // At 2.5 seconds the first move and the pause are over and the second move is half done, from
    // 10 to 20. It would be wrong if the start had been read as 0 when the sequence was built.
    EXPECT_NEAR(first.X(), 15, 0.01f);
    EXPECT_NEAR(second.X(), 1, 0.01f);
    EXPECT_EQ(calls, 1);
    RunFor(2);
    EXPECT_EQ(second.X(), 4);
    EXPECT_EQ(calls, 11);
    EXPECT_FALSE(sequence);
}

TEST(Tween, LoopsRestartOrGoThereAndBack) {
    Mover &endless = NewMover(), &twice = NewMover(), &repeated = NewMover();
    endless.To(4, 1).SetLoops(tween::Forever, tween::Loop::Yoyo);
    twice.To(4, 1).SetLoops(2, tween::Loop::Yoyo);
    tween::Sequence(repeated).Append(repeated.To(4, 0.5f)).Append(repeated.To(8, 0.5f)).SetLoops(tween::Forever);
    RunFor(3.25f);
    // Three whole legs end at 4, and a quarter of the way back is 3. The repeated sequence is 0.25
    // into its fourth round, halfway from 0 to 4, so each round starts from 0 again.
    EXPECT_NEAR(endless.X(), 3, 0.01f);
    EXPECT_EQ(twice.X(), 0);
    EXPECT_NEAR(repeated.X(), 2, 0.01f);
}

TEST(Tween, CompleteRunsCallbacksAtOnceAndWhatTheyStartCanBeCompletedToo) {
    Mover& mover = NewMover();
    mover.To(5, 6).OnComplete([&] { mover.To(7, 1).OnComplete([&] { mover.arrived = true; }); }).Complete();
    EXPECT_EQ(mover.X(), 5);
    // The move begun inside the callback is new, and completing by target must find it as well.
    tween::CompleteAll(mover.transform());
    EXPECT_EQ(mover.X(), 7);
    EXPECT_TRUE(mover.arrived);
}

TEST(Tween, EndsWithoutCompletingWhenKilledOrItsTargetOrOwnerGoes) {
    Mover &killed = NewMover(), &doomed = NewMover(), &owned = NewMover();
    const auto fail = [] { ADD_FAILURE() << "completed"; };
    const auto handle = tween::Sequence(killed).Append(killed.To(4, 1)).OnComplete(fail);
    tween::Sequence(killed).Append(doomed.To(4, 1)).OnComplete(fail);
    owned.To(4, 1).SetOwner(doomed).OnComplete(fail);
    RunFor(0.5f);
    handle.Kill();
    doomed.object().Destroy();
    RunFor(1);
    // Both stopped halfway through one second, so they stay near 2 and no callback runs.
    EXPECT_NEAR(killed.X(), 2, 0.01f);
    EXPECT_NEAR(owned.X(), 2, 0.1f);
}

// Frames of a fixed length until the tween completes.
int FramesToComplete(const tween::Tween& tween, float framesPerSecond, bool& done, int most) {
    int frames = 0;
    tween.OnComplete([&] { done = true; });
    // The limit turns a tween that never completes into a wrong count instead of an endless loop.
    while (!done && frames < most) {
        App::Frame(1 / framesPerSecond);
        ++frames;
    }
    return frames;
}

TEST(Tween, EndsOnTheFrameItsTimeIsReachedExactlyOnItsValue) {
    const std::pair<float, float> cases[] = {{60, 2}, {50, 2}, {30, 7.3f}, {144, 2}, {60, 0.35f}, {60, 600}, {50, 900}};
    for (const auto& [framesPerSecond, seconds] : cases) {
        Mover& mover = NewMover();
        bool done = false;
        // The small amount taken off keeps a product just above a whole number from being rounded
        // up: 0.35 seconds at 60 frames is 21 frames, not 22.
        const int expected = static_cast<int>(std::ceil(seconds * framesPerSecond - 1e-3f));
        EXPECT_EQ(FramesToComplete(mover.To(3.7f, seconds), framesPerSecond, done, expected + 5), expected)
            << seconds << " s at " << framesPerSecond;
        EXPECT_EQ(mover.X(), 3.7f) << seconds << " s at " << framesPerSecond;
        mover.object().Destroy();
    }
}

TEST(Tween, ALongSequenceEndsEachStepOnItsValueAndTheWholeOnTime) {
    for (const float framesPerSecond : {60.0f, 50.0f}) {
        Mover& mover = NewMover();
        auto sequence = tween::Sequence(mover);
        int misses = 0;
        constexpr int Steps = 1200;  // of 0.05 s, a minute in all
        for (int step = 1; step <= Steps; ++step) {
            const float to = static_cast<float>(step % 7) * 0.3f;
            // At 60 frames a step lasts three frames, but at 50 it lasts two and a half, so steps
            // end between frames. Each callback must still see its own step's value, which is why
            // `to` is copied.
            sequence.Append(mover.To(to, 0.05f)).AppendCallback([&mover, &misses, to] { misses += mover.X() != to; });
        }
        bool done = false;
        const int expected = static_cast<int>(60 * framesPerSecond);
        EXPECT_EQ(FramesToComplete(sequence, framesPerSecond, done, expected + 5), expected) << framesPerSecond;
        EXPECT_EQ(misses, 0) << framesPerSecond;
        mover.object().Destroy();
    }
}

}  // namespace
