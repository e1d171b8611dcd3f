/*
 * Combines child meshes by material and scales light probes, each in a small scene built by hand.
 * The expected numbers follow from one triangle with a reversed twin in a second sub-mesh, and
 * from a single probe.
 */
#include <gtest/gtest.h>

#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "game/tools/LightProbeMultiplier.h"
#include "game/tools/MeshCombiner.h"
#include "support/Harness.h"

using namespace engine;

TEST(MeshCombiner, GroupsSubMeshesByMaterialInItsOwnSpaceAndTakesAnEarlierResultAgain) {
    const MeshPtr twoSided = Mesh::Create({{{0, 0, 0}}, {{0, 1, 0}}, {{1, 0, 0}}}, {0, 1, 2});
    twoSided->AddTriangle(2, 1, 0, 1);
    const MaterialPtr red = Material::Create(Shader::Lit, "Red"), blue = Material::Create(Shader::Lit, "Blue");
    auto& combiner = Object::Create("Shed").Add<MeshCombiner>();
    combiner.CombineMeshesByMaterial();
    EXPECT_EQ(test::Logged("bulunamadı"), 1);

    Object& shed = combiner.object();
    shed.transform().SetPosition({100, 0, 0});
    shed.AddChild("Both").Add<MeshRenderer>(twoSided, red).materials.push_back(blue);
    shed.AddChild("Red", {5, 0, 0}).Add<MeshRenderer>(twoSided, red).object().SetActive(false);
    shed.AddChild("Bare").Add<MeshRenderer>(twoSided, nullptr);
    combiner.CombineMeshesByMaterial();
    const MeshPtr merged = shed.Find("[Combined_Meshes]/Combined_Red")->Get<MeshRenderer>()->mesh;
    // Red gets one triangle from Both and one from the switched-off child, whose second sub-mesh
    // has no material to go under.
    EXPECT_EQ(merged->TriangleCount(), 2);
    // The child's offset of 5 plus the triangle's width of 1 gives 6; in world space it would be
    // 106.
    EXPECT_EQ(merged->LocalBounds().max.x, 6);
    EXPECT_EQ(shed.GetAllInChildren<MeshRenderer>().size(), 2u);
    EXPECT_EQ(test::Logged("3 obje pasife alındı ve 2 materyal"), 1);

    combiner.CombineMeshesByMaterial();
    // The 2 triangles of the earlier result and the 2 of its switched-off sources make 4.
    EXPECT_EQ(shed.GetInChildren<MeshRenderer>()->mesh->TriangleCount(), 4);
}

TEST(LightProbeMultiplier, ScalesTheLightFromEverySide) {
    auto& environment = Object::Create("Sky").Add<Environment>();
    EXPECT_FALSE(LightProbeMultiplier::ApplyMultiplier(2));
    const LightProbe sky = environment.atmosphere.SkyProbe();
    environment.probes = {sky};
    EXPECT_TRUE(LightProbeMultiplier::ApplyMultiplier(2));
    // Doubling is exact in floating point, so the values can be compared without a tolerance.
    for (Vec3 side : {Vec3::Up, Vec3::Down})
        EXPECT_EQ(environment.AmbientAt({}).Evaluate(side), sky.Evaluate(side) * 2);
}
