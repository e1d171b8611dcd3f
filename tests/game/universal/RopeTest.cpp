/*
 * Checks a rope built of segments held together by constraint passes: where its pins land, how far
 * one pass moves a segment, how it hangs, and how the drawn spiral follows it. Some tests set the
 * public fields and let frames do the work, while others generate the segments and call a single
 * step by hand to see its effect alone. Segments must have been generated before a test writes to
 * them.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "game/universal/RopeSpiral.h"
#include "game/universal/RopeVelocityBasedOffset.h"
#include "support/Harness.h"

using namespace engine;
using namespace Dorvu;
using namespace test;

namespace {

TEST(Rope, PinsRoundToTheEvenSegmentAndMustLieOnTheRope) {
    Object& pin = Object::Create("Pin");
    auto& rope = pin.Add<Rope>();
    // Scaled by count - 1, point 0.5 falls at 1.5, 2 and 2.5, and rounding halves to the even
    // number gives segment 2 each time. Point 1.2 falls past the last segment for all three
    // counts, hence the three logged errors.
    rope.connections = {{pin, 0.5f}, {pin, 1.2f}};
    AllowError("Index out of bounds for rope segments.");
    for (const int count : {4, 5, 6}) {
        rope.segmentCount = count;
        rope.GenerateRopeSegments();
        for (int i = 0; i < count; ++i) EXPECT_EQ(rope.ropeSegments[i].IsConnected(), i == 2);
    }
    EXPECT_EQ(Logged("Index out of bounds"), 3);
}

TEST(Rope, APassCorrectsWhollyFromAPinAndByHalfTowardsOne) {
    Object& pin = Object::Create("Pin");
    auto& rope = pin.Add<Rope>();
    rope.segmentCount = 2;
    // The segments start 0.7 apart and the rest length is 0.5, an error of 0.2. With the pin on
    // segment 0, segment 1 takes all of it and ends 0.5 away. With the pin on segment 1, segment 0
    // takes half, which leaves 0.6.
    for (const auto& [point, length] : {std::pair{0.0f, 0.5f}, std::pair{1.0f, 0.6f}}) {
        rope.connections = {{pin, point}};
        rope.GenerateRopeSegments();
        rope.ropeSegments[1].currentPosition.y = -0.7f;
        rope.ApplyConstraints();
        EXPECT_NEAR(Distance(rope.GetSegmentPosition(0), rope.GetSegmentPosition(1)), length, 1e-5f);
    }
}

TEST(Rope, SagsBetweenTwoPinsUntilItLiesOnSomething) {
    const auto lowestPoint = [](bool collisions) {
        Object &left = Object::Create("Left"), &right = left.AddChild("Right", {3, 0, 0});
        auto& rope = left.Add<Rope>();
        rope.segmentCount = 9;
        rope.collisions = collisions;
        rope.collisionRadius = 0.3f;
        rope.connections = {{left, 0}, {right, 1}};
        RunFrames();
        for (int i = 0; i < 9; ++i) {
            // Equal old and current positions start the rope at rest, laid straight from 0 to 3
            // with segment 4 in the middle at 1.5.
            rope.ropeSegments[i].currentPosition = rope.ropeSegments[i].oldPosition = {i * 3 / 8.0f, 0, 0};
        }
        RunFor(8);
        return rope.GetSegmentPosition(4).y;
    };
    // The top of the box is at -1.9 + 1 = -0.9, so a rope of radius 0.3 comes to rest at -0.6.
    // Hanging free it reaches about -1.2, which is inside the box.
    Object::Create("Table").Add<BoxCollider>(Vec3{10, 2, 10}, Vec3{0, -1.9f, 0});
    EXPECT_NEAR(lowestPoint(false), -1.2f, 0.1f);
    EXPECT_NEAR(lowestPoint(true), -0.6f, 0.02f);
}

// Without collisions the passes are run together; with them each pass waits for the one before, and a radius of 0
// pushes nothing. The two must hang alike to the bit.
TEST(Rope, PassesRunTogetherHangAsPassesInTurn) {
    Object &left = Object::Create("Left"), &right = left.AddChild("Right", {2.5f, 0.4f, 0.3f});
    const auto hang = [&](bool collisions) -> Rope& {
        auto& rope = left.Add<Rope>();
        rope.segmentCount = 9;
        rope.constraintIterations = 5;
        rope.stiffness = 0.8f;
        rope.collisions = collisions;
        rope.collisionRadius = 0;
        // Point 0.75 of nine segments is segment 6, so two segments hang loose beyond the second
        // pin.
        rope.connections = {{left, 0}, {right, 0.75f}};
        return rope;
    };
    Rope &together = hang(false), &inTurn = hang(true);
    for (int frame = 0; frame < 90; ++frame) {
        // The pin keeps swinging by up to 1 to either side, so the ropes are compared in motion
        // and not after settling.
        right.transform().SetLocalPosition({2.5f + std::sin(frame * 0.1f), 0.4f, 0.3f});
        RunFrames();
    }
    ASSERT_EQ(together.ropeSegments.size(), 9u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(together.GetSegmentPosition(i), inTurn.GetSegmentPosition(i)) << i;
}

TEST(RopeSpiral, CoilsFromItsPinWhereverThatIs) {
    Object& pin = Object::Create("Pin");
    auto& line = pin.Add<LineRenderer>();
    auto& rope = pin.Add<RopeSpiral>();
    rope.connections = {{pin, 0}};
    RunFor(1);
    pin.transform().SetPosition({5, 0, 0});
    // No frame runs after the move, so DrawRope itself has to pick up the pin's new place.
    rope.DrawRope();
    ASSERT_EQ(line.Points().size(), 100u);
    EXPECT_NEAR(Distance(line.Points()[0], {5, 0, 0}), rope.spiralRadius, 1e-4f);
}

// The line is laid out only when it is read to be drawn, so its bounds must still follow the rope in frames that
// nobody drew.
TEST(RopeSpiral, ItsLineIsLaidOutForTheLatestFrameWhenRead) {
    Object& pin = Object::Create("Pin");
    auto& line = pin.Add<LineRenderer>();
    auto& rope = pin.Add<RopeSpiral>();
    rope.interpolation = Rope::RopeInterpolation::Interpolate;
    rope.connections = {{pin, 0}};
    RunFrames();
    for (const Vec3 place : {Vec3{5, 0, 0}, Vec3{5, 3, -2}}) {
        pin.transform().SetPosition(place);
        RunFrames(3);
        // The bounds are taken before the points are read and compared again afterwards, so laying
        // out the line must not change them.
        const Bounds bounds = line.WorldBounds();
        EXPECT_TRUE(bounds.Contains(place));
        EXPECT_EQ(line.Points(), rope.GetSpiralCablePositions());
        EXPECT_EQ(line.WorldBounds().min, bounds.min);
    }
}

TEST(RopeVelocityBasedOffset, FollowsTheSpeedAndComesThroughAPause) {
    Object& hook = Object::Create("Hook");
    auto& connection = hook.Add<RopeConnection>();
    auto& offset = hook.AddChild("Weight").Add<RopeVelocityBasedOffset>();
    offset.maxOffset = {0, 0, 1};
    connection.currentVelocity = {10, 0, 0};
    // The velocity is set just once, yet the second step expects 0.1 after 0.5, so the offset also
    // depends on what the step before left.
    for (const float expected : {0.5f, 0.1f}) {
        offset.OnPhysicsStep();
        EXPECT_FLOAT_EQ(offset.transform().LocalPosition().z, expected);
    }
    // At scale 0 no game time passes, and a velocity worked out as distance over time would divide
    // by zero. The old value has to survive these frames.
    Time::SetScale(0);
    RunFrames(3);
    EXPECT_EQ(connection.currentVelocity, (Vec3{10, 0, 0}));
}

}  // namespace
