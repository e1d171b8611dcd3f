/*
 * Fits tyres and rims to the four wheels and shapes them through blend shapes, scale and material
 * colours. OnCreate must run first, as it makes the materials and notes the rest positions the
 * setters work from. A rim change ends in SetWheelSize, which gives the new rims the stored width,
 * size and offset and then bakes the meshes where the scene calls for it. With stock wheels the
 * setters do nothing.
 */
#include "game/vehicle/look/WheelsHelper.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "game/vehicle/loading/MeshBatching.h"
#include "game/vehicle/loading/SceneCarLoader.h"
#include "packages/vehicle_physics/Wheel.h"

using namespace engine;

namespace {

using Objects = WheelsHelper::Objects;
using Skins = WheelsHelper::Skins;

// Callipers have a shape numbering of their own, so their size is shape 0, while on tyres and rims
// 0 is the width.
constexpr int WidthShape = 0, SizeShape = 1, OffsetShape = 2, CalliperSizeShape = 0;
// The width shape runs between these: a 235 mm tyre is 70 of 140 mm along, a share of 0.5 and a
// weight of 50.
constexpr float NarrowestTyre = 165, WidestTyre = 305;  // mm
constexpr float FullWeight = 100;

// Renderers that have been baked are gone, and are skipped.
void SetShape(const Skins& skins, int shape, float share) {
    for (const auto& skin : skins) {
        if (skin) skin->SetBlendShapeWeight(shape, share * FullWeight);
    }
}

// A rim whose renderer has been baked away adds a null entry, which SetShape passes over.
Skins SkinsOf(const Objects& rims) {
    Skins skins;
    for (const auto& rim : rims) {
        if (rim) skins.push_back(rim->Get<SkinnedMeshRenderer>());
    }
    return skins;
}

// Both sides use the first one's material, so one colour or texture change reaches the pair. It
// needs two renderers.
MaterialPtr ShareOwnMaterial(const Skins& pair) {
    const MaterialPtr material = pair.at(0)->OwnMaterial();
    pair.at(1)->SetSharedMaterial(material);
    return material;
}

// Gives the material of the new pair.
MaterialPtr SwapRims(Objects& fitted, const Objects& mounts, const Template& rim) {
    fitted.resize(mounts.size());
    for (std::size_t side = 0; side < mounts.size(); ++side) {
        // On the first fitting resize has just filled the list with empty entries, so there is
        // nothing to remove.
        if (fitted[side]) {
            fitted[side]->SetActive(false);
            fitted[side]->Destroy();
        }
        fitted[side] = Instantiate(rim, *mounts[side]);
        fitted[side]->GetOrAdd<SkinedToMesh>();
    }
    return ShareOwnMaterial(SkinsOf(fitted));
}

void SetWidth(const Skins& tyres, const Objects& rims, TiresAndRimSpec spec) {
    const float share = InverseLerp(NarrowestTyre, WidestTyre, static_cast<float>(spec.WidthMM));
    SetShape(tyres, WidthShape, share);
    SetShape(SkinsOf(rims), WidthShape, share);
}

}  // namespace

void WheelsHelper::OnCreate() {
    if (stockWheel) return;
    frontCalliperMat = ShareOwnMaterial(frontCalliperMesh);
    rearCalliperMat = ShareOwnMaterial(rearCalliperMesh);
    FLFistPos = FL->transform().LocalPosition();
    FRFistPos = FR->transform().LocalPosition();
    RLFistPos = RL->transform().LocalPosition();
    RRFistPos = RR->transform().LocalPosition();
    frontWheelMat = ShareOwnMaterial(frontBlendWheelAndRims);
    backWheelMat = ShareOwnMaterial(backBlendWheelAndRims);
}

void WheelsHelper::SetWheelColor(Color fColor, Color rColor) const {
    if (stockWheel) return;
    frontWheelMat->SetColor("_Face_Color_1", fColor);
    backWheelMat->SetColor("_Face_Color_1", rColor);
}

void WheelsHelper::ChangeFrontWheel(int rimIndex, int tiresIndex) {
    if (stockWheel) return;
    frontRimMat = SwapRims(frontRim, frontRimParent, rims.at(rimIndex));
    frontWheelMat->SetTexture("_Face", tires.at(tiresIndex));
    SetWheelSize(front, back);
}

void WheelsHelper::ChangeBackWheel(int rimIndex, int tiresIndex) {
    if (stockWheel) return;
    rearRimMat = SwapRims(backRim, backRimParent, rims.at(rimIndex));
    backWheelMat->SetTexture("_Face", tires.at(tiresIndex));
    SetWheelSize(front, back);
}

// Also called with unchanged specs after a rim change, because newly made rims carry none of the
// weights set before.
void WheelsHelper::SetWheelSize(TiresAndRimSpec frontSpec, TiresAndRimSpec backSpec) {
    if (stockWheel) return;
    front = frontSpec;
    back = backSpec;
    // A 205/55 R16 tyre has a sidewall of 112.75 mm, so the radius is (406.4 + 225.5) / 2 mm,
    // about 0.316 m.
    FL->radius = FR->radius = front.Radius();
    ScaleMeshes({FlRotationMesh, FLNonRotationMesh, FRRotationMesh, FRNonRotationMesh}, front.Radius());
    SetWidth(frontBlendWheelAndRims, frontRim, front);
    RL->radius = RR->radius = back.Radius();
    ScaleMeshes({RlRotationMesh, RLNonRotationMesh, RRRotationMesh, RRNonRotationMesh}, back.Radius());
    SetWidth(backBlendWheelAndRims, backRim, back);
    SetRimSize(frontRimsSize, backRimsSize);
    SetRimOffset(frontRimsOffset, backRimsOffset);
    // Comes last, since a baked renderer no longer takes blend shape weights.
    InvokeCombine();
}

void WheelsHelper::ScaleMeshes(const Objects& meshes, float radius) const {
    // The scale is 1 at ModelRadius. The x axis is left at 1 because the width comes from a blend
    // shape.
    const float scale = 1 + (ModelRadius - radius) * SizeMultipler;
    for (const auto& mesh : meshes) mesh->transform().SetLocalScale({1, scale, scale});
}

void WheelsHelper::SetRimSize(float frontSize, float backSize) {
    if (stockWheel) return;
    frontRimsSize = frontSize;
    backRimsSize = backSize;
    SetShape(backBlendCalliperDisk, CalliperSizeShape, backSize);
    SetShape(backBlendWheelAndRims, SizeShape, backSize);
    SetShape(SkinsOf(backRim), SizeShape, backSize);
    SetShape(frontBlendCalliperDisk, CalliperSizeShape, frontSize);
    SetShape(frontBlendWheelAndRims, SizeShape, frontSize);
    SetShape(SkinsOf(frontRim), SizeShape, frontSize);
}

void WheelsHelper::SetRimOffset(float frontOffset, float backOffset) {
    if (stockWheel) return;
    frontRimsOffset = frontOffset;
    backRimsOffset = backOffset;
    SetShape(SkinsOf(frontRim), OffsetShape, frontOffset);
    SetShape(SkinsOf(backRim), OffsetShape, backOffset);
}

void WheelsHelper::ChangeFrontWheelOffset(float offset) const {
    if (stockWheel) return;
    // Measured from the rest position, not the present one, so repeated calls do not add up. Left
    // and right move in opposite directions.
    FL->transform().SetLocalPosition(FLFistPos + Vec3::Left * (TrackPerOffset * offset));
    FR->transform().SetLocalPosition(FRFistPos + Vec3::Right * (TrackPerOffset * offset));
}

void WheelsHelper::ChangeRearWheelOffset(float offset) const {
    if (stockWheel) return;
    RL->transform().SetLocalPosition(RLFistPos + Vec3::Left * (TrackPerOffset * offset));
    RR->transform().SetLocalPosition(RRFistPos + Vec3::Right * (TrackPerOffset * offset));
}

void WheelsHelper::ChangeFrontWheelCamber(float camber) const {
    if (!stockWheel) FL->camber = FR->camber = camber;
}

void WheelsHelper::ChangeRearWheelCamber(float camber) const {
    if (!stockWheel) RL->camber = RR->camber = camber;
}

void WheelsHelper::InvokeCombine() const {
    const CarLoadType scene = SceneCarLoader::SceneLoadType();
    // In the garage and custom scenes the rims stay skinned, so size and offset can still be
    // changed there.
    if (stockWheel || scene == CarLoadType::GARAGE || scene == CarLoadType::CUSTOM) return;
    for (const auto& mesh : GetAllInChildren<SkinedToMesh>()) mesh->Convert();
}
