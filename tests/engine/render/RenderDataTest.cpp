// What the game reads and writes of the renderer, none of which needs a graphics device.
#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/storage/Files.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// The corners run so that the face looks up: (0, 0, 1) cross (1, 0, 0) is (0, 1, 0).
MeshPtr Triangle() {
    return Mesh::Create({{{0, 0, 0}}, {{0, 0, 1}}, {{1, 0, 0}}}, {0, 1, 2});
}

TEST(Mesh, CombiningMovesEntriesAndKeepsMirroredFacesOutward) {
    // The first entry covers x from 5 to 6 and the second, mirrored, from -1 to 0: 7 in all.
    // Mirroring reverses the winding, so unless Combine turns it back, that face would get a
    // normal pointing down. The third entry must add no triangle, hence a count of 2.
    const CombineEntry entries[] = {
        {Triangle(), Mat4::Compose({5, 0, 0})}, {Triangle(), Mat4::Compose({}, {}, {-1, 1, 1})}, {Triangle(), {}, 3}};
    const MeshPtr combined = Mesh::Combine(entries);
    combined->RecalculateNormals();
    EXPECT_EQ(combined->TriangleCount(), 2);
    EXPECT_EQ(combined->LocalBounds().Size(), (Vec3{7, 0, 1}));
    for (const Vertex& vertex : combined->vertices) EXPECT_EQ(vertex.normal, Vec3::Up);
}

TEST(Mesh, BlendShapesDeformOneRendererOnly) {
    const MeshPtr mesh = Triangle();
    // At weight 100 the third corner moves by 2 in x, from 1 to 3; at 50 it stands at 2.
    mesh->blendShapes = {{"Wide", {{}, {}, {2, 0, 0}}}};
    auto& wide = Object::Create("Wide").Add<SkinnedMeshRenderer>(mesh, nullptr);
    auto& plain = Object::Create("Plain").Add<SkinnedMeshRenderer>(mesh, nullptr);
    wide.SetBlendShapeWeight(mesh->BlendShapeIndex("Absent"), 100);
    for (const float weight : {50.0f, 100.0f}) {
        wide.SetBlendShapeWeight(mesh->BlendShapeIndex("Wide"), weight);
        EXPECT_FLOAT_EQ(wide.WorldBounds().max.x, 1 + weight / 50);
    }
    EXPECT_EQ(wide.BakeMesh()->vertices[2].position.x, 3);
    EXPECT_EQ(plain.WorldBounds().max.x, 1);
}

TEST(Material, OwnCopyIsMadeOnceAndLeavesTheSharedOneAlone) {
    const Color tint{0.1234567f, 0.2f, 0.3f, 0.4f};
    const MaterialPtr shared = Material::Create(Shader::Glass);
    auto& glass = Object::Create("Glass").Add<MeshRenderer>(Triangle(), shared);
    glass.OwnMaterial()->SetColor("_Color", tint);
    // The first call makes the copy and later calls return the same one. From then on
    // SharedMaterial gives that copy too, while the material passed in stays white.
    EXPECT_EQ(glass.OwnMaterial(), glass.OwnMaterial());
    EXPECT_EQ(glass.SharedMaterial()->MainColor(), tint);
    EXPECT_EQ(shared->MainColor(), Color::White);
    EXPECT_FALSE(shared->HasProperty("_CoatMask"));
}

TEST(Camera, ProjectsPointsAndKnowsWhatItSees) {
    Camera& camera = Object::Create("Camera").Add<Camera>();
    // A yaw of 90 degrees turns the view from +z to +x and puts -z on the right, so the point is
    // 10 ahead, 2 up and 3 to the right.
    camera.transform().SetEuler({0, 90, 0});
    const Vec3 point{10, 2, -3};
    const Vec3 pixel = camera.WorldToScreen(point);
    EXPECT_GT(pixel.x, Screen::Size().x / 2);
    EXPECT_GT(pixel.y, Screen::Size().y / 2);
    // The camera stands at the origin, so the ray meets the point again at the point's own length,
    // about 10.63.
    EXPECT_LT(Distance(camera.ScreenToRay(pixel.XY()).At(point.Length()), point), 1e-3f);
    EXPECT_NEAR(camera.WorldToScreen(-point).z, -10, 1e-3f);

    auto& thing = Object::Create("Thing").Add<MeshRenderer>(Triangle(), nullptr);
    for (const auto& [x, visible] : {std::pair{10.0f, true}, {-10.0f, false}, {camera.farClip + 5, false}}) {
        thing.transform().SetPosition({x, 0, 0});
        EXPECT_EQ(thing.IsVisible(), visible) << x;
    }
}

// A shape may join an earlier draw of its style only past what does not lie under it, or the blending would change.
TEST(Overlay, JoinsAnEarlierDrawOfItsStyleOnlyPastWhatItDoesNotOverlap) {
    const TexturePtr ink = Texture::CreateInk(4, 4, Texture::Flat);
    const auto square = [](float left, float bottom) {
        return std::array<OverlayVertex, 4>{OverlayVertex{{left, bottom}}, OverlayVertex{{left, bottom + 10}},
                                            OverlayVertex{{left + 10, bottom + 10}},
                                            OverlayVertex{{left + 10, bottom}}};
    };
    Overlay overlay;
    overlay.AddQuads({}, square(0, 0));
    overlay.AddQuads({.texture = ink}, square(2, 2));   // over the first
    overlay.AddQuads({}, square(40, 0));                // clear of the texture: goes with the first
    overlay.AddQuads({.texture = ink}, square(42, 2));  // goes with the other texture
    overlay.AddQuads({}, square(45, 5));                // over that: must come after it
    overlay.AddQuads({.texture = ink}, square(47, 7));  // over that in turn
    std::vector<std::pair<bool, std::uint32_t>> batches;
    for (const Overlay::Batch& batch : overlay.Batches())
        batches.emplace_back(batch.style.texture != nullptr, batch.indexCount);
    // A square takes 6 indices. The third joins the first and the fourth the second, which makes
    // 12 and 12. The fifth overlaps the fourth, so it cannot move back past it and starts a batch,
    // and the sixth does the same over the fifth.
    EXPECT_EQ(batches, (std::vector<std::pair<bool, std::uint32_t>>{{false, 12}, {true, 12}, {false, 6}, {true, 6}}));
    EXPECT_EQ(overlay.Indices().size(), 36u);
    // Vertices stay in the order of adding, 4 to a square, so the third square begins at 8; only
    // the indices are regrouped.
    EXPECT_EQ(overlay.Indices()[6], 8u);  // the third square's first corner, drawn second
}

TEST(ParticleSystem, EmitsAtItsRateInScaledTime) {
    auto& smoke = Object::Create("Smoke").Add<ParticleSystem>();
    smoke.emissionRate = 25;
    smoke.lifetime = 2;
    // One second is less than the lifetime of 2, so all that were born are still alive. At scale 0
    // none is born or dies, and once the rate is 0 the last 3 seconds outlast them all.
    test::RunFor(1);
    EXPECT_NEAR(smoke.ParticleCount(), 25, 1);
    Time::SetScale(0);
    test::RunFor(3);
    EXPECT_NEAR(smoke.ParticleCount(), 25, 1);
    Time::SetScale(1);
    smoke.emissionRate = 0;
    test::RunFor(3);
    EXPECT_EQ(smoke.ParticleCount(), 0);
}

TEST(TrailRenderer, DoesNotBridgeAJumpAndDropsTheOldest) {
    auto& marks = Object::Create("Marks").Add<TrailRenderer>();
    marks.maxSegments = 3;
    TrailRenderer::Strip strip;
    // The strip carries the last point from call to call. 0 to 1 and 100 to 101 are segments, the
    // leap between them is not. Points 102 and 103 would make four, one over the limit, so 0 to 1
    // goes and the least z is 100.
    for (const float z : {0, 1, 100, 101}) marks.Extend(strip, {{0, 0, z}});
    EXPECT_EQ(marks.SegmentCount(), 2);
    for (const float z : {102, 103}) marks.Extend(strip, {{0, 0, z}});
    EXPECT_EQ(marks.WorldBounds().min.z, 100);
}

TEST(Animator, FollowsItsParameterBothWays) {
    Object& lid = Object::Create("Lid");
    Animator& animator = lid.Add<Animator>();
    animator.clips = {{"Open", {AnimationClip::Move(lid.transform(), Vec3::Up, Curve::Linear({{0, 0}, {1, 2}}))}}};
    // The clip rises 2 units in one second. Held open for 3 seconds it must stop at its end, since
    // half a second of closing has to bring it from 2 straight back to 1.
    for (const auto& [open, seconds, height] : {std::tuple{false, 1.0f, 0}, {true, 3.0f, 2}, {false, 0.5f, 1}}) {
        animator.SetBool("Open", open);
        test::RunFor(seconds);
        EXPECT_NEAR(lid.transform().Position().y, height, 0.05f);
    }
}

TEST(PixelBuffer, ShapesSurviveAFileTheRightWayUp) {
    PixelBuffer drawn(16, 16);
    drawn.FillPolygon({{0, 0}, {16, 0}, {0, 8}}, Color::Red);
    drawn.FillCircle({15, 15}, 4, Color::Blue);
    const std::string path = Files::dataFolder + "/shapes.png";
    ASSERT_TRUE(drawn.SavePng(path));
    PixelBuffer loaded = PixelBuffer::Load(path).value();
    // Inside the triangle near the bottom; in a picture turned upside down this would be (2, 13)
    // of the drawing, which nothing covers.
    EXPECT_EQ(loaded.Pixel(2, 2), Color::Red);
    EXPECT_EQ(loaded.Pixel(14, 14), Color::Blue);
    loaded.BleedEdges();
    // Just outside the triangle, as 12/16 + 3/8 is more than 1. Bleeding gives it the neighbouring
    // colour but leaves it transparent.
    EXPECT_EQ(loaded.Pixel(12, 3), Color::Red.WithAlpha(0));
    EXPECT_FALSE(PixelBuffer::Decode("not a picture"));
}

}  // namespace
