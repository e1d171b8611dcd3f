// Streets between junctions. From this one description come the road surface with its markings, the blocks between
// the streets with their kerbs, the lines that traffic follows, and routes.
#pragma once

#include "content/kit/road/Scenery.h"

namespace kit {

// A street's cross-section.
struct RoadProfile {
    static constexpr float LaneWidth = 4;  // m

    int lanes = 1;       // each way
    float median = 0;    // m
    float shoulder = 0;  // m

    float LanesEnd() const { return median / 2 + lanes * LaneWidth; }
    float HalfWidth() const { return LanesEnd() + shoulder; }
    bool operator==(const RoadProfile&) const = default;
};

class RoadNetwork {
public:
    static constexpr float KerbHeight = 0.12f, PavementWidth = 4.5f;  // m

    struct Street {
        int from, to;
        RoadProfile profile;
        Path line;  // once it is finished, from stop line to stop line
    };
    // One street's edge, with the block to its right.
    struct Frontage {
        Path kerb;
        RoadProfile profile;
        engine::Vec3 corner;  // on the pavement, where it ends
    };
    // What the streets enclose. The outline is closed, and has the block to its right.
    struct Block {
        Path outline;
        std::vector<Frontage> frontages;

        // The back of the pavement.
        Path Inside() const { return Offset(outline, PavementWidth, KerbHeight); }
        // The kerb and the pavement.
        void AddPavement(Scenery& scenery, engine::Color color) const;
    };

    // Junctions are level, and have three or four streets.
    int AddJunction(engine::Vec3 position);
    // `line` runs from the middle of one junction to the middle of the other; its heights are ignored.
    void AddStreet(int from, int to, RoadProfile profile, Path line);
    // Once all is added.
    void Finish();

    const std::vector<engine::Vec3>& Junctions() const { return junctions; }
    const std::vector<Street>& Streets() const { return streets; }
    const std::vector<Block>& Blocks() const { return blocks; }
    // The land round the whole network.
    const Block& Outside() const { return outside; }
    // Along the middle of the road, from halfway down the first street to halfway down the last. Throws where no street
    // joins two of the junctions.
    Path Route(const std::vector<int>& through) const;

    void AddRoads(Scenery& scenery) const;

private:
    // A way is a street in one direction: twice its index, and one more for going back.
    static int Opposite(int way) { return way ^ 1; }
    const RoadProfile& ProfileOf(int way) const { return streets[way / 2].profile; }
    int EndOf(int way) const { return way % 2 ? streets[way / 2].from : streets[way / 2].to; }
    Path LineOf(int way) const { return way % 2 ? Reversed(streets[way / 2].line) : streets[way / 2].line; }
    Path KerbOf(int way) const { return Offset(LineOf(way), ProfileOf(way).HalfWidth()); }
    engine::Vec3 HeadingOf(int way) const;
    int RightTurnAfter(int way) const;
    Path CornerAfter(int way) const;
    float SetbackOf(int way) const;
    void TraceBlocks();
    void AddMarkings(Scenery& scenery, int way) const;

    std::vector<engine::Vec3> junctions;
    std::vector<std::vector<int>> exits;  // the ways that leave each junction, clockwise
    std::vector<Street> streets;
    std::vector<Block> blocks;
    Block outside;
};

}  // namespace kit
