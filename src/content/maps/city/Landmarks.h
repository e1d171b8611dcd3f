// The things to steer by. Each stands on the frame's origin.
#pragma once

#include "content/maps/Props.h"

namespace content::city {

void AddTelevisionTower(kit::Scenery& scenery);
void AddClockTower(kit::Scenery& scenery);
// Its axle lies along z.
void AddFerrisWheel(kit::Scenery& scenery);
void AddWaterTower(kit::Scenery& scenery);
void AddArena(kit::Scenery& scenery, float radius);
void AddRefinery(kit::Scenery& scenery);
// Spans a road that runs along z.
void AddFootbridge(kit::Scenery& scenery, float span, kit::Sign advert);
void AddLighthouse(kit::Scenery& scenery);
// Its boom reaches along -z.
void AddCrane(kit::Scenery& scenery, engine::Color color);
// Along x, with the origin on the waterline.
void AddShip(kit::Scenery& scenery, engine::RandomStream& random);

}  // namespace content::city
