// What the builders of all maps share.
#pragma once

#include "content/kit/road/MapPicture.h"
#include "content/maps/Maps.h"
#include "content/maps/Props.h"
#include "engine/render/Environment.h"

namespace content {

// Adds the sky and the sun, and a root of that name with the scenery in it.
engine::Light& AddMap(engine::Scene& scene, std::string name, const kit::Scenery& scenery,
                      const engine::Atmosphere& atmosphere);
// Golden hour, in air clear enough to show the hills.
engine::Atmosphere Outdoors();

// A closed path makes a loop.
MapRoute RouteAlong(std::string name, const kit::Path& path, float width);
MapPlace AreaOf(std::string name, engine::Rect area, float height = 0);

void DrawDriftTrack(kit::MapPicture& picture);
void DrawRacingTrack(kit::MapPicture& picture);
void DrawHangar(kit::MapPicture& picture);
void DrawCity(kit::MapPicture& picture);
void RegisterCityTemplates();

}  // namespace content
