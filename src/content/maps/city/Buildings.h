// The city's kinds of building. Each is a Plot::Builder.
#pragma once

#include "content/maps/city/Plot.h"

namespace content::city {

void Tower(Plot& plot, engine::Vec2 size);
void MidRise(Plot& plot, engine::Vec2 size);
void TownHouse(Plot& plot, engine::Vec2 size);
void Villa(Plot& plot, engine::Vec2 size);
void Hotel(Plot& plot, engine::Vec2 size);
void Warehouse(Plot& plot, engine::Vec2 size);
void ContainerStack(Plot& plot, engine::Vec2 size);
// A warehouse under that name.
void Shed(Plot& plot, engine::Vec2 size, engine::Color color, kit::Sign name);

}  // namespace content::city
