// The right half of the glasshouse: windows, their frames, pillars and roof.
#pragma once

#include "content/vehicles/body/Hull.h"

namespace content {

class Cabin {
public:
    explicit Cabin(const Hull& hull);

    kit::Shape Shell() const;
    // Where it stands on the deck, in x and z, across both halves.
    kit::Outline Footprint() const;
    float BaseHalfWidth() const { return baseHalfWidth; }
    // The roof's rear edge, from the centre line outward.
    kit::Path RoofEdge() const;

private:
    // From the least to the most covering.
    enum class Cell { Pane, Pillar, Frame, Body };
    // A line from the deck up to the roof, and what lies between it and the next towards the nose.
    struct Column {
        engine::Vec2 base, roof;  // x and z
        float share;
        Cell next;
    };
    // A line round the cabin, and what lies between it and the one above.
    struct Row {
        float rise;  // 0 at the deck, 1 at the top of the windows
        float turn;  // 1 where the roof begins
        Cell next;
    };

    std::vector<Column> EndColumns(bool atFront) const;
    Column SideColumn(engine::Vec2 z, Cell next) const;
    void AddSideColumns();
    std::vector<Row> Rows() const;
    float RoofY(float share, float z) const;
    engine::Vec3 Place(const Column& column, const Row& row) const;
    Finish FinishAt(std::size_t column, const Row& row) const;
    kit::Shape Roof() const;

    const Hull& hull;
    const CabinDescription& form;
    float baseHalfWidth = engine::Infinity;
    std::vector<Column> columns;  // from the tail's middle to the nose's
    int endSegments = 0;
};

}  // namespace content
