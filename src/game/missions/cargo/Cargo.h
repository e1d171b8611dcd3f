// A load for the forklift. It goes on the object that has its collider and the tag "Cargo".
#pragma once

#include "engine/core/Component.h"

class Cargo : public engine::Component {
public:
    enum class CargoCatagory { Electronics, Foods, Constructions };

    int Type = 0;
    CargoCatagory cargoCatagory = CargoCatagory::Electronics;
    bool onTriggerEnter = false;  // counted as loaded, in whichever trailer

    // The mission type under which loading a cargo of that type is counted.
    static std::string MissionType(int type) { return "Cargo " + std::to_string(type); }
};
