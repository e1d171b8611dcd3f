// Named views for the classic menu's camera.
#pragma once

#include "engine/math/Vector.h"
#include "engine/storage/Assets.h"

// Stores a list of camera views as an asset, saved and loaded through Fields.
class CameraPose : public engine::Asset {
public:
    struct CameraPosition {
        std::string name;
        engine::Vec3 positon;
        engine::Vec3 direction;  // Euler angles
        float currentZoom = 0;
        engine::Vec2 zLimit{0, engine::Infinity};
        bool freeCameraLock = false;

        void Fields(engine::Archive& a) {
            // The keys, including the spelling "positon", identify the stored values, so changing
            // one would cut off existing assets.
            a("name", name)("positon", positon)("direction", direction)("currentZoom", currentZoom);
            a("zLimit", zLimit)("freeCameraLock", freeCameraLock);
        }
    };

    std::vector<CameraPosition> cameraPosition;

    // A bad index throws std::out_of_range. The reference is invalid once the list reallocates.
    CameraPosition& GetcameraPosition(int index) { return cameraPosition.at(index); }

    void Fields(engine::Archive& a) override { a("cameraPosition", cameraPosition); }
};
