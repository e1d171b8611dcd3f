// The enumerations that all of traffic shares.
#pragma once

#include "engine/core/Enum.h"

namespace Dorvu {

// Flags.
enum class VehicleCategory {
    People = 1 << 0,
    Bicycles = 1 << 1,
    Motorcycle = 1 << 2,
    Car = 1 << 3,
    Bus = 1 << 4,
    Truck = 1 << 5,
    SemiTruck = 1 << 6,
    MultiTrailerTruck = 1 << 7,
    Train = 1 << 8,
    Tram = 1 << 9,
    Agricultural = 1 << 10,
    Construction = 1 << 11,
    Industrial = 1 << 12,
    Boats = 1 << 13,
    Ships = 1 << 14,
    Parachute = 1 << 15,
    Balloons = 1 << 16,
    Planes = 1 << 17,
    Police = 1 << 18,
    Ambulance = 1 << 19,
    FireTruck = 1 << 20,
};
ENUM_NAMES(VehicleCategory, People, Bicycles, Motorcycle, Car, Bus, Truck, SemiTruck, MultiTrailerTruck, Train, Tram,
           Agricultural, Construction, Industrial, Boats, Ships, Parachute, Balloons, Planes, Police, Ambulance,
           FireTruck)

constexpr VehicleCategory operator|(VehicleCategory a, VehicleCategory b) {
    return static_cast<VehicleCategory>(static_cast<int>(a) | static_cast<int>(b));
}
// Whether every flag of the category is in the set, which holds for a category without any.
constexpr bool LiesWithin(VehicleCategory category, VehicleCategory set) {
    return (category | set) == set;
}

enum class Direction { Straight, Left, Right };
enum class RightOfWay { Lower = -1, Default, Same, Higher };
enum class SensorTypes { LodSensor, FrontSensor, AudioSensor = 3, TrafficSensor, SideSensor, CrashSensor, AlertSensor };
// Which entries of a category a parked vehicle may be; Truck stands for anything that is not a trailer.
enum class ParkedVehicleType { Random, Truck, Trailer };

}  // namespace Dorvu
