// Puts the city together: the base chunk, a sector for each block, and the minimap.
#include <deque>

#include "content/maps/MapParts.h"
#include "content/maps/city/Districts.h"
#include "content/maps/city/Pier.h"
#include "content/traffic/LivingWorld.h"
#include "content/traffic/SpawnFocus.h"
#include "content/traffic/StreetPlan.h"
#include "game/world-builder/Scripts/SectorController.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

using namespace city;

constexpr float SectorReach = 230;  // m from a block within which its details are there
constexpr float SquareSize = 240;
// Nearly along the avenues, so that it reaches down between the buildings.
constexpr Vec3 SunEuler{27, 20, 0};

// Everything the city is made of, built apart from the scene so that the chunk, the skyline and
// the minimap draw on the same plots. A deque does not move its elements when it grows at the end,
// so references to a plot stay good.
struct Model {
    Scenery roads;
    std::deque<Plot> blocks;
    Plot outskirts{Roads().Outside(), 0};

    Model() {
        roads.drawDistance = 420;
        Roads().AddRoads(roads);
        roads.Bake(SquareSize);
        for (const RoadNetwork::Block& block : Roads().Blocks()) {
            // The size is read before the new plot is in, so the first block gets 1; 0 belongs to
            // the outskirts.
            Plot& plot = blocks.emplace_back(block, blocks.size() + 1);
            Develop(plot);
            for (Scenery* scenery : {&plot.body, &plot.tall, &plot.detail}) scenery->Bake();
        }
        DevelopOutskirts(outskirts);
        // The outskirts have no streamed sector, so this distance limits their details as the
        // sector's reach does those of a block.
        outskirts.detail.drawDistance = SectorReach;
        for (Scenery* scenery : {&outskirts.body, &outskirts.tall, &outskirts.detail}) scenery->Bake(2 * SquareSize);
    }
};

// Built on first use and kept until the program ends. The sector templates hold references to its
// plots, so it must not become a local or be built anew.
const Model& TheModel() {
    static const Model model;
    return model;
}

// The way in which the ring road is raced.
StreetPlan::Guide Clockwise(const Path& line) {
    // The ring runs round the origin, so the sign of y tells which way a stretch goes about it. On
    // the north side, from (-100, 720) to (100, 720), y is 720 * 100 + 100 * 720, above 0: that
    // stretch is clockwise already.
    return Cross(line.front(), line.back()).y > 0 ? StreetPlan::Guide::There : StreetPlan::Guide::Back;
}

// Lights stand where avenues meet each other or the ring road, and all over downtown.
StreetPlan TrafficPlan() {
    StreetPlan plan;
    std::vector<int> mainArms(Roads().Junctions().size());
    for (const auto& [from, to, profile, line] : Roads().Streets()) {
        const bool isMain = profile != SideStreet;
        mainArms[from] += isMain;
        mainArms[to] += isMain;
        plan.streets.push_back({.from = from,
                                .to = to,
                                .centreLine = line,
                                .lanes = profile.lanes,
                                .median = profile.median,
                                .shoulder = profile.shoulder,
                                .speedLimit = profile == Ring ? 90.0f
                                              : isMain        ? 60.0f
                                                              : 45.0f,
                                .density = profile == Ring ? 2.2f
                                           : isMain        ? 1.6f
                                                           : 0.9f,
                                .heavy = isMain,
                                .guide = profile == Ring ? Clockwise(line) : StreetPlan::Guide::None});
    }
    // An avenue that merely passes a side street has two main arms; one that ends at the ring road
    // makes three. The added metre counts a junction with the block to its north-east, so on
    // downtown's east edge it takes a third main arm to bring lights. Streets refer to junctions
    // by index, so the order must stay that of Junctions().
    for (std::size_t i = 0; i < mainArms.size(); ++i)
        plan.junctions.push_back(
            {mainArms[i] > 2 || DistrictAt(Roads().Junctions()[i] + Vec3::One) == District::Downtown});
    return plan;
}

void AddDetails(const Plot& plot, Object& parent) {
    plot.detail.BuildInto(parent);
    for (const auto& add : plot.livingProps) add(parent);
}

void AddSector(Object& chunk, const Plot& plot, int index) {
    // Unequal reaches keep a row of blocks from loading in one frame.
    const float reach = SectorReach + index * 7 % 40;
    // The reach runs from 230 to 269 m: sector 5 gets 230 + 35, sector 6 gets 230 + 42 % 40 = 232.
    // It is doubled to hold on both sides of a point.
    Bounds area;
    for (const Vec3 point : plot.block.outline) area.Include(Bounds::Around(point, Vec3::One * (2 * reach)));
    const Template sector("CitySector" + std::to_string(index), [&plot](Object& root) {
        root.Add<SectorController>();
        AddDetails(plot, root);
    });
    AddStreamedSector(chunk, sector, {}, area);
}

void BuildChunk(Object& chunk) {
    const Model& model = TheModel();
    model.roads.BuildInto(chunk.AddChild("Roads"));
    int index = 0;
    for (const Plot& plot : model.blocks) {
        // Only the body stands in the chunk itself. The details come with the sector, and the tall
        // parts belong to the skyline that AddCity makes.
        plot.body.BuildInto(chunk.AddChild("Block"));
        AddSector(chunk, plot, index++);
    }
    Object& outskirts = chunk.AddChild("Outskirts");
    model.outskirts.body.BuildInto(outskirts);
    AddDetails(model.outskirts, outskirts);
    AddPier(chunk);
    BuildLanes(chunk, TrafficPlan());
    chunk.Add<SpawnFocus>();
}

Color ColourOf(District district) {
    if (district == District::Park || district == District::Hills || district == District::Beach)
        return MapPicture::Green;
    return MapPicture::Land.Shaded(1.15f);
}

}  // namespace

void RegisterCityTemplates() {
    Template::Register(std::string(CityChunk), BuildChunk);
}

Light& AddCity(Scene& scene) {
    static const Scenery horizon = Horizon();
    Object& skyline = scene.Add("Skyline");
    for (const Plot& plot : TheModel().blocks) plot.tall.BuildInto(skyline);
    TheModel().outskirts.tall.BuildInto(skyline);
    Atmosphere atmosphere = Outdoors();
    atmosphere.ambientIntensity = 1.25f;  // many streets lie in shade
    Light& sun = AddMap(scene, "City", horizon, atmosphere);
    sun.transform().SetEuler(SunEuler);
    return sun;
}

void DrawCity(MapPicture& picture) {
    const Rect bounds = CityData().bounds;
    // Later areas cover earlier ones, so the order counts. The three green rectangles leave water
    // to the west and south: (-800, 0) lies in none of them, while (700, -800) lies in the eastern
    // one.
    picture.Fill(MapPicture::Water);
    picture.Area(Rect{{-570, -570}, bounds.max}, MapPicture::Green);
    picture.Area(Rect{{bounds.min.x, 520}, bounds.max}, MapPicture::Green);
    picture.Area(Rect{{560, bounds.min.y}, bounds.max}, MapPicture::Green);
    picture.Area(Offset(Roads().Outside().outline, 28), MapPicture::Built);
    picture.Area(Roads().Outside().outline, MapPicture::Street);
    for (const RoadNetwork::Street& street : Roads().Streets()) {
        if (street.profile != Ring) continue;
        // The junctions are added at both ends so that neighbouring stretches of the ring meet
        // without a gap. Other streets are not drawn: they are what shows between the blocks.
        Path line = street.line;
        line.insert(line.begin(), Roads().Junctions()[street.from]);
        line.push_back(Roads().Junctions()[street.to]);
        picture.Road(line, 2 * Ring.HalfWidth(), MapPicture::Highway);
    }
    for (const Plot& plot : TheModel().blocks) {
        const District district = DistrictAt(plot.centre);
        picture.Area(plot.block.outline, ColourOf(district));
        for (const Path& footprint : plot.buildings) picture.Area(footprint, MapPicture::Built);
        for (const Path& shore : plot.ponds) picture.Area(shore, MapPicture::Water);
        if (const MapPlace* lot = LotOf(district))
            picture.Area(Rect{lot->pose.position.XZ() - lot->size / 2, lot->pose.position.XZ() + lot->size / 2},
                         MapPicture::Lot);
    }
}

}  // namespace content
