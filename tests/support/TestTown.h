// A small town with the game's real traffic and a stand-in for the player's car, for the tests of traffic.
#pragma once

#include "content/traffic/StreetPlan.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/traffic-system/Scripts/TrafficRoad.h"
#include "game/traffic-system/Scripts/TrafficVehicleAI.h"

namespace test {

// A body tagged "Player" that floats where it is put.
engine::Object& AddStandInCar(engine::Vec3 position);

// Puts a vehicle of that model from the pool on a road, at a standstill.
Dorvu::TrafficVehicleAI& PlaceVehicle(std::string_view model, Dorvu::TrafficRoad& road, float metres);
// Stands a compact, nearly still, in the lane that the player is about to drive down, that far ahead.
Dorvu::TrafficVehicleAI& StandInTheWay(Dorvu::TrafficManager& traffic, float ahead);

// Four by four junctions 170 m apart around the origin. The outer streets are a two-lane ring and the row and column
// with index 1 are two-lane avenues; every other junction has lights.
content::StreetPlan GridPlan();
// One street along z from 0 to its length, which turns vehicles back at both ends.
content::StreetPlan StraightPlan(float length, int lanes);

struct TestTown {
    engine::Ref<Dorvu::TrafficManager> traffic;
    engine::Ref<engine::Object> car;

    // Opens the scene, announces the car and runs until the pool is full. `tune` sees the manager before it wakes.
    explicit TestTown(const content::StreetPlan& plan, engine::Vec3 carPosition = {0, 30, 0},
                      const std::function<void(Dorvu::TrafficManager&)>& tune = {});

    // As the game does for each vehicle that the player gets into.
    void Announce(engine::Object& newCar);
    // Clears the streets and ends the top-ups, so that only Place puts vehicles on them.
    void Empty();
    Dorvu::TrafficVehicleAI& Place(std::string_view model, std::string_view road, float metres);
    static Dorvu::TrafficRoad& Road(std::string_view name);
};

}  // namespace test
