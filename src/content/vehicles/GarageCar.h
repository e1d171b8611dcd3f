// The cars of the newer generation: a model on its running gear, with the hub and the appliers that dress it. One
// template serves the garage floor and the road.
#pragma once

namespace content {

// Makes "cars/garage/<id>" known for each car, and the kinds of item that the databases name.
void RegisterGarageCars();

}  // namespace content
