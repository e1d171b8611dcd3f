// The places of the game. Each Add function puts one into a scene, with its sky and its sun, and gives the sun.
// Cameras outdoors should see 1000 m far. Ground is on layer 9; whatever stands on it is on layer 10.
#pragma once

#include "content/maps/MapData.h"
#include "engine/render/Light.h"
#include "engine/storage/Scenes.h"

namespace content {

// The templates of the city's chunk and sectors, and the minimap pictures.
void RegisterMaps();

// Routes: "Lap" and "Reverse", loops that begin on the start line; "Pad", a figure of eight.
// Places: "Pad" (area); "Paddock" (three spots beside the start, for event markers).
const MapData& DriftTrackData();
engine::Light& AddDriftTrack(engine::Scene& scene);

// Routes: "Lap" and "Reverse", loops that begin on the start line.
// Places: "Paddock" (three spots in the pit lane, for event markers).
const MapData& RacingTrackData();
engine::Light& AddRacingTrack(engine::Scene& scene);

// Loops: "Tour" (through every district, from the spawn), "Ring", "Downtown", "Park", "OldTown", "Hills"; figures of
// eight on the lots: "StadiumLot", "MarketLot", "HarbourLot". Open: "Harbour", "Crosstown", "HillClimb", and
// "Delivery" (from "Depot" to "Destination").
// Areas: "StadiumLot", "MarketLot", "HarbourLot", "Depot", "Destination" (each at least 80 m square).
// Spots: "Gift" (39), and for each street route "<route>Start", on the pavement before its beginning.
const MapData& CityData();
// Adds what is always there. The streets come with the chunk, which a MapSpawn loads, and its sectors need a
// WorldBuilder.
engine::Light& AddCity(engine::Scene& scene);
inline constexpr std::string_view CityChunk = "maps/city";

// Areas: "Hall", "Yard", "LoadingBay" (a trailer's origin, its nose to the door; below it a well of the trailer's size
// brings its deck level with the floor).
// Spots: "Forklift" (the spawn), "Door", and "Sector1" to "Sector3" (14 floor bays each before the racks, facing the
// aisle). Route: "Lap", round the hall and the yard.
const MapData& HangarData();
engine::Light& AddHangar(engine::Scene& scene);

// Spots: "CarStand" (the spawn: the origin, facing +z, with 9 m free all round and 6 m above), "Case" (in the
// warehouse corner, 8 m by 5 m free, facing its camera), and the cameras "CarCamera" and "WarehouseCamera".
const MapData& ShowroomData();
engine::Light& AddShowroom(engine::Scene& scene);

}  // namespace content
