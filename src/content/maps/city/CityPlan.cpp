/*
 * Makes the street network from a small table of lines and derives from it all that the map data
 * holds: routes, lots, starting places, gifts and the spawn. A junction is named by the two lines
 * that cross there, and a map turns that name into the network's own index, which streets and
 * routes then use. Grid, lots and map data are each built on first use and never change
 * afterwards. The map data needs the other two, so neither of them may ask for CityData() while
 * being built.
 */
#include "content/maps/city/CityPlan.h"

#include <algorithm>
#include <array>

#include "content/maps/MapParts.h"

using namespace engine;
using namespace kit;

namespace content::city {
namespace {

constexpr int Last = 8;
// In m from the middle, for both directions alike. Even indices are avenues, odd ones side
// streets, and the two ends are the ring road. They must ascend, as DistrictAt searches them.
constexpr std::array<float, Last + 1> Lines{-RingReach, -530, -350, -180, -20, 130, 290, 490, RingReach};
constexpr float RingCornerRadius = 150;
constexpr std::size_t GiftCount = 39;

// Both tables have north at the top.
constexpr std::array<std::string_view, Last> Districts{
    "HHHHHHTT",  //
    "HHHHMMMH",  //
    "HHPPDDMK",  //
    "HHPPDDMK",  //
    "OOOMDDMI",  //
    "OOOMMMII",  //
    "OOSAMEII",  //
    "BBWWLLWW",
};
// Of the junctions in the north-west, in m; all others lie at 0.
constexpr float Heights[4][5]{
    {0, 0, 9, 0, 2},
    {6, 17, 15, 9, 3},
    {3, 12, 7, 3, 0},
    {0, 5, 2, 0, 0},
};

// Where two lines cross, counted from the south-west.
struct Node {
    // Indices into Lines, not metres.
    int x, z;

    // Gives the order that std::map needs for its keys, and the equality that IsJunction uses.
    auto operator<=>(const Node&) const = default;
    Vec3 OnGrid() const { return {Lines[x], 0, Lines[z]}; }
    float Height() const { return x < 5 && z >= 5 ? Heights[Last - z][x] : 0; }
};

bool IsRing(int line) {
    return line == 0 || line == Last;
}

// The odd lines are side streets. They stop short of the park and, but for two, of the ring road.
bool IsJunction(Node node) {
    // On the north and south sides only avenues meet the ring. Its corners are no junctions, since
    // the road rounds them in a curve.
    if (IsRing(node.z)) return node.x % 2 == 0 && !IsRing(node.x);
    if (IsRing(node.x)) return node.z != 3 && node.z != 5;
    // The middle of the park. Without it no street enters, and four cells of the table become one
    // block.
    return node != Node{3, 5};
}

Vec3 Bent(Vec3 point) {
    // The bend is full 190 m inside the ring and fades to nothing on it, so the ring stays
    // straight; it also fades out eastwards from x = -300 to -30. At (-300, 530) both factors are
    // 1, and the point moves by about 8.7 m in x and 9.1 m in z. Junctions and street lines must
    // both pass through here, or they would not meet.
    const float fromRing = RingReach - std::max(std::abs(point.x), std::abs(point.z));
    const float strength = SmoothStep(0, 1, InverseLerp(-30, -300, point.x)) * SmoothStep(0, 1, fromRing / 190);
    return point + Vec3{20 * std::sin(point.z / 85 + 0.5f), 0, 16 * std::sin(point.x / 80)} * strength;
}

struct Grid {
    RoadNetwork roads;
    std::map<Node, int> junctions;

    void Join(Node from, Node to, int line) {
        // Cut into short pieces first, because bending the two ends alone would leave the street
        // straight.
        Path path = Resampled({from.OnGrid(), to.OnGrid()}, 5);
        for (Vec3& point : path) point = Bent(point);
        roads.AddStreet(junctions.at(from), junctions.at(to),
                        IsRing(line) ? Ring
                        : line % 2   ? SideStreet
                                     : Avenue,
                        path);
    }

    // To the next junction that way; only the ring road runs on past a line that it does not meet.
    void JoinOnward(Node from, Node step) {
        const int line = step.x ? from.z : from.x;
        Node to{from.x + step.x, from.z + step.z};
        // From {2, 0} eastwards there is no {3, 0}, so the ring runs on to {4, 0}. Inside the city
        // a missing junction ends the street instead, which keeps the park whole.
        if (IsRing(line) && !junctions.contains(to)) to = {to.x + step.x, to.z + step.z};
        if (junctions.contains(to)) Join(from, to, line);
    }

    void JoinRoundCorner(Node from, Node corner, Node to) {
        // The centre lies one radius back along the way in and one forward along the way out. For
        // the south-west corner, in is west and out is north, so it is (-570, -570), and the arc
        // goes from yaw 180 to 270. Yaw grows clockwise, so the three nodes must be given
        // clockwise too.
        const Vec3 in = (corner.OnGrid() - from.OnGrid()).Normalized(),
                   out = (to.OnGrid() - corner.OnGrid()).Normalized();
        Path path{from.OnGrid()};
        const float yaw = YawOf(-out);
        Append(path, Arc(corner.OnGrid() + (out - in) * RingCornerRadius, RingCornerRadius, yaw, yaw + 90, 45));
        path.push_back(to.OnGrid());
        roads.AddStreet(junctions.at(from), junctions.at(to), Ring, path);
    }

    Grid() {
        for (int i = 0; i < (Last + 1) * (Last + 1); ++i) {
            const Node node{i % (Last + 1), i / (Last + 1)};
            if (IsJunction(node)) junctions[node] = roads.AddJunction(Bent(node.OnGrid()).WithY(node.Height()));
        }
        // All junctions must exist before streets look them up. Going only east and north lays
        // each street once.
        for (const auto& junction : junctions) {
            for (const Node step : {Node{1, 0}, Node{0, 1}}) JoinOnward(junction.first, step);
        }
        JoinRoundCorner({2, 0}, {0, 0}, {0, 1});
        JoinRoundCorner({0, 7}, {0, 8}, {2, 8});
        JoinRoundCorner({6, 8}, {8, 8}, {8, 7});
        JoinRoundCorner({8, 1}, {8, 0}, {6, 0});
        roads.Finish();
    }
};

const Grid& TheGrid() {
    static const Grid grid;
    return grid;
}

// Each word is a junction's two lines: "43" is the fourth from the west and the third from the south.
Path Through(std::string_view words) {
    std::vector<int> junctions;
    // Two digits and a blank make three characters a word. A junction that does not exist, such as
    // "35", makes at() throw.
    for (std::size_t i = 0; i < words.size(); i += 3)
        junctions.push_back(TheGrid().junctions.at({words[i] - '0', words[i + 1] - '0'}));
    return Roads().Route(junctions);
}

const std::map<District, MapPlace>& Lots() {
    constexpr float Level = RoadNetwork::KerbHeight;
    static const std::map<District, MapPlace> lots{
        {District::StadiumLot, AreaOf("StadiumLot", {{-312, -478}, {-222, -382}}, Level)},
        {District::MarketLot, AreaOf("MarketLot", {{510, 70}, {620, 200}}, Level)},
        {District::HarbourLot, AreaOf("HarbourLot", {{60, -680}, {210, -560}}, Level)},
        {District::Depot, AreaOf("Depot", {{175, -490}, {272, -390}}, Level)},
        {District::Destination, AreaOf("Destination", {{310, 540}, {430, 650}}, Level)},
    };
    return lots;
}

// Out of the depot, up the avenue and into the destination.
Path Delivery() {
    constexpr float Turn = 20;
    const Vec3 from = LotOf(District::Depot)->pose.position, to = LotOf(District::Destination)->pose.position;
    const Vec3 out{Lines[6], 0, from.z}, in{Lines[6], 0, to.z};
    Path path{from};
    Append(path, kit::Curve(out + Vec3{-Turn, from.y, 0}, out, out + Vec3{0, 0, Turn}, 8));
    Append(path, kit::Curve(in - Vec3{0, 0, Turn}, in, in + Vec3{Turn, to.y, 0}, 8));
    path.push_back(to);
    return path;
}

void AddStreetRoutes(MapData& map) {
    constexpr std::array<std::pair<const char*, std::string_view>, 9> Routes{{
        {"Tour", "43 44 45 46 36 37 27 17 16 15 14 13 12 11 21 31 41 40 60 61 62 63 53 43 44"},
        {"Ring", "60 40 20 01 02 04 06 07 28 48 68 87 86 84 82 81 60 40"},
        {"Downtown", "44 45 46 56 55 65 64 63 53 54 44 45"},
        {"Park", "34 24 25 26 36 46 45 44 34 24"},
        {"OldTown", "22 12 13 14 24 23 33 32 22 12"},
        {"Hills", "26 16 17 27 37 36 26 16"},
        {"Harbour", "21 20 40 60 61 71 72 62"},
        {"Crosstown", "84 74 64 54 44 34 24 14 04"},
        {"HillClimb", "33 34 24 14 15 25 26 16 17 27"},
    }};
    for (const auto& [name, words] : Routes) {
        const Path path = Through(words);
        const Pose start = Along(path, 0);
        const float half = (std::string_view(name) == "Ring" ? Ring : Avenue).HalfWidth();
        map.routes.push_back(RouteAlong(name, path, 2 * half));
        // On the pavement, out of the way of those who only pass, and close to the beginning, where a street that
        // climbs is still at about that height.
        const Vec3 beside{half + 1.3f, RoadNetwork::KerbHeight, -12};
        // Districts.cpp finds these places by the ending "Start" and keeps street furniture and
        // parked cars away from them.
        map.places.push_back({name + std::string("Start"), {start.position + start.rotation * beside, start.rotation}});
    }
    map.routes.push_back(RouteAlong("Delivery", Delivery(), 2 * Avenue.HalfWidth()));
}

void AddGifts(MapData& map) {
    std::vector<Vec3> gifts;
    for (const auto& lot : Lots()) gifts.push_back(lot.second.pose.position + Vec3{DriftRadius, 0, 0});
    // Each of the others takes the street corner that is furthest from all so far.
    std::vector<Vec3> corners;
    for (const RoadNetwork::Block& block : Roads().Blocks()) {
        for (const RoadNetwork::Frontage& frontage : block.frontages) corners.push_back(frontage.corner);
    }
    // The distance to the nearest gift. It reads the growing list, so a corner that has been taken
    // scores 0 and is not chosen again while others have room.
    const auto roomAt = [&](Vec3 corner) {
        float room = Infinity;
        for (const Vec3 gift : gifts) room = std::min(room, Distance(gift, corner));
        return room;
    };
    while (gifts.size() < GiftCount) gifts.push_back(std::ranges::max(corners, {}, roomAt));
    for (const Vec3 gift : gifts) map.places.push_back({"Gift", {gift}});
}

}  // namespace

const RoadNetwork& Roads() {
    return TheGrid().roads;
}

District DistrictAt(Vec3 point) {
    // Searching only the inner lines sends points beyond the ring to the outermost cells. For
    // (200, 0) the next lines are 290 and 130, giving cells 5 and 4, thus row 3 and 'D'. The lines
    // are taken as straight, so near a bent street the answer may be that of the neighbour.
    const auto cell = [](float at) {
        return std::upper_bound(Lines.begin() + 1, Lines.end() - 1, at) - Lines.begin() - 1;
    };
    return static_cast<District>(Districts[Last - 1 - cell(point.z)][cell(point.x)]);
}

Vec3 CentreOf(const RoadNetwork::Block& block) {
    // The middle of the bounding box, so that the many points of a curved side do not pull it
    // their way.
    Bounds bounds;
    for (const Vec3 point : block.outline) bounds.Include(point);
    return bounds.Center() + Vec3::Up * RoadNetwork::KerbHeight;
}

const MapPlace* LotOf(District district) {
    const auto lot = Lots().find(district);
    return lot == Lots().end() ? nullptr : &lot->second;
}

}  // namespace content::city

const content::MapData& content::CityData() {
    using namespace city;
    static const MapData data = [] {
        MapData map{.minimap = "minimaps/city", .bounds = {{-830, -830}, {830, 830}}};
        AddStreetRoutes(map);
        for (const auto& [district, lot] : Lots()) {
            map.places.push_back(lot);
            // The three lots to drift on get a figure of eight; the depot and the destination do
            // not have this ending.
            if (lot.name.ends_with("Lot"))
                map.routes.push_back(RouteAlong(lot.name, FigureOfEight(lot.pose, DriftRadius), 14));
        }
        AddGifts(map);
        // Needs the routes to be in already. The pose is then moved to the right, from the middle
        // of the road to the middle of the outermost lane.
        map.spawn = map.Route("Tour").PoseAt(34);
        map.spawn.position += map.spawn.rotation * Vec3::Right * (Avenue.LanesEnd() - RoadProfile::LaneWidth / 2);
        return map;
    }();
    return data;
}
