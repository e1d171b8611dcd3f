// Turns five tuning values between 0 and 1 into one wheel's look and stance: blend shapes, camber and offset.
#pragma once

#include "engine/core/Template.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace vehicle_physics {
class VehicleController;
}

class WheelApplier : public engine::Component {
public:
    enum class WheelSide { Left, Right };
    enum class OffsetAxis { X, Y, Z };

    WheelSide side = WheelSide::Left;
    engine::Ref<engine::Object> rimRoot;  // rims are instantiated, and rim and calliper searched, below it
    engine::Ref<engine::Object> caliperRoot;
    engine::Ref<engine::SkinnedMeshRenderer> wheelMesh;  // the tyre
    engine::Ref<engine::SkinnedMeshRenderer> rimMesh;
    engine::Ref<engine::SkinnedMeshRenderer> caliperMesh;
    std::string tireSizeBS = "BS_Size";
    std::string tireWidthBS = "BS_Width";
    int rimSizeIndex = 0;
    int rimWidthIndex = 1;
    int rimThirdIndex = -1;
    std::string caliperSizeBS = "BS_Size";
    std::string caliperWidthBS = "BS_Width";
    // Scaled in place of a mesh without usable blend shapes; that mesh's own object when unset.
    engine::Ref<engine::Transform> rimScaleTarget;
    engine::Ref<engine::Transform> caliperScaleTarget;
    float camberDegrees = 8;                      // at either end of the range
    engine::Ref<engine::Transform> offsetTarget;  // its neutral place is its parent's origin
    float maxOffset = 0.1f;                       // m, at either end of the range
    OffsetAxis offsetAxis = OffsetAxis::X;
    float minWeight = 0;
    float maxWeight = 100;
    std::string rimNameToken = "rim";
    std::string caliperNameToken = "caliper";
    int physicsWheelIndex = -1;
    engine::Ref<vehicle_physics::VehicleController> _vehicleController;

    // Finds the rim and calliper meshes and their blend shapes again, after they were swapped.
    void RebindMeshes();
    void RebindMeshesNextFrame() { Start(RebindAfterFrame()); }
    void ApplyTuning01(float size01, float width01, float third01, float camber01, float offset01, bool affectRim,
                       bool affectCaliper);

    // These two replace everything below their root.
    void SelectRim(const engine::Template& rimPrefab) { ReplaceChildren(rimRoot, rimPrefab); }
    void SelectCaliper(const engine::Template& caliperPrefab) { ReplaceChildren(caliperRoot, caliperPrefab); }
    void SelectWheel(const std::shared_ptr<engine::Texture>& wheel);

    void OnCreate() override { RebindMeshes(); }

private:
    // A mesh's blend shapes by index; -1 for each that it lacks.
    struct Shapes {
        int size = -1;
        int width = -1;
        int third = -1;

        bool Any() const { return size >= 0 || width >= 0 || third >= 0; }
    };

    engine::Routine RebindAfterFrame();
    void FindMeshes();
    void ReplaceChildren(const engine::Ref<engine::Object>& root, const engine::Template& prefab);
    void Deform(const engine::Ref<engine::SkinnedMeshRenderer>& mesh, Shapes shapes,
                const engine::Ref<engine::Transform>& scaleTarget, float size01, float width01, float third01) const;
    void ApplyCamber(float camber01);
    void ApplyOffset(float offset01);

    Shapes _tireShapes, _rimShapes, _caliperShapes;
};
