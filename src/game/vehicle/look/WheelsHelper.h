// The four wheels of a classic car: their rims, tyres, size, track and camber.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "game/vehicle/VehicleFwd.h"
#include "game/vehicle/look/TiresAndRimSpec.h"

// Arrays of two are left, then right.
class WheelsHelper : public engine::Component {
public:
    using TiresAndRimSpec = ::TiresAndRimSpec;
    using Objects = std::vector<engine::Ref<engine::Object>>;
    using Skins = std::vector<engine::Ref<engine::SkinnedMeshRenderer>>;

    static constexpr float ModelRadius = 0.35f;      // m, at which the meshes have scale 1
    static constexpr float TrackPerOffset = 0.225f;  // m that a wheel moves out for an offset of 1

    float SizeMultipler = 0;
    bool stockWheel = false;  // makes every operation do nothing

    engine::Ref<vehicle_physics::Wheel> FL, FR, RL, RR;
    engine::Ref<engine::Object> FlRotationMesh, FLNonRotationMesh, FRRotationMesh, FRNonRotationMesh;
    engine::Ref<engine::Object> RlRotationMesh, RLNonRotationMesh, RRRotationMesh, RRNonRotationMesh;
    Skins frontBlendCalliperDisk, backBlendCalliperDisk;  // blend shape 0: rim size
    Skins frontBlendWheelAndRims, backBlendWheelAndRims;  // 0: width, 1: rim size
    Skins frontCalliperMesh, rearCalliperMesh;
    TiresAndRimSpec front, back;
    Objects frontRimParent, backRimParent;
    Objects frontRim, backRim;  // 0: width, 1: size, 2: offset
    std::vector<engine::Template> rims;
    std::vector<std::shared_ptr<engine::Texture>> tires;
    std::shared_ptr<engine::Material> frontRimMat, rearRimMat, frontCalliperMat, rearCalliperMat, frontWheelMat,
        backWheelMat;

    static float GetWheelRadius(TiresAndRimSpec front, TiresAndRimSpec back) {
        return (front.Radius() + back.Radius()) * 0.5f;
    }

    void SetWheelColor(engine::Color fColor, engine::Color rColor) const;
    void ChangeFrontWheel(int rimIndex, int tiresIndex);
    void ChangeBackWheel(int rimIndex, int tiresIndex);
    void SetWheelSize(TiresAndRimSpec frontSpec, TiresAndRimSpec backSpec);
    // Both in 0..1.
    void SetRimSize(float frontSize, float backSize);
    void SetRimOffset(float frontOffset, float backOffset);
    void ChangeFrontWheelOffset(float offset) const;
    void ChangeRearWheelOffset(float offset) const;
    void ChangeFrontWheelCamber(float camber) const;
    void ChangeRearWheelCamber(float camber) const;
    // Freezes the skinned meshes, in the scenes where the look no longer changes.
    void InvokeCombine() const;

    void OnCreate() override;

private:
    void ScaleMeshes(const Objects& meshes, float radius) const;

    engine::Vec3 FLFistPos, FRFistPos, RLFistPos, RRFistPos;
    float frontRimsSize = 0, backRimsSize = 0, frontRimsOffset = 0, backRimsOffset = 0;
};
