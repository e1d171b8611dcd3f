// What all semi-trailers share. The origin is on the ground below the middle of the deck.
#pragma once

#include "content/vehicles/WheelModel.h"
#include "content/vehicles/body/Hull.h"

namespace content {

struct TrailerFrame {
    static constexpr float HalfWidth = 1.27f, DeckY = 1.3f, DeckThickness = 0.16f, RoofY = 3.95f;

    float halfLength = 5;

    engine::Vec3 Kingpin() const { return {0, DeckY - DeckThickness, halfLength - 0.9f}; }
    float LegsZ() const { return halfLength - 3.3f; }
    std::vector<WheelPlace> Wheels() const;
    // Deck, beams, wings, bumper and lamps.
    kit::Shape Chassis(Detail detail) const;
    kit::Shape Headboard(float topY) const;
    // A load space that is only ever seen from outside.
    kit::Shape ClosedBox(Detail detail) const;
};

}  // namespace content
