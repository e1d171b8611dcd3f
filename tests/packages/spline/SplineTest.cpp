/*
 * Builds curves from points and checks their length, sampling and nearest point, then sends a
 * follower along two of them and joins their ends in a connection. Distances are in metres along
 * the curve, while parameters run from 0 to 1 between two points. Changes to a curve are taken up
 * over the following frames, so some checks need frames to run first.
 */
#include "packages/spline/Spline.h"

#include <gtest/gtest.h>

#include "packages/spline/Connection.h"
#include "packages/spline/Follower.h"
#include "support/Harness.h"

using namespace engine;
using namespace spline;
using namespace test;

namespace {

Spline& Through(std::initializer_list<Vec3> points) {
    auto& curve = Object::Create("Curve").Add<Spline>();
    for (const Vec3 point : points) curve.AddPoint(point);
    return curve;
}

TEST(Spline, AQuarterTurnIsAnArcMeasuredInMetres) {
    auto& arc = Object::Create("Arc").Add<Spline>();
    arc.transform().SetPosition({100, 0, 0});
    arc.AddPoint({-20, 0, 0}, Vec3::Forward);
    arc.AddPoint({0, 0, 20}, Vec3::Right);
    // A quarter of a circle of radius 20 is 2π × 20 / 4, or 10π.
    EXPECT_NEAR(arc.Length(), 10 * Pi, 0.02f);
    for (const Vec3 point : arc.Samples(Space::World)) EXPECT_NEAR(Distance(point, {100, 0, 0}), 20, 0.03f);
    // Seen from the centre at (100, 0, 0) this lies at (-30, 3, 30), on the diagonal, so the
    // nearest point is halfway.
    EXPECT_NEAR(arc.NearestParameter({70, 3, 30}), 0.5f, 0.03f);
    EXPECT_NEAR(arc.PoseAt(arc.DistanceAt(0.5f)).rotation.EulerAngles().y, 45, 0.5f);
    EXPECT_LT(Distance(arc.PointAt(500), {0, 0, 20}), 1e-3f);
}

TEST(Spline, IsDirtyFromAChangeUntilTheNextFrameAndAlwaysHasThreeSamples) {
    Spline& curve = Through({{0, 0, 0}, {0, 0, 1}});
    EXPECT_TRUE(curve.IsDirty() && !curve.IsInitialized());
    RunFrames(2);
    EXPECT_TRUE(!curve.IsDirty() && curve.IsInitialized());
    EXPECT_EQ(curve.Samples(Space::Local).size(), 3u);
}

TEST(Follower, CarriesItsStepOverToTheNextSplineAndArrivesOnce) {
    Spline &first = Through({{0, 0, 0}, {0, 0, 10.1f}}), &second = Through({{0, 0, 10.1f}, {0, 10, 20.1f}});
    auto& follower = Object::Create("Car").Add<Follower>();
    int arrivals = 0;
    follower.onEndReached.Subscribe(nullptr, [&] {
        // The second spline's end raises this too; only the first arrival may change splines.
        if (++arrivals > 1) return;
        follower.SetSpline(second);
        follower.SetAbsolutePosition(0);
    });
    follower.SetSpline(first);
    follower.SetAbsolutePosition(3);
    EXPECT_NEAR(follower.transform().Position().z, 3, 1e-4f);
    follower.speed = 12;
    RunFrames(60);
    // From 3, a second at 12 reaches 15, which is 4.9 past the first spline's 10.1. Losing the
    // rest of the step at the join would fall short.
    EXPECT_NEAR(follower.AbsolutePosition(), 4.9f, 0.01f);
    EXPECT_NEAR(DeltaAngle(0, follower.transform().Euler().x), -45, 0.1f);
    RunFor(3);
    // The follower waits at the end for much of these three seconds without arriving again.
    EXPECT_EQ(arrivals, 2);
    second.object().Destroy();
    RunFrames(2);
}

TEST(Connection, ListsItsPointsInOrderUntilTheirSplinesGo) {
    Spline &a = Through({{}, {0, 0, 5}}), &b = Through({{0, 0, 5}, {0, 0, 9}});
    auto& connection = Connection::GlobalManager().AddChild("Connection").Add<Connection>();
    // The repeated point is dropped and the order of first adding is kept.
    connection.AddControlPoints({b.FirstPoint(), a.LastPoint(), b.FirstPoint()});
    EXPECT_EQ(connection.ControlPoints(), (std::vector{b.FirstPoint(), a.LastPoint()}));
    EXPECT_EQ(a.LastPoint()->GetConnection(), &connection);
    b.object().Destroy();
    RunFrames();
    EXPECT_EQ(connection.ControlPoints(), std::vector{a.LastPoint()});
}

}  // namespace
