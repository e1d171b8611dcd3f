// Merges and freezes the meshes of a car whose look no longer changes.
#pragma once

#include "engine/core/Component.h"
#include "game/vehicle/loading/CarLoadType.h"

class CarOptimization : public engine::Component {
public:
    CarLoadType carLoadType = CarLoadType::GARAGE;

    void Init(CarLoadType loadType);
};

// A mesh below it belongs to the first keyword that its object's name contains, in any case.
class DynamicBach : public engine::Component {
public:
    std::vector<std::string> searchKeywords{"Chrome", "Color"};
    std::vector<std::string> shadowSearchKeywords{"ShadowMesh", "Chassis_Bottom"};

    // Each group takes the material of its first mesh.
    void CombineMeshesByNames();
    void CombineMeshesForShadows();
};

class SkinedToMesh : public engine::Component {
public:
    void Convert();
};
