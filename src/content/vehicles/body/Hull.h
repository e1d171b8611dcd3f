// The right half of a vehicle's body below the windows, and the measurements that other parts take from it.
#pragma once

#include "content/kit/Cutting.h"
#include "content/vehicles/VehicleDescription.h"

namespace content {

// The player's car, and traffic at three distances.
enum class Detail { Full, Near, Middle, Far };

// A point of a half outline in plan, with its share of the way from the centre line to the side.
struct PlanPoint {
    float x = 0, z = 0, share = 1;
};

// Rows that cover a half outline, which runs from the tail's middle to the nose's and has `endSegments` across each
// end.
std::vector<std::vector<PlanPoint>> CoverPlan(const std::vector<PlanPoint>& outline, int endSegments);
// Rounds the shading of a right half so that it will meet its mirror image without a seam.
kit::Shape SmoothHalf(kit::Shape half, float creaseDegrees);
kit::Shape RightHalf(const kit::Shape& shape);

class Hull {
public:
    Hull(const VehicleDescription& vehicle, Detail detail);

    const VehicleDescription& vehicle;
    const Detail detail;

    // Uncut, and open underneath.
    const kit::Shape& Skin() const { return skin; }
    kit::Shape Underside() const;

    float HalfWidth(float z) const { return form.halfWidth.Evaluate(z); }
    float DeckHalfWidth(float z) const { return HalfWidth(z) - form.flank.back(); }
    float FloorY(float z) const { return form.floor.Evaluate(z); }
    float DeckY(float x, float z) const { return TopY(x / DeckHalfWidth(z), z); }
    float FlankX(float y, float z) const;
    float NoseZ(float x, float y) const;
    float TailZ(float x, float y) const;
    // The part of a ring between two values of z, from tail to nose. It overshoots the centre line by a step.
    kit::Path Ring(int ring, float fromZ, float toZ) const;

    // For patterns and vinyls: u runs from tail to nose; v is 1 on the centre line, about 0.55 at the shoulder and 0 at
    // the sill.
    engine::Vec2 PaintUv(engine::Vec3 point) const;

private:
    float TopY(float share, float z) const;
    engine::Vec3 Place(PlanPoint point, int ring) const;
    kit::Path WholeRing(int ring) const;
    void DrawPlan();
    void Stretch();

    const HullDescription& form;
    std::vector<PlanPoint> plan;  // x as a share of the half width
    int endSegments = 0;
    kit::Shape skin;
};

}  // namespace content
