// What a piece of a vehicle is made of. A finished shape keeps that as its group, and the colour in its vertices.
#pragma once

#include "content/kit/Shape.h"
#include "engine/core/Enum.h"

namespace content {

enum class Finish {
    Paint,
    Glass,
    Chrome,
    Steel,
    Black,
    Shadow,
    Carbon,
    Grey,
    Cloth,
    White,
    Red,
    Amber,
    Blue,
    LowBeam,
    HighBeam,
    Tail,
    Reverse,
    Indicator,
    Running,
    Beacon,
};
ENUM_NAMES(Finish, Paint, Glass, Chrome, Steel, Black, Shadow, Carbon, Grey, Cloth, White, Red, Amber, Blue, LowBeam,
           HighBeam, Tail, Reverse, Indicator, Running, Beacon)

// The finishes that share a material.
enum class Surface { Paint, Glass, Metal, Trim, Lamp };

Surface SurfaceOf(Finish finish);
kit::Shape Finished(kit::Shape shape, Finish finish);
Finish FinishOf(const kit::Shape::Triangle& triangle);
kit::Shape Select(const kit::Shape& shape, Surface surface);
kit::Shape Select(const kit::Shape& shape, Finish finish);

}  // namespace content
