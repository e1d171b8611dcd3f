/*
 * Builds wheels from meshes that are made once for each key and then shared. Size and width are
 * blend shapes in the mesh, so wheels differ only in their weights and in the scale of two holder
 * objects. BuildWheel sets up the hierarchy, hangs the pieces in it and sets the weights last; it
 * gets its rim from BuildRim, which RimTemplate also wraps for rims made on their own.
 */
#include "content/vehicles/WheelModel.h"

#include "content/kit/Materials.h"
#include "content/kit/Solid.h"
#include "content/vehicles/VehicleMaterials.h"
#include "content/vehicles/body/WheelShapes.h"
#include "engine/storage/Resources.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

constexpr float LargestRimRadius = 0.29f;
constexpr float RimGrowth = LargestRimRadius / SmallestRimRadius;
constexpr float WidthGrowth = (WidestTyre - NarrowestTyre) / 2;  // on each side
constexpr float DeepestOffset = 0.04f;
// The middle weight, halfway between the smallest and the largest form.
constexpr float Neutral = 50;

float RadiusOf(Vec3 point) {
    return Vec2{point.y, point.z}.Length();
}

Vec3 Spread(Vec3 point, float factor) {
    return {point.x, point.y * factor, point.z * factor};
}

Vec3 Enlarged(Vec3 point) {
    return Spread(point, RimGrowth);
}

Vec3 Widened(Vec3 point) {
    return point + Vec3::Right * (Sign(point.x) * WidthGrowth);
}

MeshPtr TyreMesh() {
    return Resources::GetOrMake<Mesh>("wheels/tyre", [] {
        MeshPtr mesh = TyreShape().ToMesh();
        AddBlendShape(*mesh, "BS_Width", Widened);
        AddBlendShape(*mesh, "BS_Size", [](Vec3 point) {
            // The share is 0 at the edge of the smallest rim and 1 at the tread. Multiplying by
            // the factor below adds (largest - smallest) * (1 - share) to the radius, so the inner
            // edge grows with the rim while the tread stays at 0.35 m. No point may lie on the
            // axle, because the radius is a divisor.
            const float radius = RadiusOf(point), share = InverseLerp(SmallestRimRadius, ModelledWheelRadius, radius);
            return Spread(point, 1 + (LargestRimRadius - SmallestRimRadius) * (1 - share) / radius);
        });
        return mesh;
    });
}

MeshPtr BrakeMesh(std::string_view key, Shape (*model)()) {
    return Resources::GetOrMake<Mesh>(key, [&] {
        MeshPtr mesh = model().ToMesh();
        AddBlendShape(*mesh, "BS_Size", Enlarged);
        // Brakes move outwards whole, by 0.07 m at weight 100, and keep their thickness; Widened
        // would pull their two faces apart.
        AddBlendShape(*mesh, "BS_Width", [](Vec3 point) { return point + Vec3::Right * WidthGrowth; });
        return mesh;
    });
}

std::string RimKey(std::string_view rim, Generation generation) {
    // The generations need separate keys, because their meshes hold the blend shapes in a
    // different order.
    return (generation == Generation::Classic ? "rims/classic/" : "rims/garage/") + std::string(rim);
}

MeshPtr RimMesh(std::string_view rim, Generation generation) {
    return Resources::GetOrMake<Mesh>(RimKey(rim, generation), [&] {
        MeshPtr mesh = RimShape(rim).ToMesh();
        AddBlendShape(*mesh, "BS_Width", Widened);
        AddBlendShape(*mesh, "BS_Size", Enlarged);
        if (generation == Generation::Garage) std::swap(mesh->blendShapes[0], mesh->blendShapes[1]);
        AddBlendShape(*mesh, "BS_Offset", [](Vec3 point) {
            // The share is 0 near the rim's edge and reaches 1 at 45% of the smallest radius, so
            // the middle of the outer face sinks by 0.04 m while the edge stays in the tyre.
            const float inward = InverseLerp(SmallestRimRadius - 0.01f, SmallestRimRadius * 0.45f, RadiusOf(point));
            return point + Vec3::Left * (point.x > 0 ? DeepestOffset * inward : 0);
        });
        return mesh;
    });
}

SkinnedMeshRenderer& AddPiece(Object& object, MeshPtr mesh, MaterialPtr material) {
    auto& renderer = object.Add<SkinnedMeshRenderer>(std::move(mesh), std::move(material));
    renderer.shadowCasting = ShadowCasting::Off;
    return renderer;
}

void SetWeights(SkinnedMeshRenderer& renderer, float size, float width) {
    // Looked up by name, since the index differs between tyres, brakes and the two generations of
    // rims.
    renderer.SetBlendShapeWeight(renderer.mesh->BlendShapeIndex("BS_Size"), size);
    renderer.SetBlendShapeWeight(renderer.mesh->BlendShapeIndex("BS_Width"), width);
}

}  // namespace

SkinnedMeshRenderer& BuildRim(Object& root, std::string_view rim, Generation generation) {
    root.SetName("Rim Paint(Rim)");
    auto& renderer = AddPiece(root, RimMesh(rim, generation), RimMaterial());
    SetWeights(renderer, Neutral, Neutral);
    return renderer;
}

Template RimTemplate(std::string_view rim, Generation generation) {
    // Copies the name into the closure, as the view's text may be gone by the time the template is
    // built.
    return {RimKey(rim, generation),
            [rim = std::string(rim), generation](Object& root) { BuildRim(root, rim, generation); }};
}

WheelModel BuildWheel(Object& parent, std::string name, const WheelPlace& place, const WheelLook& look) {
    WheelModel wheel{.place = place, .hub = parent.AddChild(std::move(name), place.centre)};
    wheel.spinning = wheel.hub->AddChild("Spinning");
    wheel.steering = wheel.hub->AddChild("Steering");
    wheel.rotationMesh = wheel.spinning->AddChild("Rotation Mesh");
    wheel.nonRotationMesh = wheel.steering->AddChild("Non Rotation Mesh");

    const auto facingOut = [&](Object& holder, std::string childName) -> Object& {
        Object& child = holder.AddChild(std::move(childName));
        // Half a turn about z points the outer face to -x and leaves front and rear where they
        // were, so the calliper stays on the same side of the axle. A wheel at x 0 counts as a
        // right one.
        if (place.centre.x < 0) child.transform().SetLocalEuler({0, 0, 180});
        return child;
    };
    wheel.tyre = AddPiece(facingOut(*wheel.rotationMesh, "Tyre Paint(Wheel)"), TyreMesh(), TyreMaterial());
    wheel.rimMount = facingOut(*wheel.rotationMesh, "Rim Mount");
    wheel.disc = AddPiece(facingOut(*wheel.nonRotationMesh, "Disc"), BrakeMesh("wheels/disc", DiscShape),
                          kit::materials::Satin());
    wheel.caliper = AddPiece(facingOut(*wheel.nonRotationMesh, "Caliper Paint(Caliper)"),
                             BrakeMesh("wheels/caliper", CaliperShape), CaliperMaterial());
    if (!look.rim.empty()) wheel.rim = BuildRim(wheel.rimMount->AddChild("Rim"), look.rim, look.generation);

    // The newer garage tunes about the middle weights, so there the stock width comes from the scale.
    const bool classic = look.generation == Generation::Classic;
    // A classic tyre 0.22 m wide gets the weight (0.22 - 0.165) / 0.14 * 100, about 39, and a
    // stretch of 1. In the newer garage the weight is 50, which stands for 0.235 m, so the stretch
    // is 0.22 / 0.235, about 0.94.
    const float width = classic ? InverseLerp(NarrowestTyre, WidestTyre, place.width) * 100 : Neutral;
    const float scale = place.radius / ModelledWheelRadius,
                stretch = place.width / Lerp(NarrowestTyre, WidestTyre, width / 100);
    // The holders carry the scale, so a rim hung on the mount later takes it on without further
    // work.
    for (const auto& holder : {wheel.rotationMesh, wheel.nonRotationMesh})
        holder->transform().SetLocalScale({stretch, scale, scale});
    // Replaces the neutral weights that BuildRim has set. The rim is null when the look names
    // none.
    for (const auto& piece : {wheel.tyre, wheel.rim, wheel.disc, wheel.caliper}) {
        if (piece) SetWeights(*piece, classic ? look.rimSize * 100 : Neutral, width);
    }
    return wheel;
}

}  // namespace content
