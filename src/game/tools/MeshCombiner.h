// Merges the meshes below its object into one for each material, to save draws.
#pragma once

#include "engine/core/Component.h"

class MeshCombiner : public engine::Component {
public:
    // Takes inactive objects too, and so the result of an earlier run. The sources are deactivated.
    void CombineMeshesByMaterial();
};
