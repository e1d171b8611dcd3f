/*
 * Holds one closed centre line, kept level, and derives a track from it: routes, road, kerbs,
 * start grid, land, woods and the map picture. What follows the land is laid out level and then
 * passes through Draped once; a second pass would lift it twice. Corners finds the bends that
 * AddTrack gives kerbs and tyre marks. The random streams here have fixed seeds, so a change in
 * the draws, not a new run, is what moves things.
 */
#include "content/maps/Circuit.h"

#include "content/kit/Shapes.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

using namespace palette;

constexpr float Step = 5;          // m between the points of the centre line
constexpr float KerbWidth = 1.3f;  // m
constexpr float SpawnBehind = 14;  // m behind the line

}  // namespace

Circuit::Circuit(const std::vector<Bend>& bends, Vec2 start, float width, Height height)
    : centre(RoundedLoop(bends)), halfWidth(width / 2), height(height) {
    // The loop's last point gives way to the start and the same point goes in front, so the path
    // begins and ends at the line and distances count from there.
    centre.back() = OnGround(start);
    centre.insert(centre.begin(), OnGround(start));
    centre = Resampled(centre, Step);
}

std::vector<Circuit::Corner> Circuit::Corners(float radius) const {
    constexpr std::size_t Shortest = 5;  // points
    std::vector<Corner> corners;
    float turning = 0;
    for (std::size_t i = 2; i + 2 < centre.size(); ++i) {
        // The two chords have their middles 10 m apart, and an arc of radius r turns by 10 / r
        // over that length. For a radius of 120 the limit is about 0.083 radians; a gentler turn
        // counts as straight.
        const float turn = DeltaAngle(YawOf(centre[i] - centre[i - 2]), YawOf(centre[i + 2] - centre[i])) * DegToRad;
        const float side = std::abs(turn) > 2 * Step / radius ? engine::Sign(turn) : 0;
        // A change of side opens a new corner even with no straight between, as in an S-bend.
        // Since turning starts at 0, the first bend point makes its corner before back() is used.
        if (side != 0 && side != turning) corners.push_back({{}, side});
        if (side != 0) corners.back().path.push_back(centre[i]);
        turning = side;
    }
    std::erase_if(corners, [](const Corner& corner) { return corner.path.size() < Shortest; });
    return corners;
}

MapData Circuit::Data() const {
    const Path lap = Draped(centre);
    MapData data{
        .routes = {RouteAlong("Lap", lap, 2 * halfWidth), RouteAlong("Reverse", Reversed(lap), 2 * halfWidth)}};
    // Lap has to stay the first route, because the spawn is taken from the front one.
    data.spawn = data.routes.front().PoseAt(-SpawnBehind);
    return data;
}

Path Circuit::Draped(Path path) const {
    for (Vec3& point : path) point = Draped(point);
    return path;
}

Shape Circuit::Draped(Shape shape) const {
    return shape.ForEachVertex([this](Vertex& v) {
        const Vec2 at = v.position.XZ();
        const float here = height(at);
        v.position.y += here;
        // The shape's own normal is replaced by the land's, taken from height differences over 1
        // m, so this suits shapes that lie flat. Land rising 0.1 per metre along x gives {-0.1, 1,
        // 0} before normalising.
        v.normal = Vec3{here - height(at + Vec2{1, 0}), 1, here - height(at + Vec2{0, 1})}.Normalized();
    });
}

void Circuit::AddTrack(Scenery& scenery, int marksPerCorner) const {
    constexpr float KerbedRadius = 120;
    RandomStream random(11);
    scenery.AddLanes(Draped(Ribbon(centre, -halfWidth, 0).Add(Ribbon(centre, 0, halfWidth))));
    for (const float side : {-1.0f, 1.0f})
        scenery.Add(Surface::Marking, Draped(Line(centre, side * (halfWidth - 0.3f), 0.22f)).Tint(Chalk));
    for (const Corner& corner : Corners(KerbedRadius)) {
        for (const float side : {-1.0f, 1.0f}) AddKerb(scenery, corner.path, side);
        for (int i = 0; i < marksPerCorner; ++i)
            scenery.Add(Surface::Stain, Draped(TyreMarks(corner.path, random.Range(0.2f, 0.7f) * halfWidth, random)));
    }
    AddGrid(scenery);
}

void Circuit::AddKerb(Scenery& scenery, const Path& path, float side) const {
    // The kerb overlaps the asphalt by 0.15 m, leaving no gap. At a half width of 8.5 its middle
    // is at 9.0 and it runs from 8.35 to 9.65.
    const Path edge = Resampled(Offset(path, side * (halfWidth + KerbWidth / 2 - 0.15f)), Step / 2);
    const Path left = Offset(edge, -KerbWidth / 2), right = Offset(edge, KerbWidth / 2);
    for (std::size_t i = 1; i < edge.size(); ++i) {
        const Shape stone = Shape().AddQuad(left[i - 1], left[i], right[i], right[i - 1]);
        scenery.Add(Surface::Marking, Draped(stone).Tint(i % 2 ? Red : Chalk));
    }
}

void Circuit::AddGrid(Scenery& scenery) const {
    constexpr int Slots = 6;
    const Scenery::Frame line(scenery, Along(Draped(centre), 0));
    for (int i = 0; i < 2 * halfWidth * 3; ++i) {
        // i / 3 counts metres across the road and i % 3 the three rows. As three is odd, i changes
        // parity towards each neighbour, which gives the chequers. At a half width of 8.5, i = 4
        // starts at {-7.5, -0.5}.
        const Vec2 corner{i / 3 - halfWidth, i % 3 - 1.5f};
        if (i % 2 == 0) scenery.Add(Surface::Marking, Patch({corner, corner + Vec2{1, 1}}).Tint(Chalk));
    }
    for (int slot = 0; slot < Slots; ++slot) {
        const Shape mark = Line({{-1.4f, 0, -1.2f}, {-1.4f, 0, 0}, {1.4f, 0, 0}, {1.4f, 0, -1.2f}}, 0, 0.18f);
        scenery.Add(Surface::Marking, Shape(mark).Move({slot % 2 ? 3.4f : -3.4f, 0, -6 - slot * 6.0f}).Tint(Chalk));
    }
    AddGantry(scenery, Sign::Slipangle, 2 * halfWidth + 8);
}

void Circuit::AddLand(Scenery& scenery, Rect area, float cellSize, float below) const {
    constexpr float HillsInset = 45;
    // Draping moves vertices only, so cellSize sets how closely the grass follows the land. An
    // area 720 wide takes 24 cells of 30; a remainder adds one more, which overhangs.
    const Shape cell = Patch({area.min, area.min + Vec2{cellSize, cellSize}}, -below);
    scenery.AddGround(Surface::Grass,
                      Grassy(Draped(Shape(cell)
                                        .Repeat({cellSize, 0, 0}, CeilToInt(area.Width() / cellSize))
                                        .Repeat({0, 0, cellSize}, CeilToInt(area.Height() / cellSize)))));
    const Vec2 inset{HillsInset, HillsInset};
    AddHills(scenery, Offset(RoundedRectangle({area.min + inset, area.max - inset}, 160), 0, -1), 105, 330);
}

void Circuit::AddWoods(Scenery& scenery, Rect area, int tries, const std::function<bool(Vec3)>& isFree) const {
    constexpr float Grove = 70;
    RandomStream random(17);
    for (int i = 0; i < tries; ++i) {
        const Vec3 at{random.Range(area.min.x, area.max.x), -0.2f, random.Range(area.min.y, area.max.y)};
        // The noise gathers the trees into groves, and isFree gets the point before it is draped.
        // The kind of tree is drawn only for accepted points, so changing either test also changes
        // the trees that follow.
        if (Noise(at.x / Grove, at.z / Grove) < 0.4f || !isFree(at)) continue;
        const Tree tree = random.Chance(0.62f) ? Tree::Pine : static_cast<Tree>(random.Range(0, 3));
        Plant(scenery, tree, Draped(at), random, 1.45f);
    }
}

void Circuit::AddPits(Scenery& scenery, int garages) {
    constexpr float Bay = 9, Depth = 12, Storey = 5.6f, Upper = 3.3f;
    const float width = garages * Bay, half = width / 2;
    Shape body = Block({0, -1, Depth / 2}, {width, Storey + 1, Depth}, Chalk);
    body.Add(Box({0, Storey + Upper + 0.2f, Depth / 2 - 1}, {width + 2, 0.4f, Depth + 2}).Tint(Orange));
    scenery.Add(Surface::Plain, body);
    // The upper storey is lowered to height 0 for the texture mapping and raised again, so that
    // the mapping starts at its foot.
    scenery.Add(Surface::CurtainWall,
                Block({0, Storey, Depth / 2 + 1}, {width - 2, Upper, Depth - 3}, Color::Hex(0x9CC4E0))
                    .Move({0, -Storey, 0})
                    .MapByBox(FacadeBays * Upper)
                    .Move({0, Storey, 0}));
    for (int i = 0; i < garages; ++i) {
        const float x = (i + 0.5f) * Bay - half;
        scenery.AddSign(Sign::Door, {x, 0, -0.08f}, Bay - 2, 3.6f);
        scenery.AddSign(Advert(i), {x, 3.75f, -0.08f}, Bay - 2);
        scenery.Place(i % 2 ? props::TyreStack() : props::Drum(), {x + Bay / 2, 0, -0.5f});
    }
    scenery.AddObstacle({0, Storey / 2, Depth / 2}, {width, Storey, Depth});
}

void Circuit::Draw(MapPicture& picture) const {
    picture.Road(centre, 2 * halfWidth, MapPicture::Street);
    picture.Road(Slice(centre, 0, 1), 2 * halfWidth, Orange);
}

}  // namespace content
