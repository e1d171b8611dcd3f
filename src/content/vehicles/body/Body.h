// The right half of a whole vehicle, but for its wheels and the parts that can be exchanged.
#pragma once

#include "content/vehicles/body/Cabin.h"
#include "content/vehicles/body/Panel.h"

namespace content {

class Body {
public:
    Body(const VehicleDescription& vehicle, Detail detail);

    const VehicleDescription& vehicle;
    const Hull hull;
    const Cabin cabin;
    // In full detail the bumpers are left out, and kept bare for their variants.
    kit::Shape fixed, frontBumperSkin, rearBumperSkin;
    // The painted surface as it stands, for parts that lie on it.
    kit::Shape skin;

    // In the left seat.
    engine::Vec3 DriversEye() const;
    engine::Vec3 SteeringHub() const;
    // The old-fashioned bar across nose or tail; empty when the vehicle has none.
    kit::Shape BumperBar(bool atFront) const;

private:
    void DrawDoors(Panel& panel) const;
    void OpenCockpit(Panel& panel) const;
    kit::Shape Furniture() const;
    kit::Shape Glasshouse() const;
    kit::Shape DoorMirror() const;
    kit::Shape Fittings() const;
    float CockpitFloorY() const;
};

}  // namespace content
