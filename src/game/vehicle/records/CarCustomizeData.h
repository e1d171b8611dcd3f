// A classic car's look, and the parts that its owner has bought. CarCustomize names these by aliases.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Archive;
}

// A colour as it is stored: without alpha.
struct SerilizeColor {
    float r = 0, g = 0, b = 0;

    SerilizeColor() = default;
    SerilizeColor(float r, float g, float b) : r(r), g(g), b(b) {}
    SerilizeColor(engine::Color color) : r(color.r), g(color.g), b(color.b) {}

    engine::Color GetColor() const { return {r, g, b}; }
    bool operator==(const SerilizeColor&) const = default;
    void Fields(engine::Archive& a);
};

struct CarCustomizeData {
    SerilizeColor bodyColor, bodyColor2;
    int bodyMaterialIndex = 0;
    engine::Vec2 bodyUV{5, 5};  // tiling of the pattern
    SerilizeColor frontRimColor;
    int frontWheelMaterialIndex = 0;
    SerilizeColor backRimColor;
    int rearWheelMaterialIndex = 0;
    SerilizeColor glassColor, frontCalliperColor, backCalliperColor, wheelColorFront, wheelColorRear;
    int BodyTextureIndex = 0;
    int VinilsTextureIndex = 0;  // 0 is none
    float frontWheelOffset = 0, frontWheelCamber = 0, rearWheelOffset = 0, rearWheelCamber = 0;
    int fullBody = 0, fBumper = 0, fFender = 0, rFender = 0, rBumper = 0, hood = 0, skirt = 0, spoiler = 0;
    int frontRimIndex = 0, backRimIndex = 0, frontTiresType = 0, backTiresType = 0;
    float frontRimSize = 0.82f, backRimSize = 0.82f, frontRimOffset = 0, backRimOffset = 0;

    bool operator==(const CarCustomizeData&) const = default;
    void Fields(engine::Archive& a);
};

// The lists may hold an index more than once.
struct CarCustomizeHaveData {
    std::vector<int> fullBody, fBumper, fFender, rFender, rBumper, hood, skirt, spoiler, vinils;
    std::vector<int> frontRims, rearRims, frontWheels, rearWheels;

    CarCustomizeHaveData() = default;
    // Owns what the look wears, and stock.
    explicit CarCustomizeHaveData(const CarCustomizeData& look);

    void Fields(engine::Archive& a);
};
