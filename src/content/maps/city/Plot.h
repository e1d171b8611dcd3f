// One block of the city while it is being built on.
#pragma once

#include "content/maps/Props.h"
#include "content/maps/city/CityPlan.h"

namespace content::city {

class Plot {
public:
    using Frontage = kit::RoadNetwork::Frontage;
    // Builds on a site of that width and depth, whose front is centred on the origin and faces -z.
    using Builder = std::function<void(Plot& plot, engine::Vec2 size)>;

    // How buildings line the streets, in m.
    struct Row {
        engine::Vec2 width, depth;  // from, to
        float gap = 0;
        float setback = 0;  // from the pavement
    };

    // Moves all three sceneries' frames.
    struct Site {
        Site(Plot& plot, const engine::Pose& pose)
            : body(plot.body, pose), tall(plot.tall, pose), detail(plot.detail, pose) {}
        kit::Scenery::Frame body, tall, detail;
    };

    Plot(const kit::RoadNetwork::Block& block, std::uint64_t seed);

    const kit::RoadNetwork::Block& block;
    engine::Vec3 centre;
    engine::RandomStream random;
    kit::Scenery body;    // the ground and the buildings' bulk: always there
    kit::Scenery tall;    // the same, but seen from everywhere
    kit::Scenery detail;  // streamed
    std::vector<std::function<void(engine::Object& sector)>> livingProps;
    std::vector<kit::Path> buildings, ponds;  // outlines, for the map

    // The pavement, and the ground within it. Comes first.
    void Lay(kit::Surface surface, engine::Color color, engine::Color pavement = palette::Stone);
    engine::Vec3 Grounded(engine::Vec3 point) const;
    // Keeps whatever comes later off an area about the pose.
    void Reserve(const engine::Pose& middle, engine::Vec2 size);
    // Reserves the area when it is free and lies within the block.
    bool Claim(const engine::Pose& middle, engine::Vec2 size);
    void LineStreets(const Row& row, const Builder& build);
    // Offers that many random points, on the ground and that far from everything built.
    void Scatter(int tries, float clearance, const std::function<void(engine::Vec3)>& use);
    // Offers poses along the kerbs, `inset` from them, whose -x is towards the road.
    void AlongKerbs(float spacing, float inset,
                    const std::function<void(const Frontage&, const engine::Pose&, int index)>& use);

private:
    kit::Shape ground;
    std::vector<kit::Path> footprints;  // of all that is built or reserved
};

}  // namespace content::city
