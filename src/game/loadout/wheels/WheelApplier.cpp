/*
 * Finds the meshes of one wheel and deforms them from values between 0 and 1. RebindMeshes caches
 * the meshes and their blend shape indices, and ApplyTuning01 uses that cache, so a rebind has to
 * come between swapping a part and tuning it. A rim or calliper without usable shapes is scaled
 * instead, while camber goes to the physics wheel and offset to a transform. Swapping a part
 * starts a rebind on the next frame but does not tune the new part.
 */
#include "game/loadout/wheels/WheelApplier.h"

#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;

namespace {

using MeshRef = Ref<SkinnedMeshRenderer>;

// The middle value leaves the size unchanged: halfway between 0.85 and 1.15 is 1.
constexpr float SmallestScale = 0.85f;
constexpr float LargestScale = 1.15f;

int ShapeByName(const MeshRef& renderer, const std::string& name) {
    return renderer && renderer->mesh && !name.empty() ? renderer->mesh->BlendShapeIndex(name) : -1;
}

int ShapeByIndex(const MeshRef& renderer, int index) {
    return renderer && renderer->mesh && InRange(renderer->mesh->blendShapes, index) ? index : -1;
}

}  // namespace

// Without a rim root the assigned meshes are kept and only their shape indices are looked up
// again. Tyre and calliper shapes go by name and have no third shape; rim shapes go by index,
// where the default third index of -1 means none.
void WheelApplier::RebindMeshes() {
    if (rimRoot) FindMeshes();
    _tireShapes = {ShapeByName(wheelMesh, tireSizeBS), ShapeByName(wheelMesh, tireWidthBS)};
    _rimShapes = {ShapeByIndex(rimMesh, rimSizeIndex), ShapeByIndex(rimMesh, rimWidthIndex),
                  ShapeByIndex(rimMesh, rimThirdIndex)};
    _caliperShapes = {ShapeByName(caliperMesh, caliperSizeBS), ShapeByName(caliperMesh, caliperWidthBS)};

    // The mesh's own transform becomes the scale target only when it has no usable shape and no
    // target is set. A target that is already set is kept.
    if (rimMesh && !_rimShapes.Any() && !rimScaleTarget) rimScaleTarget = rimMesh->transform();
    if (caliperMesh && !_caliperShapes.Any() && !caliperScaleTarget) caliperScaleTarget = caliperMesh->transform();
}

Routine WheelApplier::RebindAfterFrame() {
    co_await NextFrame();
    RebindMeshes();
}

// By name first, and else by whether the renderer lies below the calliper's root.
void WheelApplier::FindMeshes() {
    const std::vector<MeshRef> renderers = rimRoot->GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include);
    const auto pick = [&](const std::string& token, bool belowCaliperRoot) {
        // An empty token is skipped here, since it would otherwise match every name and hide the
        // search by place.
        const auto named = [&](const MeshRef& r) {
            return !token.empty() && ContainsIgnoreCase(r->object().Name(), token);
        };
        // Without a calliper root no renderer counts as below it. The rim search then falls back
        // to the first renderer and the calliper search to none.
        const auto placed = [&](const MeshRef& r) {
            return (caliperRoot && r->object().IsWithin(*caliperRoot)) == belowCaliperRoot;
        };
        const MeshRef* found = FindIf(renderers, named);
        if (!found) found = FindIf(renderers, placed);
        return found ? *found : nullptr;
    };
    // Both results overwrite the earlier references, even with null when nothing was found.
    rimMesh = pick(rimNameToken, false);
    caliperMesh = pick(caliperNameToken, true);
}

void WheelApplier::ApplyTuning01(float size01, float width01, float third01, float camber01, float offset01,
                                 bool affectRim, bool affectCaliper) {
    // The tyre gets no scale target, so one without these shapes keeps its form.
    Deform(wheelMesh, _tireShapes, nullptr, size01, width01, third01);
    if (affectRim) Deform(rimMesh, _rimShapes, rimScaleTarget, size01, width01, third01);
    if (affectCaliper) Deform(caliperMesh, _caliperShapes, caliperScaleTarget, size01, width01, third01);
    ApplyCamber(camber01);
    ApplyOffset(offset01);
}

void WheelApplier::Deform(const MeshRef& mesh, Shapes shapes, const Ref<Transform>& scaleTarget, float size01,
                          float width01, float third01) const {
    if (mesh && shapes.Any()) {
        mesh->SetBlendShapeWeight(shapes.size, Lerp(minWeight, maxWeight, size01));
        mesh->SetBlendShapeWeight(shapes.width, Lerp(minWeight, maxWeight, width01));
        mesh->SetBlendShapeWeight(shapes.third, Lerp(minWeight, maxWeight, third01));
    } else if (scaleTarget) {
        // Width scales X, and size scales Y and Z; the third value has no effect here. Size 1 with
        // width 0 gives (0.85, 1.15, 1.15).
        const float size = Lerp(SmallestScale, LargestScale, size01);
        scaleTarget->SetLocalScale({Lerp(SmallestScale, LargestScale, width01), size, size});
    }
}

void WheelApplier::ApplyCamber(float camber01) {
    // The default wheel index of -1 is out of range, so camber is left alone until an index is
    // set.
    if (!_vehicleController || !InRange(_vehicleController->wheels, physicsWheelIndex)) return;
    if (const auto& wheel = _vehicleController->wheels[physicsWheelIndex]) {
        // With 8 degrees, 0 gives -8, 0.5 gives 0 and 0.75 gives 4.
        wheel->camber = Lerp(-camberDegrees, camberDegrees, camber01);
    }
}

void WheelApplier::ApplyOffset(float offset01) {
    if (!offsetTarget) return;
    const float outward = Lerp(-maxOffset, maxOffset, offset01);
    // The order must match OffsetAxis, whose value is used as the index.
    const Vec3 axes[] = {Vec3::Right, Vec3::Up, Vec3::Forward};
    // The sign flips on the left so that equal values move both sides in opposite directions: 0.75
    // with a maximum of 0.1 gives -0.05 left and 0.05 right. The whole local position is replaced,
    // so repeated calls do not add up and the other two axes become 0.
    offsetTarget->SetLocalPosition(axes[static_cast<int>(offsetAxis)] * (side == WheelSide::Left ? -outward : outward));
}

// An empty prefab leaves the root empty. The rebind waits a frame, as the destroyed children could
// still be found in this one.
void WheelApplier::ReplaceChildren(const Ref<Object>& root, const Template& prefab) {
    if (!root) return;
    root->DestroyChildren();
    if (prefab) Instantiate(prefab, *root);
    RebindMeshesNextFrame();
}

void WheelApplier::SelectWheel(const std::shared_ptr<Texture>& wheel) {
    // The shared material is tested first, so the renderer's own material is requested only when
    // there is a texture to set and a property to take it.
    const MaterialPtr shared = wheelMesh ? wheelMesh->SharedMaterial() : nullptr;
    if (wheel && shared && shared->HasProperty("_Texture")) wheelMesh->OwnMaterial()->SetTexture("_Texture", wheel);
}
