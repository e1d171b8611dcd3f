// The city's streets and districts. A grid of nine lines each way, the outermost of which are the ring road; it bends
// towards the west and climbs a hill in the north-west. The sea lies to the south and west.
#pragma once

#include "content/kit/road/RoadNetwork.h"
#include "content/maps/MapData.h"

namespace content::city {

enum class District : char {
    Downtown = 'D',
    Midtown = 'M',
    OldTown = 'O',
    Hills = 'H',
    Park = 'P',
    Industry = 'I',
    Docks = 'W',
    Beach = 'B',
    Arena = 'A',
    StadiumLot = 'S',
    MarketLot = 'K',
    HarbourLot = 'L',
    Depot = 'E',
    Destination = 'T',
};

inline constexpr float RingReach = 720;   // m from the middle to each side of the ring road
inline constexpr float DriftRadius = 19;  // m, of the circles on the lots
inline constexpr kit::RoadProfile SideStreet{1, 0, 3.2f}, Avenue{2, 0.6f, 0.4f}, Ring{2, 3, 2.2f};

const kit::RoadNetwork& Roads();
District DistrictAt(engine::Vec3 point);
// At the height of its pavements, on average.
engine::Vec3 CentreOf(const kit::RoadNetwork::Block& block);
// The open ground of a lot, the depot or the destination; null for other districts.
const MapPlace* LotOf(District district);

}  // namespace content::city
