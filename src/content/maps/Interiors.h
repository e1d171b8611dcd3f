// What the workshop and the warehouse are both furnished with. All stand on the frame's origin.
#pragma once

#include "content/maps/MapParts.h"

namespace content {

inline constexpr float RackBay = 3, RackDepth = 1.3f;

// Shelves full of goods, along x.
void AddRack(kit::Scenery& scenery, int bays, int levels, engine::RandomStream& random);
// A strip light that hangs there, along z.
void AddStripLight(kit::Scenery& scenery, engine::Vec3 centre, float length);
// The inner face of a wall from left to right, ribbed above a painted plinth, with shade at its foot.
void AddInnerWall(kit::Scenery& scenery, engine::Vec3 left, engine::Vec3 right, float height, engine::Color sheet,
                  engine::Color plinth);
// A lattice girder along x, with its lower chord at that height.
kit::Shape Truss(float span, float height, engine::Color color);
// A painted frame round an area.
kit::Shape FloorFrame(engine::Rect area, engine::Color color);

}  // namespace content
