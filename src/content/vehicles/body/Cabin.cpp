/*
 * Builds the right half of the cabin as a grid of cells, with columns rising from the deck to the
 * roof and rows running round from bottom to top. The constructor lays the columns once: the rear
 * end, the side, then the front end, and the later steps count on that order to tell the ends from
 * the side. Shell places the corners of each cell, picks its finish from its column and row, and
 * adds the roof that closes the top. The hull gives the deck's height and width, and its level of
 * detail decides how fine the grid is.
 */
#include "content/vehicles/body/Cabin.h"

#include <algorithm>

#include "content/kit/Shapes.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

constexpr float RearBowShare = 0.6f, RoofBowShare = 0.6f;
constexpr float RailHeight = 0.05f, RailInset = 0.085f, RailLength = 0.15f;  // the curve from windows to roof
constexpr float RoofCrown = 0.035f;
constexpr float Bulge = 0.022f;
constexpr float FrameWidth = 0.028f, PillarHalfWidth = 0.04f, FrontPillarLength = 0.1f;
constexpr float FrontGlass = 0.92f, FrameShare = 0.025f;
constexpr float FastbackSill = 0.38f;

}  // namespace

// The hull and its vehicle are kept by reference, so both must outlive the cabin.
Cabin::Cabin(const Hull& hull) : hull(hull), form(hull.vehicle.cabin) {
    for (const float along : {0.15f, 0.35f, 0.55f}) {
        baseHalfWidth = std::min(baseHalfWidth, hull.DeckHalfWidth(Lerp(form.base.x, form.base.y, along)));
    }
    columns = EndColumns(false);
    endSegments = static_cast<int>(columns.size()) - 1;
    AddSideColumns();
    // Walked towards the middle, each cell belongs to the column before it.
    const std::vector<Column> front = EndColumns(true);
    // In the front end, column i owns the cell between i and i + 1. On the way back it needs the
    // cell towards i - 1 instead, hence the lookup one lower. At 0 there is no further cell, and
    // the max just keeps the index in range.
    for (int i = endSegments; i >= 0; --i) {
        columns.push_back(front[i]);
        columns.back().next = front[std::max(i - 1, 0)].next;
    }
}

// From the centre line to the corner.
std::vector<Cabin::Column> Cabin::EndColumns(bool atFront) const {
    const bool glazed = atFront || form.rearGlass > 0;
    const float glass = atFront || !glazed ? FrontGlass : form.rearGlass;
    const Cell pane = glazed ? Cell::Pane : Cell::Body, frame = glazed ? Cell::Frame : Cell::Body;
    std::vector<std::pair<float, Cell>> steps{{0, pane}};
    if (hull.detail == Detail::Full) {
        steps.insert(steps.end(),
                     {{glass * 0.38f, pane}, {glass * 0.72f, pane}, {glass, frame}, {glass + FrameShare, Cell::Body}});
    } else if (hull.detail == Detail::Near) {
        steps.insert(steps.end(), {{glass * 0.55f, pane}, {glass, Cell::Body}});
    }
    // At the rear, the corner's cell is the first one of the side. AddSideColumns turns it into
    // Body, except at Far with a rear window, where the whole side is one pane.
    steps.push_back({1, hull.detail <= Detail::Near ? Cell::Body : Cell::Pane});

    const int end = atFront ? 0 : 1;
    // The middle of each end keeps its z and the corners give way towards the cabin's centre, so
    // the shift is negative at the front and positive at the rear.
    const float bow = atFront ? -form.bow : form.bow * RearBowShare;
    const Column corner = SideColumn({form.base[end] + bow, form.roof[end] + bow * RoofBowShare}, Cell::Body);
    const float rounding = hull.detail <= Detail::Near ? 0.98f : 1;
    std::vector<Column> result;
    for (const auto& [share, next] : steps) {
        // Half-way out this gives 0.7 * 0.25 + 0.3 * 0.0625, or 0.19 of the bow: the end stays
        // nearly flat in the middle and bends near the corner.
        const float curve = Lerp(Square(share), Square(Square(share)), 0.3f);
        result.push_back({{corner.base.x * share * rounding, form.base[end] + bow * curve},
                          {corner.roof.x * share * rounding, form.roof[end] + bow * RoofBowShare * curve},
                          share,
                          next});
    }
    return result;
}

Cabin::Column Cabin::SideColumn(Vec2 z, Cell next) const {
    const float alongBase = InverseLerp(form.base.x, form.base.y, z.x),
                alongRoof = InverseLerp(form.roof.x, form.roof.y, z.y);
    // The base is measured from front to rear. At 0.7 along, (0.7 - 0.4) / 0.6 is 0.5, whose
    // square takes the width a quarter of the way to the tail's taper. The roof takes on only half
    // of that taper.
    const float baseTaper = Lerp(1, form.tailTaper, Square(InverseLerp(0.4f, 1, alongBase)));
    const float roofTaper = Lerp(1, (1 + form.tailTaper) / 2, Square(alongRoof));
    return {{baseHalfWidth * baseTaper, z.x}, {form.roofHalfWidth * roofTaper, z.y}, 1, next};
}

void Cabin::AddSideColumns() {
    const auto add = [&](Vec2 z, float shift, Cell next) {
        columns.push_back(SideColumn(z + Vec2{shift, shift}, next));
    };
    const auto zOfLast = [&] { return Vec2{columns.back().base.y, columns.back().roof.y}; };
    const bool full = hull.detail == Detail::Full;
    const auto approach = [&](Vec2 z, std::initializer_list<float> shares) {
        // Taken before the loop, because each added column becomes the last one and the shares
        // must all count from the same start.
        const Vec2 from = zOfLast();
        if (!full) return;
        for (const float share : shares) add(Lerp(from, z, share), 0, columns.back().next);
    };
    if (hull.detail == Detail::Far && form.rearGlass > 0) return;

    columns.back().next = Cell::Body;
    approach(form.glassEnd, {0.3f});
    if (full) add(form.glassEnd, -FrameWidth, Cell::Frame);
    add(form.glassEnd, 0, Cell::Pane);
    if (hull.detail > Detail::Near) return;
    // Columns have to run from tail to nose, so the pillars are listed from the nose and walked
    // backwards.
    for (auto pillar = form.pillars.rbegin(); pillar != form.pillars.rend(); ++pillar) {
        add(*pillar, -PillarHalfWidth, Cell::Pillar);
        add(*pillar, PillarHalfWidth, Cell::Pane);
    }
    // The front corner stands at the base less the bow, so the solid strip behind it is 0.1 wide
    // at the deck and 0.05 at the roof.
    const Vec2 start{form.base.x - form.bow - FrontPillarLength,
                     form.roof.x - form.bow * RoofBowShare - FrontPillarLength / 2};
    approach(start, {0.33f, 0.66f});
    if (full) add(start, -FrameWidth * 1.5f, Cell::Frame);
    add(start, 0, Cell::Body);
}

std::vector<Cabin::Row> Cabin::Rows() const {
    using enum Cell;
    // A negative rise puts the lowest row under the deck, by half its amount, so that no gap shows
    // where the two meet.
    constexpr float Sunk = -0.12f;
    switch (hull.detail) {
        case Detail::Full:
            return {{Sunk, 0, Body},  {0.03f, 0, Frame}, {0.09f, 0, Pane}, {FastbackSill, 0, Pane},
                    {0.68f, 0, Pane}, {0.95f, 0, Frame}, {1, 0, Body},     {1, 0.5f, Body},
                    {1, 1, Body}};
        case Detail::Near: return {{Sunk, 0, Body}, {0.07f, 0, Pane}, {0.96f, 0, Body}, {1, 1, Body}};
        case Detail::Middle: return {{Sunk, 0, Pane}, {0.92f, 0, Body}, {1, 1, Body}};
        case Detail::Far: return {{Sunk, 0, Pane}, {1, 1, Body}};
    }
    return {};
}

float Cabin::RoofY(float share, float z) const {
    return form.roofLine.Evaluate(z) - RoofCrown * Square(share);
}

Vec3 Cabin::Place(const Column& column, const Row& row) const {
    const float middle = (form.roof.x + form.roof.y) / 2, halfLength = (form.roof.x - form.roof.y) / 2;
    // Runs from -1 at the rear of the roof to 1 at the front, and turns the swell and the rail's
    // inward curve towards the nearer end.
    const float outX = column.share, outZ = Clamp((column.roof.y - middle) / halfLength, -1.0f, 1.0f);
    const Vec3 base{column.base.x, hull.DeckY(column.base.x, column.base.y), column.base.y};
    if (row.rise < 0) return base + Vec3::Up * row.rise / 2;

    // Half-way through the turn the edge has moved 0.35 of the way inward but risen 0.71 of the
    // way up, which rounds the rail.
    const float inward = Lerp(row.turn, Square(row.turn), 0.6f), upward = std::sin(row.turn * Pi / 2);
    const float z = column.roof.y - outZ * RailLength * inward;
    const Vec3 top{column.roof.x - outX * RailInset * inward, RoofY(column.share, z) - RailHeight * (1 - upward), z};
    // Zero at the deck and at the top of the windows, so neither edge moves, and the full Bulge
    // half-way up.
    const float swell = Bulge * 4 * row.rise * (1 - row.rise);
    return Lerp(base, top, row.rise) + Vec3{outX, 0, outZ * 1.5f} * swell;
}

Finish Cabin::FinishAt(std::size_t column, const Row& row) const {
    const bool atRear = static_cast<int>(column) < endSegments;
    if (atRear && form.fastback && row.rise < FastbackSill) return Finish::Paint;
    // The more covering of the two wins, which is why the order of Cell matters: a pillar is black
    // beside panes but gives way to the frame above and below them.
    switch (std::max(columns[column].next, row.next)) {
        case Cell::Pane: return Finish::Glass;
        case Cell::Pillar: return Finish::Black;
        case Cell::Frame: return form.frame;
        case Cell::Body: break;
    }
    return row.turn > 0 ? form.roofFinish : Finish::Paint;
}

Shape Cabin::Roof() const {
    std::vector<PlanPoint> outline;
    for (const Column& column : columns) {
        // The outline is the top row of the walls, and CoverPlan keeps its points, so the roof
        // meets the walls without a gap.
        const Vec3 point = Place(column, Rows().back());
        outline.push_back({point.x, point.z, column.share});
    }
    std::vector<Path> rows;
    for (const auto& row : CoverPlan(outline, endSegments)) {
        Path& placed = rows.emplace_back();
        for (const PlanPoint point : row) placed.push_back({point.x, RoofY(point.share, point.z), point.z});
    }
    return Finished(Loft(rows).Flip(), form.roofFinish);
}

Shape Cabin::Shell() const {
    Shape shell = Roof();
    const std::vector<Row> rows = Rows();
    for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
        for (std::size_t c = 0; c + 1 < columns.size(); ++c) {
            Shape cell;
            cell.AddQuad(Place(columns[c], rows[r]), Place(columns[c], rows[r + 1]), Place(columns[c + 1], rows[r + 1]),
                         Place(columns[c + 1], rows[r]));
            shell.Add(Finished(std::move(cell), FinishAt(c, rows[r])));
        }
    }
    // Smoothed only once everything is joined, since each cell is made as a separate shape.
    return SmoothHalf(std::move(shell), hull.detail <= Detail::Near ? 50 : 30);
}

Outline Cabin::Footprint() const {
    const int last = static_cast<int>(columns.size()) - 1;
    const Vec2 rear = columns[endSegments].base, front = columns[last - endSegments].base;
    // The sides taper late: at 0.62 along, only about 0.13 of the narrowing has happened. A
    // straight line from corner to corner would cut well inside them.
    const Vec2 waist = SideColumn({Lerp(form.base.x, form.base.y, 0.62f), 0}, Cell::Body).base;
    Outline outline{
        columns[0].base,   columns[endSegments / 2].base, rear, waist, front, columns[last - endSegments / 2].base,
        columns[last].base};
    // A shallow rear window sinks into the deck a little short of its base.
    for (int i = 0; i < 3; ++i) outline[i].y += 0.08f;
    // The first and last points lie on the centre line and are left out, so 7 points become 12.
    for (int i = static_cast<int>(outline.size()) - 2; i > 0; --i) outline.push_back({-outline[i].x, outline[i].y});
    return outline;
}

Path Cabin::RoofEdge() const {
    Path edge;
    for (int i = 0; i <= endSegments; ++i) edge.push_back(Place(columns[i], {1, 0.5f, Cell::Body}));
    return edge;
}

}  // namespace content
