// What the events' builders share.
#pragma once

#include "content/events/EventPlan.h"
#include "content/kit/Shape.h"
#include "engine/render/MeshRenderer.h"

class GiftManager;
class MiniMapObj;
class Task;

namespace content {

engine::Object& AddAt(engine::Object& parent, std::string name, const engine::Pose& pose);
MiniMapObj& AddMapIcon(engine::Object& object, std::string_view sprite, float size);

// Light that lies on the ground or stands in the air; the vertices' alpha fades it.
engine::MeshRenderer& AddGlow(engine::Object& parent, std::string name, const kit::Shape& shape);
// A band on the ground, and a wall of light that fades upwards from a line.
kit::Shape GroundRing(float radius, float width, engine::Color color);
kit::Shape LightFence(const kit::Path& foot, float height, engine::Color color);
kit::Path CirclePath(float radius);
kit::Path RectanglePath(engine::Vec2 size);

// Arrows on the road that show the way.
void AddChevrons(engine::Object& course, const MapRoute& route, engine::Color color);

// A pallet of cargo of that type, as the forklift carries it in the cargo events.
void BuildCargo(engine::Object& root, int type);
// The template of the arrows that guide the cargo events.
void BuildGuidanceArrow(engine::Object& root);

// Gives a task its plan's rules, an empty course, its spawn pose and its marker.
void ApplyPlan(Task& task, const EventPlan& plan, const MapData& map, const engine::Pose& spawn);

// Each puts one event on `root`.
void BuildDrivingEvent(engine::Object& root, const EventPlan& plan, const MapData& map);
void BuildDeliveryEvent(engine::Object& root, const EventPlan& plan, const MapData& map);
// Also puts the forklift under the game manager.
Task& BuildHangarEvent(engine::Object& root, engine::Object& gameManager, engine::Object& exitButton);

void SetUpGifts(GiftManager& manager, const MapData& map);

}  // namespace content
