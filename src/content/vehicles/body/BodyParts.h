// The right half of each exchangeable part, fitted to a body: 0 is stock, 1 the street kit and 2 the race kit.
#pragma once

#include "content/vehicles/Catalogue.h"
#include "content/vehicles/body/Body.h"

namespace content {

kit::Shape BodyPart(const Body& body, PartSlot slot, int variant);
// How far a fender variant stands out from the flank.
float FenderFlare(int variant);
// The mouths of the right half's pipes.
kit::Path ExhaustMouths(const Body& body);

}  // namespace content
