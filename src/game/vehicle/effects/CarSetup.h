// Markers and a data asset for authoring cars. None has any behaviour.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/render/MaterialCodec.h"
#include "engine/render/ResourceCodecs.h"
#include "game/vehicle/handling/CarPhysicsProfile.h"

// Holds no data, so its type alone is what sets an object apart.
class RCLPG : public engine::Component {};
class CarItemSetup : public engine::Component {};
class CarSetup : public engine::Component {};
class CarEffectHelper : public engine::Component {};

class CarSetupScriptAble : public engine::Asset {
public:
    engine::Template CarMesh;
    bool StockWheel = false;
    engine::MaterialPtr lightMat;
    std::vector<std::string> Vinils;  // texture keys
    engine::TexturePtr OverideAO;
    // A plain pointer that this class never deletes, and null until something sets it.
    CarPhysicsProfile* defaultCarPhysicsProfile = nullptr;

    // The string keys tie each value to its field, so a new field needs an entry here and a
    // renamed key no longer matches data stored under the old one.
    void Fields(engine::Archive& a) override {
        a("CarMesh", CarMesh)("StockWheel", StockWheel)("lightMat", lightMat)("Vinils", Vinils);
        a("OverideAO", OverideAO)("defaultCarPhysicsProfile", defaultCarPhysicsProfile);
    }
};
