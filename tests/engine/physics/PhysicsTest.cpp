/*
 * Runs whole scenes through the physics engine and checks what bodies, triggers, queries, joints,
 * wheels and the character controller do. Small builders place boxes and crates, a test advances
 * frames, and a Witness on an object records the contact callbacks it gets, so that expected
 * entries and exits can be compared as lists of names. Most numbers follow from the placed sizes
 * and simple mechanics. The two mesh tests at the ray queries compare the engine with a slow check
 * of the triangles one by one, written here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "support/Harness.h"

using namespace engine;
using namespace test;

namespace {

using Lines = std::vector<std::string>;

// Entries and exits are kept by name in the order they arrive, while stays of triggers and
// collisions are merely counted together.
class Witness : public Component {
public:
    Lines heard;
    int stays = 0;
    Collision firstHit;

    Lines Take() { return std::exchange(heard, {}); }

    void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.object().Name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.object().Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        // Copied just when the list is empty, so the first hit after a Take() replaces the one
        // stored before.
        if (heard.empty()) firstHit = collision;
        heard.push_back("hit " + collision.object().Name());
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override { heard.push_back("left " + collision.object().Name()); }
};

Object& Place(const std::string& name, Vec3 position) {
    Object& object = Object::Create(name);
    object.transform().SetPosition(position);
    return object;
}

Object& Block(const std::string& name, Vec3 position, Vec3 size = Vec3::One) {
    return Place(name, position).Add<BoxCollider>(size).object();
}

// The box is 2 high and centred at -1, so its top lies at y = 0.
Object& Ground() {
    return Block("Ground", {0, -1, 0}, {400, 2, 400});
}

// A cube of 1 m with mass 10, centred on the position, so at rest on the ground it sits at y =
// 0.5.
Rigidbody& Crate(Vec3 position, bool kinematic = false) {
    auto& body = Block("Crate", position).Add<Rigidbody>(10);
    body.SetKinematic(kinematic);
    return body;
}

// A square of 20 m that rises by 10 m toward +z.
std::shared_ptr<CollisionMesh> Ramp() {
    // The cross product of the first triangle's edges points down, yet the ray queries below
    // strike the ramp from above and get a normal that faces the ray.
    const Vec3 corners[] = {{-10, 0, 0}, {10, 0, 0}, {10, 10, 20}, {-10, 10, 20}};
    const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    return std::make_shared<CollisionMesh>(corners, indices);
}

TEST(Physics, AFallingBodyReportsItsLandingRestsAndFallsOnWhenTheGroundGoes) {
    auto& ground = Ground().Add<Witness>();
    Rigidbody& crate = Crate({0, 2.5f, 0});
    auto& witness = crate.object().Add<Witness>();
    RunFor(4);
    EXPECT_EQ(witness.Take(), Lines{"hit Ground"});
    EXPECT_GT(witness.stays, 10);
    EXPECT_NEAR(witness.firstHit.contacts.at(0).normal.y, 1, 1e-3f);
    EXPECT_NEAR(ground.firstHit.contacts.at(0).normal.y, -1, 1e-3f);
    // The drop is 2 m, so it lands at sqrt(2 * 9.81 * 2), about 6.3 m/s, and with mass 10 the
    // impulse is about 63. The sign is positive since the velocity is that of the other body as
    // seen from the crate.
    EXPECT_NEAR(witness.firstHit.relativeVelocity.y, 6.3f, 0.4f);
    EXPECT_NEAR(witness.firstHit.impulse.y, 63, 5);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.01f);
    EXPECT_TRUE(crate.IsSleeping());

    // Wakes the sleeping crate and throws it up at 30 / 10 = 3 m/s; after 0.2 s it is about 0.4 m
    // above the ground.
    crate.AddImpulse({0, 30, 0});
    RunFor(0.2f);
    EXPECT_EQ(witness.Take(), Lines{"left Ground"});
    RunFor(4);
    // The crate is at rest again by now, and losing its support must set it falling: about 4.9 m
    // in the second that follows.
    ground.object().Destroy();
    RunFor(1);
    EXPECT_LT(crate.Position().y, -3);
}

// A pallet on four feet, put down a hair above a flat street mesh.
TEST(Physics, APalletPutDownOnAFlatMeshSleepsSoonAndStaysAsleep) {
    const Vec3 corners[] = {{-20, 0.12f, -20}, {20, 0.12f, -20}, {20, 0.12f, 20}, {-20, 0.12f, 20}};
    const std::uint32_t indices[] = {0, 2, 1, 0, 3, 2};
    Place("Street", {}).Add<MeshCollider>(std::make_shared<CollisionMesh>(corners, indices));
    constexpr float FootOut = 0.49f;
    std::vector<Ref<Rigidbody>> pallets;
    // The feet start 0.02 above the mesh at 0.12. The pallet at the origin sets two feet right on
    // the diagonal that the two triangles share.
    for (const Vec3 at : {Vec3{0, 0.14f, 0}, Vec3{-7.5f, 0.14f, -10}, Vec3{12.5f, 0.14f, 6.5f}, Vec3{3, 0.14f, -16}}) {
        Object& pallet = Build("Pallet", [](Object& root) {
            root.Add<Rigidbody>(220);
            // Its underside is at 0.18, above the tops of the feet at 0.16, so the feet alone
            // touch the street.
            root.Add<BoxCollider>(Vec3{1.1f, 1, 1.1f}, Vec3{0, 0.68f, 0});
            Object& feet = root.AddChild("Feet");
            for (const float x : {-FootOut, FootOut}) {
                for (const float z : {-FootOut, FootOut})
                    feet.Add<BoxCollider>(Vec3{0.12f, 0.16f, 0.12f}, Vec3{x, 0.08f, z});
            }
        });
        pallet.transform().SetPosition(at);
        pallets.push_back(pallet.Get<Rigidbody>());
    }
    const auto allAsleep = [&] {
        return std::ranges::all_of(pallets, [](auto& pallet) { return pallet->IsSleeping(); });
    };
    EXPECT_TRUE(RunUntil(allAsleep, 4));
    RunFor(6);
    EXPECT_TRUE(allAsleep());
    for (const Ref<Rigidbody>& pallet : pallets) EXPECT_NEAR(pallet->Position().y, 0.12f, 0.002f);

    // What lands on one wakes that one alone.
    Crate({0.3f, 2, 0});
    // The pallet's top is at 0.12 + 1.18 = 1.3 and the crate's underside starts at 1.5, so the
    // blow comes well within the second.
    EXPECT_TRUE(RunUntil([&] { return !pallets[0]->IsSleeping(); }, 1));
    EXPECT_TRUE(std::all_of(pallets.begin() + 1, pallets.end(), [](auto& pallet) { return pallet->IsSleeping(); }));
}

TEST(Physics, DragConstraintsTeleportsAndTheKinematicSwitch) {
    Rigidbody& body = Crate({0, 100, 0});
    body.interpolate = true;
    body.SetVelocity({40, 0, 0});
    // In any step longer than 5 ms this drag would take more than the whole velocity. It must stop
    // at exactly zero rather than turn the motion round, and gravity's share goes with it.
    body.drag = 200;
    RunFrames(2);
    EXPECT_EQ(body.Velocity(), Vec3{});

    body.drag = 0;
    body.SetConstraints(Freeze::PositionX | Freeze::PositionZ | Freeze::RotationY);
    // Pushed 1 m to its right, the impulse would move the body along x and z and turn it about y,
    // which are just the three frozen axes; falling stays free.
    body.AddImpulseAtPosition({50, 0, 50}, body.Position() + Vec3::Right);
    RunFor(1);
    EXPECT_EQ(body.Position().XZ(), Vec2{});
    EXPECT_EQ(body.AngularVelocity().y, 0);

    // An interpolated body shows a blend of its last poses. A teleport must drop the old ones, or
    // the body would appear somewhere between 100 and 500, and it must keep the speed of its fall.
    body.transform().SetPosition({7, 500, 0});
    RunFrames(2);
    EXPECT_NEAR(body.transform().Position().y, 499.7f, 0.4f);
    EXPECT_LT(body.Velocity().y, -9);

    body.SetKinematic(true);
    // The switch may come between two steps, and the pose shown at that moment must hold exactly.
    const Vec3 held = body.transform().Position();
    RunFor(0.5f);
    EXPECT_EQ(body.transform().Position(), held);
    EXPECT_EQ(body.Velocity(), Vec3{});
}

TEST(Physics, AnInterpolatedBodyMovesEvenlyFromFrameToFrame) {
    Rigidbody& body = Crate({});
    body.interpolate = true;
    body.useGravity = false;
    body.SetVelocity({0, 0, 30});
    // Lets the first steps pass, so that there are two poses to blend between when measuring
    // begins.
    RunFrames(5);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = body.transform().Position().z;
        RunFrames();
        EXPECT_NEAR(body.transform().Position().z - before, 30 * FrameSeconds, 1e-3f);
    }
}

TEST(Physics, AKinematicBodyPushesAtItsOwnSpeedUnlessLayersKeepThemApart) {
    // The pusher covers 6 m in 60 frames and so runs through the crate's place in both rounds.
    // With its layer excluded the crate must stay at rest, and firstHit keeps its zero default.
    for (const bool excluded : {false, true}) {
        Rigidbody& pusher = Crate({0, 0, -3}, true);
        pusher.object().SetLayer(7);
        Rigidbody& crate = Crate({});
        crate.useGravity = false;
        crate.SetExcludeLayers(excluded ? LayerBit(7) : 0);
        auto& witness = pusher.object().Add<Witness>();
        for (int frame = 0; frame < 60; ++frame) {
            pusher.transform().SetPosition(pusher.transform().Position() + Vec3::Forward * (6 * FrameSeconds));
            RunFrames();
        }
        EXPECT_NEAR(crate.Velocity().z, excluded ? 0 : 6, 0.7f);
        // Seen from the pusher, the resting crate comes at it with 0 - 6 = -6.
        EXPECT_NEAR(witness.firstHit.relativeVelocity.z, excluded ? 0 : -6, 0.1f);
        // Both go before the next round, which builds its own pair in the same place.
        pusher.object().Destroy();
        crate.object().Destroy();
    }
}

TEST(Physics, TriggersReportTrueEntriesAndExitsOnly) {
    Object& zone = Place("Zone", {}).Add<BoxTrigger>(Vec3{4, 4, 4}).object();
    auto& zoneWitness = zone.Add<Witness>();
    // A block without a body that stands inside the zone from the start must not be reported by
    // it.
    Block("Wall", {});
    Rigidbody& mover = Crate({0, 0, 1}, true);
    Object& sensor = mover.object().AddChild("Sensor", {0, 0, 20});
    auto& sphere = sensor.Add<SphereTrigger>(1.0f);
    auto& sensorWitness = sensor.Add<Witness>();
    RunFor(0.1f);
    EXPECT_EQ(zoneWitness.Take(), Lines{"enter Crate"});
    EXPECT_GT(zoneWitness.stays, 2);

    // Moved within its object, and then grown where it is.
    sphere.SetCenter({0, 0, -19});
    RunFor(0.1f);
    EXPECT_EQ(sensorWitness.Take(), Lines{"enter Zone"});
    sphere.SetCenter({});
    RunFor(0.1f);
    EXPECT_EQ(sensorWitness.Take(), Lines{"exit Zone"});
    // The sphere now reaches down to 21 - 19.5 = 1.5, inside the zone but short of the wall.
    sphere.SetRadius(19.5f);
    RunFor(0.1f);
    EXPECT_EQ(sensorWitness.Take(), Lines{"enter Zone"});
    // The radius becomes 58.5 and takes in the wall too. The zone was already inside and must not
    // be reported again.
    sensor.transform().SetLocalScale(Vec3::One * 3);
    RunFor(0.1f);
    EXPECT_EQ(sensorWitness.Take(), Lines{"enter Wall"});

    // Clears the sensor's earlier comings and goings. Switching a collider off sends no exit,
    // while switching it on again counts as a new entry.
    zoneWitness.Take();
    sensor.SetActive(false);
    RunFor(0.1f);
    EXPECT_EQ(zoneWitness.Take(), Lines{});
    sensor.SetActive(true);
    RunFor(0.1f);
    EXPECT_EQ(zoneWitness.Take(), Lines{"enter Sensor"});

    // Crate and sensor share one body, so the zone hears of both leaving. Moving the zone after
    // them must report both again, though the body itself stays put.
    mover.transform().SetPosition({900, 0, 0});
    RunFor(0.1f);
    EXPECT_EQ(zoneWitness.Take().size(), 2u);
    zone.transform().SetPosition({900, 0, 0});
    RunFor(0.1f);
    EXPECT_EQ(zoneWitness.Take().size(), 2u);
}

// A box well inside is tested seldom, but its way out is found on the step that takes it out.
TEST(Physics, ABoxLeavesAZoneOnTheStepThatTakesItOut) {
    auto& witness = Place("Zone", {}).Add<BoxTrigger>(Vec3{8, 8, 8}).object().Add<Witness>();
    Rigidbody& crate = Crate({}, true);
    for (const float turn : {0.0f, 45.0f}) {
        // Half the zone plus half the crate's extent along x: 4.5 when straight, about 4.707 when
        // turned by 45 degrees.
        const float reach = 4 + 0.5f * (std::cos(turn * DegToRad) + std::sin(turn * DegToRad));
        crate.transform().SetPose({{reach - 1.03f, 0, 0}, Quat::Euler({0, turn, 0})});
        RunFrames(2);
        EXPECT_EQ(witness.Take(), Lines{"enter Crate"});
        // Starting 1.03 inside and moving by 0.02, the crate stops about 0.01 short of the limit
        // and then about 0.01 past it, so no position falls on the limit itself.
        for (float x = reach - 1.03f; x < reach + 0.1f; x += 0.02f) {
            crate.transform().SetPosition({x, 0, 0});
            RunFrames(2);
            EXPECT_EQ(witness.Take(), x < reach ? Lines{} : Lines{"exit Crate"}) << turn << " " << x;
            if (x >= reach) break;
        }
    }
}

// Boxes whose bounds meet long before they do are tested seldom while they are apart, but the step that brings them
// together reports it.
TEST(Physics, ABoxEntersATurnedZoneOnTheStepThatTakesItIn) {
    Object& zone = Place("Zone", {});
    zone.transform().SetRotation(Quat::Euler({0, 45, 0}));
    auto& witness = zone.Add<BoxTrigger>(Vec3{8, 8, 8}).object().Add<Witness>();
    // The zone's bounds reach x = 5.66, so they meet the crate's when its centre is near 6.16,
    // while the shapes meet only near 4.66.
    Rigidbody& crate = Crate({7, 0, 2}, true);
    // Where its near corner, at z = 1.5, meets the zone's side x + z = 4 * sqrt(2).
    const float reach = 4 * std::sqrt(2.0f) - 1.5f + 0.5f;
    RunFrames(2);
    for (float x = 7; x > reach - 0.1f; x -= 0.02f) {
        crate.transform().SetPosition({x, 0, 2});
        RunFrames(2);
        const Lines heard = witness.Take();
        // Positions within a millimetre of the limit are not judged, since rounding may decide
        // them either way.
        if (x > reach + 1e-3f) EXPECT_EQ(heard, Lines{}) << x;
        if (x < reach - 1e-3f) {
            EXPECT_EQ(heard, Lines{"enter Crate"}) << x;
            break;
        }
    }
}

TEST(Physics, TheMatrixAndIncludeMasksFilterTriggers) {
    // Layer 21 now meets layer 7 alone, so the crate on its default layer goes unnoticed until its
    // own include mask names layer 21 and overrides the matrix.
    Physics::SetLayerMeets(21, LayerBit(7));
    Object& sensor = Place("Sensor", {});
    sensor.SetLayer(21);
    sensor.Add<BoxTrigger>();
    auto& witness = sensor.Add<Witness>();
    Rigidbody& crate = Crate({}, true);
    RunFor(0.1f);
    EXPECT_EQ(witness.Take(), Lines{});

    crate.SetIncludeLayers(LayerBit(21));
    RunFor(0.1f);
    EXPECT_EQ(witness.Take(), Lines{"enter Crate"});
}

TEST(Physics, AHandlerMaySwitchOffWhatIsStillToBeReported) {
    struct Collector : Component {
        int collected = 0;
        void OnTriggerEnter(Collider& other) override {
            ++collected;
            // The crate's own box and its lid enter in the same step. Whichever is reported first,
            // this switches off the body's object and the lid below it, so the second report must
            // be dropped.
            other.AttachedBody()->object().SetActive(false);
        }
    };
    auto& collector = Place("Zone", {}).Add<BoxTrigger>().object().Add<Collector>();
    Crate({}, true).object().AddChild("Lid").Add<BoxCollider>();
    RunFor(0.1f);
    EXPECT_EQ(collector.collected, 1);
}

TEST(Physics, QueriesFindTheNearestSurface) {
    Ground();
    Place("Ramp", {50, 0, 0}).Add<MeshCollider>(Ramp()).transform().SetLocalScale({1, 0.5f, 1});
    Place("Ball", {0, 1, 10}).Add<SphereCollider>(1.0f);
    Place("Zone", {0, 1, 5}).Add<BoxTrigger>();
    Place("Post", {-20, 1, 0}).Add<CapsuleCollider>(0.5f, 2.0f);
    // The fourth ray starts inside the ball and must pass on to the ground. The fifth has a
    // direction of length 3, yet distances stay in metres. The ramp rises 0.25 per metre once
    // scaled, so at z = 8 it is 2 high and the ray travels 8; a sphere of radius 1 stops hypot(1,
    // 0.25), about 1.03, sooner.
    const struct {
        Ray ray;
        float radius;
        Triggers triggers;
        const char* name;
        float distance;
    } cases[] = {
        {{{0, 1, 0}, Vec3::Forward}, 0, Triggers::Hit, "Zone", 4.5f},
        {{{0, 1, 0}, Vec3::Forward}, 0, Triggers::Ignore, "Ball", 9},
        {{{0, 1, 0}, Vec3::Forward}, 0.5f, Triggers::Ignore, "Ball", 8.5f},
        {{{0, 1, 10}, Vec3::Down}, 0, Triggers::Hit, "Ground", 1},
        {{{0, 1, 0}, {-3, 0, 0}}, 0, Triggers::Hit, "Post", 19.5f},
        {{{50, 10, 8}, Vec3::Down}, 0, Triggers::Hit, "Ramp", 8},
        {{{50, 10, 8}, Vec3::Down}, 1, Triggers::Hit, "Ramp", 8 - std::hypot(1.0f, 0.25f)},
    };
    for (const auto& [ray, radius, triggers, name, distance] : cases) {
        const auto hit = Physics::SphereCast(ray, radius, 100, {.triggers = triggers});
        ASSERT_TRUE(hit) << name;
        EXPECT_EQ(hit->collider->object().Name(), name);
        EXPECT_NEAR(hit->distance, distance, 2e-3f) << name;
        EXPECT_LT(Dot(hit->normal, ray.direction), 0) << name;
    }
    EXPECT_FALSE(Physics::Raycast({{0, 1, 0}, Vec3::Forward}, 100, {.layers = LayerBit(3)}));

    // Together, rays answer as each does alone: short ones close together share a search, and a long one or one
    // without a direction is taken on its own.
    for (const float longest : {2.5f, 40.0f}) {
        const Ray rays[] = {{{0, 2.5f, 10}, Vec3::Down}, {{0, 1, 8.5f}, Vec3::Forward}, {{50, 4, 8}, Vec3::Down},
                            {{0.5f, 1, 5}, Vec3::Zero},  {{-19, 1, 0}, Vec3::Left},     {{0, 1, 0}, Vec3::Forward},
                            {{50, 2, 1}, Vec3::Down}};
        const float lengths[] = {2.5f, 2, 2.5f, 2, 1, longest, 2.5f};
        std::optional<RaycastHit> hits[std::size(rays)];
        Physics::Raycasts(rays, lengths, {.triggers = Triggers::Hit}, hits);
        for (std::size_t i = 0; i < std::size(rays); ++i) {
            const auto alone = Physics::Raycast(rays[i], lengths[i], {.triggers = Triggers::Hit});
            ASSERT_EQ(hits[i].has_value(), alone.has_value()) << i;
            if (!alone) continue;
            EXPECT_EQ(hits[i]->collider, alone->collider) << i;
            // Exact equality is meant: a shared search may save work but must not change a result
            // in any bit.
            EXPECT_EQ(hits[i]->distance, alone->distance) << i;
            EXPECT_EQ(hits[i]->normal, alone->normal) << i;
        }
        ASSERT_TRUE(hits[0] && hits[2]);
        EXPECT_EQ(hits[0]->collider->object().Name(), "Ball");
        EXPECT_EQ(hits[2]->collider->object().Name(), "Ramp");
        EXPECT_FALSE(hits[3]);
    }
    // The ball is about 1.92 away and the zone about 2.24, both within 2.4; the ground is 2.5 away
    // and stays out.
    EXPECT_EQ(Physics::OverlapSphere({0, 2.5f, 7.5f}, 2.4f).size(), 2u);
    EXPECT_NEAR(FindInScene<MeshCollider>()->ClosestPoint({90, 2, 8}).x, 60, 1e-3f);

    const auto crate = Crate({0, 50, 0}).Get<Collider>();
    // The cubes overlap by 0.2 along x but 0.9 along y, so the shortest way out moves the first
    // one by 0.2 toward +x.
    const auto overlap = Physics::ComputePenetration(*crate, {{0.8f, 0.1f, 0}}, *crate, {});
    ASSERT_TRUE(overlap);
    EXPECT_NEAR(overlap->direction.x * overlap->distance, 0.2f, 1e-4f);
}

// Where a ray crosses the triangle's plane, how far that is from the triangle; nothing when it does not cross.
std::optional<float> MissBy(Vec3 from, Vec3 to, const std::array<Vec3, 3>& triangle) {
    const Vec3 normal = Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]).Normalized();
    const float start = Dot(from - triangle[0], normal), end = Dot(to - triangle[0], normal);
    // Both ends on one side means no crossing. Equal distances mean a parallel segment, which
    // would make the division below one by zero.
    if (start * end > 0 || start == end) return {};
    const Vec3 point = Lerp(from, to, start / (start - end));
    float outside = 0;
    for (int i = 0; i < 3; ++i) {
        const Vec3 edge = triangle[(i + 1) % 3] - triangle[i];
        // Dividing by the edge length gives metres beyond that edge's line. The largest of the
        // three is 0 for a point inside; past a corner it is at most the true distance.
        outside = std::max(outside, Dot(Cross(edge, point - triangle[i]), -normal) / edge.Length());
    }
    return outside;
}

// The map of where a mesh lies may rule out only rays that pass well clear of every triangle: it is tried on rays over
// the triangles, along their edges and through their corners, and past them.
TEST(Physics, AMeshRulesOutOnlyRaysThatMissIt) {
    // Scattered tiles of a street: flat, raised, tilted and a wall, with empty ground between.
    std::vector<Vec3> corners;
    std::vector<std::uint32_t> indices;
    const auto tile = [&](Vec3 origin, Vec3 across, Vec3 along) {
        // The index of the tile's first corner, so it must be taken before the corners are added.
        // The two triangles share the diagonal from origin to the far corner.
        const auto first = static_cast<std::uint32_t>(corners.size());
        corners.insert(corners.end(), {origin, origin + across, origin + across + along, origin + along});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    };
    tile({-200, 0, -200}, {10, 0, 0}, {0, 0, 10});
    tile({150, 0.3f, 120}, {25, 0, 0}, {0, 0.02f, 4});
    tile({30, 2, -60}, {7, 3, 0}, {0, 0, 7});
    tile({-40, 0, 90}, {0, 6, 0}, {0, 0, 12});
    const CollisionMesh mesh(corners, indices);

    // Count both outcomes, so the test cannot pass merely because few rays came near a tile or
    // because nothing was ever ruled out.
    int near = 0, ruledOut = 0;
    const auto check = [&](Vec3 from, Vec3 to) {
        bool touches = false;
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            const auto miss =
                MissBy(from, to, {corners[indices[first]], corners[indices[first + 1]], corners[indices[first + 2]]});
            touches = touches || (miss && *miss < 5e-4f);
        }
        const bool may = mesh.MayBeHitBetween(from, to);
        // One-sided on purpose: letting through a ray that misses just costs time, but ruling out
        // one that touches would lose a hit.
        EXPECT_TRUE(may || !touches) << from.x << " " << from.z;
        near += touches;
        ruledOut += !may;
    };
    // Steps of 2.5 from -210 land on tile borders such as x = -200, so some rays run exactly down
    // an edge.
    for (float x = -210; x <= 190; x += 2.5f) {
        for (float z = -210; z <= 140; z += 2.5f) {
            for (const Vec3 way : {Vec3{0, -3, 0}, Vec3{0.4f, -2, 0.25f}, Vec3{6, 0, 0}})
                check({x, 2.5f, z}, Vec3{x, 2.5f, z} + way);
        }
    }
    // The ends lie evenly about the corner, so the slightly tilted segment passes right through
    // it.
    for (const Vec3 point : corners) check(point + Vec3{0.01f, 1, 0}, point - Vec3{0.01f, 1, 0});
    for (const Vec3 point : {Vec3{-195, 0, -200}, Vec3{165, 0.31f, 120}, Vec3{30, 2, -55}}) {
        check(point + Vec3::Up, point + Vec3::Down);
    }
    EXPECT_GT(near, 80);
    EXPECT_GT(ruledOut, 15000);

    Place("Street", {}).Add<MeshCollider>(std::make_shared<CollisionMesh>(corners, indices));
    const auto hit = Physics::Raycast({{155, 3, 121}, Vec3::Down}, 10);
    ASSERT_TRUE(hit);
    // The tile rises 0.02 over 4 m from 0.3, so 1 m in it is 0.305 high.
    EXPECT_NEAR(hit->distance, 3 - 0.305f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({{100, 3, 0}, Vec3::Down}, 10));
}

// A short ray looks only at the triangles near it, so it is tried all over a mesh of small tiles with long ramps across
// them, straight down and aslant, against every triangle in turn.
TEST(Physics, ARayFindsTheNearestTriangleAnywhereOnABigMesh) {
    constexpr int Tiles = 60;
    constexpr float Tile = 2.5f;
    std::vector<Vec3> corners;
    std::vector<std::uint32_t> indices;
    const auto height = [](float x, float z) { return 0.4f * std::sin(0.13f * x) + 0.3f * std::cos(0.21f * z); };
    for (int i = 0; i <= Tiles; ++i) {
        for (int j = 0; j <= Tiles; ++j) corners.push_back({i * Tile, height(i * Tile, j * Tile), j * Tile});
    }
    for (std::uint32_t i = 0; i < Tiles; ++i) {
        for (std::uint32_t j = 0; j < Tiles; ++j) {
            // Corners are stored column by column, Tiles + 1 in each, so b is a's neighbour one
            // tile further along x.
            const std::uint32_t a = i * (Tiles + 1) + j, b = a + Tiles + 1;
            indices.insert(indices.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    }
    // Two slivers well over 100 m long and 4 m wide at one end. Each spans a great many tiles, so
    // a search of nearby triangles must find them from far away from their corners.
    for (const auto& [from, to] :
         {std::pair{Vec3{10, 0.5f, 5}, Vec3{140, 3, 12}}, {Vec3{70, 2, 0}, Vec3{80, 0.2f, 150}}}) {
        const auto first = static_cast<std::uint32_t>(corners.size());
        corners.insert(corners.end(), {from, to, to + Vec3{0, 0, 4}});
        indices.insert(indices.end(), {first, first + 1, first + 2});
    }
    Place("Ground", {}).Add<MeshCollider>(std::make_shared<CollisionMesh>(corners, indices));

    // Where the ray crosses each triangle, unless it passes too near an edge to say.
    const auto nearest = [&](Vec3 from, Vec3 to) -> std::optional<std::optional<float>> {
        std::optional<float> best;
        bool unsure = false;
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            const std::array t{corners[indices[first]], corners[indices[first + 1]], corners[indices[first + 2]]};
            // Skips triangles whose bounds in x and z are clear of the ray's by 0.1, which keeps
            // the full comparison affordable without dropping a possible hit.
            if (std::min({t[0].x, t[1].x, t[2].x}) > std::max(from.x, to.x) + 0.1f ||
                std::max({t[0].x, t[1].x, t[2].x}) < std::min(from.x, to.x) - 0.1f ||
                std::min({t[0].z, t[1].z, t[2].z}) > std::max(from.z, to.z) + 0.1f ||
                std::max({t[0].z, t[1].z, t[2].z}) < std::min(from.z, to.z) - 0.1f) {
                continue;
            }
            const Vec3 normal = Cross(t[1] - t[0], t[2] - t[0]).Normalized();
            const float start = Dot(from - t[0], normal), end = Dot(to - t[0], normal);
            if (start * end > 0 || start == end) continue;
            const float along = start / (start - end);
            const Vec3 point = Lerp(from, to, along);
            // Ends as the smallest distance inward from the three edges, so it is positive inside
            // the triangle and negative outside.
            float inside = Infinity;
            for (int i = 0; i < 3; ++i) {
                const Vec3 edge = t[(i + 1) % 3] - t[i];
                inside = std::min(inside, Dot(Cross(edge, point - t[i]), normal) / edge.Length());
            }
            const float distance = along * Distance(from, to);
            if (inside > 1e-3f && (!best || distance < *best)) best = distance;
            // Within a millimetre of an edge rounding may decide either way, so one such triangle
            // makes the whole ray unsure and the test skips it.
            unsure = unsure || std::abs(inside) <= 1e-3f;
        }
        if (unsure) return {};
        return best;
    };
    int hits = 0;
    // Starts before the mesh and runs past its end, so rays off its border are tried too.
    for (float x = -3; x < Tiles * Tile + 3; x += 0.77f) {
        for (float z = -3; z < Tiles * Tile + 3; z += 3.1f) {
            for (const Vec3 way : {Vec3{0, -1, 0}, Vec3{0.3f, -1, -0.2f}}) {
                const Vec3 from{x, 4, z};
                // way is not always of unit length; normalizing it makes the segment as long as
                // the 6 m given to Raycast.
                const auto expected = nearest(from, from + way.Normalized() * 6);
                if (!expected) continue;
                const auto hit = Physics::Raycast({from, way}, 6);
                ASSERT_EQ(hit.has_value(), expected->has_value()) << x << " " << z;
                if (hit) EXPECT_NEAR(hit->distance, **expected, 1e-3f) << x << " " << z;
                hits += hit.has_value();
            }
        }
    }
    // Makes sure that skipped and missing rays have not left the comparison with little to do.
    EXPECT_GT(hits, 3000);
}

TEST(Physics, AJointHoldsItsAnchorAndLimits) {
    Rigidbody& tractor = Crate({}, true);
    Rigidbody& arm = Crate({0, 0, -3});
    arm.angularDrag = arm.drag = 2;
    // The anchor, 3 m ahead of the arm, falls on the tractor's centre. Gravity pulls the arm down
    // behind it, which lifts its nose until the pitch limit of -30 holds.
    arm.object().Add<Joint>().settings = {.connectedBody = tractor,
                                          .anchor = {0, 0, 3},
                                          .pitch = JointAxis::Limited(-30, 10),
                                          .yaw = JointAxis::Limited(-90, 90)};
    RunFor(4);
    // Euler angles come back between 0 and 360, so -30 reads as 330 and has to be compared as a
    // difference.
    EXPECT_NEAR(DeltaAngle(0, arm.transform().Euler().x), -30, 1.5f);

    // Pulls 50 m to the right, so the arm swings round to trail behind and ends at its yaw limit
    // of 90.
    for (int frame = 0; frame < 600; ++frame) {
        tractor.transform().SetPosition(tractor.transform().Position() + Vec3::Right * (5 * FrameSeconds));
        RunFrames();
    }
    EXPECT_NEAR(arm.transform().Euler().y, 90, 3);
    EXPECT_LT(Distance(arm.transform().ToWorldPoint({0, 0, 3}), tractor.Position()), 0.3f);

    // With the connected body gone the joint must let go and the arm fall freely.
    tractor.object().Destroy();
    RunFor(2);
    EXPECT_LT(arm.Position().y, -6);
}

TEST(Physics, WheelCollidersCarryRollAndBrake) {
    Ground();
    Object& cart = Build("Cart", [](Object& root) {
        root.Add<Rigidbody>(1400);
        root.Add<BoxCollider>(Vec3{1.8f, 1, 4}, Vec3{0, 0.8f, 0});
        for (const float x : {-0.8f, 0.8f}) {
            for (const float z : {-1.3f, 1.3f}) root.AddChild("Wheel", {x, 0.35f, z}).Add<WheelCollider>();
        }
    });
    Rigidbody& body = *cart.Get<Rigidbody>();
    // The cart faces +z, so 4 of this is sideways slip. The tyres must take that away within three
    // seconds and still leave a speed above 8 of the first 10.8.
    body.SetVelocity({4, 0, 10});
    RunFor(3);
    EXPECT_NEAR(body.Position().y, 0.05f, 0.03f);
    EXPECT_GT(body.Velocity().Length(), 8);
    EXPECT_NEAR(cart.transform().ToLocalDirection(body.Velocity()).x, 0, 0.05f);

    for (const Ref<WheelCollider>& wheel : cart.GetAllInChildren<WheelCollider>()) wheel->brakeTorque = 2000;
    EXPECT_TRUE(RunUntil([&] { return body.IsSleeping(); }, 8));
}

TEST(Physics, AWalkerStepsOntoKerbsSlidesAlongWallsAndSetsOffTriggers) {
    Ground();
    Block("Pavement", {0, 0, 12}, {40, 0.4f, 20});
    Block("Wall", {0, 1, 6}, {40, 2, 1});
    auto& witness = Place("Zone", {1, 1, 1}).Add<BoxTrigger>().object().Add<Witness>();
    auto& walker = Place("Walker", {0, 0.5f, 0}).Add<CharacterController>();
    for (int frame = 0; frame < 240; ++frame) {
        // The downward part keeps the walker pressed to the ground. After 240 frames, four
        // seconds, it has gone 8 m along x. It climbs the kerb to 0.2, and the wall's face at z =
        // 5.5 stops it at 5.17.
        walker.Move(Vec3{2, -2, 2} * FrameSeconds);
        RunFrames();
    }
    EXPECT_TRUE(walker.IsGrounded());
    EXPECT_LT(Distance(walker.transform().Position(), {8, 0.2f, 5.17f}), 0.05f);
    // Velocity is the motion achieved, not the one asked for, so the blocked z and the downward
    // part read as zero.
    EXPECT_LT(Distance(walker.Velocity(), {2, 0, 0}), 0.05f);
    EXPECT_EQ(witness.Take(), (Lines{"enter Walker", "exit Walker"}));
}

}  // namespace
