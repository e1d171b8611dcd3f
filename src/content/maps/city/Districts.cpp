#include "content/maps/city/Districts.h"

#include <algorithm>

#include "content/kit/Shapes.h"
#include "content/maps/Maps.h"
#include "content/maps/city/Buildings.h"
#include "content/maps/city/Landmarks.h"
#include "content/traffic/Cargo.h"
#include "content/traffic/RoadEvents.h"
#include "content/traffic/StreetProps.h"

using namespace engine;
using namespace kit;

namespace content::city {
namespace {

using namespace palette;
using Frontage = Plot::Frontage;

constexpr Color Cobbles = Color::Hex(0xD2B494), Granite = Color::Hex(0xB4B4B8), Apron = Color::Hex(0xA8A49E);

float YawOf(const Pose& pose) {
    return kit::YawOf(pose.rotation * Vec3::Forward);
}

Pose Turned(const Pose& pose, float yaw) {
    return Standing(pose.position, YawOf(pose) + yaw);
}

// Events start and vehicles appear at these.
bool IsKeptClear(Vec3 point) {
    constexpr float Clearance = 22;
    return DistanceTo(CityData().Route("Delivery").points, point) < Avenue.HalfWidth() - 1 ||
           std::ranges::any_of(CityData().places, [&](const MapPlace& place) {
               return place.name.ends_with("Start") && Distance(place.pose.position, point) < Clearance;
           });
}

// Lamps and trees by turns, with now and then a bench or a bus stop.
void Furnish(Plot& plot, const Prop& lamp, std::initializer_list<Tree> trees) {
    plot.AlongKerbs(17, 1.1f, [&](const Frontage& frontage, const Pose& pose, int index) {
        if (IsKeptClear(pose.position)) return;
        if (index % 2 == 0)
            return plot.detail.Place(frontage.profile == SideStreet ? lamp : props::StreetLamp(), pose.position,
                                     YawOf(pose));
        const Vec3 behind = pose.position + pose.rotation * Vec3{1.2f, 0, 5};
        if (index == 3 && frontage.profile == Avenue && plot.random.Chance(0.5f))
            return plot.detail.Place(props::BusStop(), behind, YawOf(pose));
        if (trees.size() == 0) return;
        Plant(plot.detail, trees.begin()[plot.random.Range(0, static_cast<int>(trees.size()))], pose.position,
              plot.random, 0.9f);
        if (plot.random.Chance(0.3f)) plot.detail.Place(props::Bench(), behind, YawOf(pose));
    });
}

// Most parked cars are scenery; one in each block is a real vehicle, and one gap may hold a road event.
void Park(Plot& plot, float chance) {
    int parked = 0;
    plot.AlongKerbs(24, -1.2f, [&](const Frontage& frontage, const Pose& pose, int) {
        if (frontage.profile != SideStreet || !plot.random.Chance(chance) || IsKeptClear(pose.position)) return;
        if (++parked == 2)
            return plot.livingProps.push_back([pose](Object& sector) { AddParkedVehicle(sector, pose); });
        if (parked == 4) return plot.livingProps.push_back([pose](Object& sector) { AddRoadEventSpot(sector, pose); });
        plot.detail.PlaceAt(props::ParkedCar(plot.random), pose);
    });
}

void AddLandmark(Plot& plot, Vec3 at, Vec2 size, const std::function<void(Scenery&)>& add, float yaw = 0) {
    const Pose pose = Standing(plot.Grounded(at), yaw);
    plot.Reserve(pose, size);
    const Plot::Site site(plot, pose);
    add(plot.tall);
}

bool Holds(const Plot& plot, Vec3 point) {
    return Encloses(plot.block.outline, point);
}

// An open square on a corner, with a landmark in it.
void AddSquare(Plot& plot, Vec3 at, float size, void (*landmark)(Scenery&), Tree tree) {
    if (!Holds(plot, at)) return;
    AddLandmark(plot, at, {size, size}, landmark);
    for (const Vec3 spot : Arc(at, size * 0.3f, 30, 330, 5)) {
        Plant(plot.detail, tree, plot.Grounded(spot), plot.random);
        plot.detail.Place(props::Parasol(), plot.Grounded(at + Quat::Euler(0, 30, 0) * (spot - at)));
    }
}

void Downtown(Plot& plot) {
    plot.Lay(Surface::Paving, Granite, Granite);
    AddSquare(plot, {22, 0, 172}, 62, AddTelevisionTower, Tree::Blossom);
    plot.LineStreets({.width = {28, 40}, .depth = {26, 36}, .gap = 0}, Tower);
    Furnish(plot, props::StreetLamp(), {Tree::Lime});
    Park(plot, 0.5f);
}

void Midtown(Plot& plot) {
    plot.Lay(Surface::Paving, Stone);
    plot.LineStreets({.width = {17, 30}, .depth = {15, 20}}, MidRise);
    Furnish(plot, props::StreetLamp(), {Tree::Green, Tree::Autumn});
    Park(plot, 0.5f);
}

void OldTown(Plot& plot) {
    plot.Lay(Surface::Paving, Cobbles, Cobbles);
    AddSquare(plot, {-400, 0, -200}, 56, AddClockTower, Tree::Lime);
    plot.LineStreets({.width = {13, 22}, .depth = {11, 14}}, TownHouse);
    Furnish(plot, props::Lantern(), {Tree::Blossom, Tree::Lime});
    Park(plot, 0.4f);
}

void Hills(Plot& plot) {
    constexpr Vec3 Summit{-450, 0, 420};
    plot.Lay(Surface::Grass, Lawn);
    if (Holds(plot, Summit)) AddLandmark(plot, Summit, {16, 16}, AddWaterTower);
    plot.LineStreets({.width = {11, 16}, .depth = {8.5f, 11}, .gap = 13, .setback = 6}, Villa);
    plot.Scatter(RoundToInt(LengthOf(plot.block.outline) / 20), 4, [&](Vec3 at) {
        Plant(plot.detail, plot.random.Chance(0.5f) ? Tree::Pine : Tree::Green, at, plot.random, 1.35f);
    });
    Furnish(plot, props::Lantern(), {Tree::Autumn, Tree::Green, Tree::Blossom});
    Park(plot, 0.25f);
}

void Gardens(Plot& plot) {
    constexpr float PondRadius = 34;
    plot.Lay(Surface::Grass, Lawn, Cobbles);
    AddLandmark(plot, {-75, 0, 50}, {64, 24}, AddFerrisWheel, 40);
    const Vec3 middle = plot.centre + Vec3::Up * 0.04f;
    const Path shore = Arc(middle, PondRadius, 0, 360, 24);
    plot.Reserve({middle}, Vec2{1, 1} * (2 * PondRadius + 30));
    plot.body.AddTiled(Surface::Water, Fan(Offset(shore, 0, 0.25f), middle + Vec3::Up * 0.25f).Tint(Sea));
    plot.body.AddGround(Surface::Paving, Ribbon(shore, -14, 0).Tint(Cobbles));
    plot.body.Add(Surface::Plain, Sweep({{0.4f, 0}, {0.4f, 0.7f}, {-0.4f, 0.7f}, {-0.4f, 0}}, shore).Tint(Chalk));
    plot.body.AddWall(shore, -0.4f, 0.4f, 2);
    for (const Pose& pose : Spread(Offset(shore, -15), 24)) {
        Plant(plot.detail, Tree::Blossom, pose.position, plot.random, 1.2f);
        plot.detail.Place(props::Bench(), pose.position + pose.rotation * Vec3{2, 0, 5}, YawOf(pose) + 180);
    }
    plot.Scatter(130, 5, [&](Vec3 at) {
        Plant(plot.detail, static_cast<Tree>(plot.random.Range(0, 5)), at, plot.random, 1.5f);
    });
    Furnish(plot, props::Lantern(), {Tree::Blossom});
    plot.livingProps.push_back([middle](Object& sector) { AddFireworks(sector, {middle}, Yellow); });
}

void Industry(Plot& plot) {
    plot.Lay(Surface::Concrete, Apron, Apron);
    if (plot.random.Chance(0.6f)) AddLandmark(plot, plot.centre, {56, 44}, AddRefinery);
    plot.LineStreets({.width = {34, 56}, .depth = {22, 30}, .gap = 13, .setback = 6}, Warehouse);
    plot.LineStreets({.width = {12.2f, 12.2f}, .depth = {2.5f, 5.5f}, .gap = 20, .setback = 1}, ContainerStack);
    plot.Scatter(3, 6,
                 [&](Vec3 at) { plot.livingProps.push_back([at](Object& sector) { AddCargoSlot(sector, {at}); }); });
    Furnish(plot, props::StreetLamp(), {});
    Park(plot, 0.25f);
}

void Docks(Plot& plot) {
    plot.Lay(Surface::Concrete, Apron, Apron);
    for (const float side : {-1.0f, 1.0f}) {
        const Pose front = Standing(plot.centre + Vec3{side * 55, 0, 0}, 90 + side * 90);
        if (!plot.Claim(front, {70, 60})) continue;
        const Plot::Site site(plot, front);
        Shed(plot, {70, 28}, side > 0 ? Red.Shaded(0.85f) : Blue, Sign::Harbour);
    }
    plot.LineStreets({.width = {12.2f, 12.2f}, .depth = {3, 6}, .gap = 7, .setback = 3}, ContainerStack);
    Furnish(plot, props::StreetLamp(), {});
}

void Beach(Plot& plot) {
    plot.Lay(Surface::Grass, Lawn, Sand);
    plot.LineStreets({.width = {30, 42}, .depth = {15, 19}, .gap = 14, .setback = 1}, Hotel);
    plot.Scatter(30, 3, [&](Vec3 at) { Plant(plot.detail, Tree::Palm, at, plot.random, 1.2f); });
    Furnish(plot, props::Lantern(), {Tree::Palm});
}

void Arena(Plot& plot) {
    constexpr float Radius = 54;
    plot.Lay(Surface::Paving, Granite, Granite);
    AddLandmark(plot, plot.centre, {1.7f * Radius, 1.7f * Radius}, [](Scenery& scenery) { AddArena(scenery, Radius); });
    Furnish(plot, props::StreetLamp(), {Tree::Palm});
    plot.livingProps.push_back([at = plot.centre](Object& sector) { AddFireworks(sector, {at}, Orange); });
}

// Parking bays down both sides, worn by those who come to drift.
void PaintLot(Plot& plot, const MapPlace& lot, bool drifted) {
    constexpr float Bay = 3;
    const Vec2 half = lot.size / 2;
    const Scenery::Frame frame(plot.detail, lot.pose);
    const int bays = FloorToInt(lot.size.y / Bay);
    Shape lines = Patch({{half.x - 5.5f, -half.y}, {half.x, 0.14f - half.y}}).Repeat({0, 0, Bay}, bays + 1);
    plot.detail.Add(Surface::Marking, lines.Mirror().Tint(drifted ? Chalk : Yellow));
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 pivot{side * 19, 0, 0};
        if (!drifted) continue;
        plot.detail.Add(Surface::Marking, Line(Arc(pivot, 4, 0, 360, 20), 0, 1.2f).Tint(Orange));
        for (int i = 0; i < 5; ++i) {
            const float from = plot.random.Range(0.0f, 360.0f);
            plot.detail.Add(Surface::Stain, TyreMarks(Arc(pivot, plot.random.Range(9.0f, 22.0f), from, from + 240, 24),
                                                      1.5f, plot.random));
        }
    }
}

// The lot, and a building of that name beside it, `yaw` from its middle.
void Lot(Plot& plot, District district, kit::Sign name, float yaw, Color color) {
    const MapPlace& lot = *LotOf(district);
    const bool drifted = lot.name.ends_with("Lot");
    plot.Lay(Surface::Asphalt, Color::White, Apron);
    plot.Reserve(lot.pose, lot.size + Vec2{4, 4});
    PaintLot(plot, lot, drifted);

    const Quat towards = Quat::Euler(0, yaw, 0);
    const Vec3 extent = Abs(towards * OnGround(lot.size));
    const Pose front{lot.pose.position + towards * Vec3{0, 0, extent.z / 2 + 3}, towards};
    const Vec2 size{extent.x * 0.8f, 26};
    if (plot.Claim({front.position + towards * Vec3{0, 0, size.y / 2}, towards}, size)) {
        const Plot::Site site(plot, front);
        Shed(plot, size, color, name);
        plot.livingProps.push_back([front, size](Object& sector) {
            const auto onWall = [&](float x, float y) {
                return Turned({front.position + front.rotation * Vec3{x, y, -0.25f}, front.rotation}, 180);
            };
            AddGraffiti(sector, onWall(size.x / 2 - 4, 5), Color::Hex(0xFF4FA0));
            AddSweepingLamp(sector, onWall(6 - size.x / 2, 5));
        });
    }
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
        const Vec3 at = lot.pose.position + OnGround(Scale(corner, lot.size / 2 + Vec2{1, 1}));
        plot.detail.Place(props::Floodlight(), at, corner.x > 0 ? 0 : 180);
        const Pose beside = Standing(at + Vec3{-corner.x * 12, 0, corner.y * 4}, 90);
        if (drifted)
            plot.detail.PlaceAt(props::ParkedCar(plot.random), beside);
        else
            plot.livingProps.push_back([beside](Object& sector) { AddCargoSlot(sector, beside); });
    }
    plot.AlongKerbs(55, 1.1f, [&](const Frontage&, const Pose& pose, int) {
        if (!IsKeptClear(pose.position) && DistanceTo(CityData().Route("Delivery").points, pose.position) > 9)
            plot.livingProps.push_back([pose](Object& sector) { AddStreetLight(sector, Turned(pose, -90), true); });
    });
    plot.livingProps.push_back([at = plot.block.frontages[0].corner, drifted, color](Object& sector) {
        if (drifted) AddSpinningSign(sector, {at + Vec3{2, 0, 2}}, color);
    });
}

// Builds along those streets that lie further than that from the lot.
void BuildAwayFromLot(Plot& plot, District district, const Plot::Row& row, const Plot::Builder& build) {
    constexpr float Approach = 70;
    plot.Reserve(LotOf(district)->pose, LotOf(district)->size + Vec2{Approach, Approach});
    plot.LineStreets(row, build);
}

}  // namespace

void Develop(Plot& plot) {
    switch (const District district = DistrictAt(plot.centre)) {
        case District::Downtown: return Downtown(plot);
        case District::Midtown: return Midtown(plot);
        case District::OldTown: return OldTown(plot);
        case District::Hills: return Hills(plot);
        case District::Park: return Gardens(plot);
        case District::Industry: return Industry(plot);
        case District::Docks: return Docks(plot);
        case District::Beach: return Beach(plot);
        case District::Arena: return Arena(plot);
        case District::StadiumLot: return Lot(plot, district, Sign::Stadium, 0, Orange);
        case District::Depot: return Lot(plot, district, Sign::Depot, -90, Blue);
        case District::MarketLot:
            Lot(plot, district, Sign::Market, 90, Chalk);
            return BuildAwayFromLot(plot, district, {.width = {22, 34}, .depth = {15, 20}, .gap = 8}, MidRise);
        case District::HarbourLot:
            Lot(plot, district, Sign::Harbour, 90, Blue);
            return BuildAwayFromLot(plot, district, {.width = {12.2f, 12.2f}, .depth = {3, 6}, .gap = 9, .setback = 1},
                                    ContainerStack);
        case District::Destination:
            Lot(plot, district, Sign::Depot, 90, Red);
            plot.livingProps.push_back([at = plot.centre](Object& sector) { AddLandmarkBeam(sector, {at}, Orange); });
            return BuildAwayFromLot(plot, district, {.width = {34, 56}, .depth = {22, 30}, .gap = 13, .setback = 5},
                                    Warehouse);
    }
}

}  // namespace content::city
