/*
 * Fixes the conventions of the maths library, such as turning directions, rounding and range ends,
 * with small cases whose answers can be worked out by hand. Rotations are compared by what they do
 * to vectors or by the angle between them, within a tolerance.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Mat4.h"
#include "engine/math/Random.h"

using namespace engine;

#define EXPECT_CLOSE(a, b) EXPECT_LT(Distance(a, b), 2e-3f)

TEST(Math, YawIsClockwiseAndPitchIsNoseDown) {
    EXPECT_CLOSE(Quat::Euler(0, 90, 0) * Vec3::Forward, Vec3::Right);
    EXPECT_CLOSE(Quat::Euler(90, 0, 0) * Vec3::Forward, Vec3::Down);
    // Tells the order of the turns: roll takes up to left, then yaw takes left to forward. Yaw
    // first would end at left.
    EXPECT_CLOSE(Quat::Euler(0, 90, 90) * Vec3::Up, Vec3::Forward);
    EXPECT_NEAR(SignedAngle(Vec3::Forward, Vec3::Right, Vec3::Up), 90, 1e-4);
    EXPECT_CLOSE(Quat::Euler(-10, -20, -30).EulerAngles(), (Vec3{350, 340, 330}));
}

TEST(Math, RotationsSurviveEveryConversion) {
    // A pitch of 90 or -90 leaves several Euler triples for one rotation, so the test compares
    // rotations, not angles. The half turn gives FromTo opposite vectors, which have no single
    // axis between them.
    for (Vec3 angles : {Vec3{10, 200, 30}, {90, 40, 10}, {-90, 40, 10}, {0, 180, 0}, {170, 5, 275}}) {
        const Quat q = Quat::Euler(angles);
        const Vec3 forward = q * Vec3::Forward;
        EXPECT_LT(Angle(Quat::Euler(q.EulerAngles()), q), 0.05f);
        EXPECT_LT(Angle(Quat::LookRotation(forward, q * Vec3::Up), q), 0.05f);
        EXPECT_CLOSE(Quat::FromTo(Vec3::Forward, forward) * Vec3::Forward, forward);
        EXPECT_CLOSE(Mat4::Compose({1, 2, 3}, q).Inverse().Point(forward + Vec3{1, 2, 3}), Vec3::Forward);
    }
}

// The expected value is the exact critically damped curve, 1 - (1 + 4) * e^-4 = 0.9084. The last
// call has a time step of zero and must return the value unchanged.
TEST(Math, SmoothDampIgnoresTheFrameRateAndRestsInAPause) {
    const auto afterASecond = [](int frames) {
        float value = 0, velocity = 0;
        for (int i = 0; i < frames; ++i) value = SmoothDamp(value, 1, velocity, 0.5f, 1.0f / frames);
        return SmoothDamp(value, 1, velocity, 0.5f, 0);
    };
    EXPECT_NEAR(afterASecond(30), 0.9084f, 1e-3);
    EXPECT_NEAR(afterASecond(120), 0.9084f, 1e-3);
}

TEST(Math, CurvesColoursAndRounding) {
    EXPECT_EQ(Curve().Evaluate(1), 0);
    EXPECT_FLOAT_EQ(Curve::Linear({{0, 0}, {2, 4}, {3, 0}}).Evaluate(0.5f), 1);
    EXPECT_LE(Curve::Smooth({{0, 0}, {1, 1}, {2, 1}}).Evaluate(1.3f), 1);
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    const Hsv hsv = Color::Parse("#FF6A13")->ToHsv();
    EXPECT_EQ(Color::FromHsv(hsv.h, hsv.s, hsv.v).HexRgba(), "FF6A13FF");
    EXPECT_FALSE(Color::Parse("#12345G"));
}

TEST(Math, IntegerRangesExcludeTheirTop) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
}
