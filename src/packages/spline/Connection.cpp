/*
 * Keeps each connection's list of points, the points' references back to it, and one shared
 * manager object.
 */
#include "packages/spline/Connection.h"

#include "engine/core/Lists.h"

using namespace engine;

namespace spline {
namespace {

Ref<Object> globalManager;

}  // namespace

Object& Connection::GlobalManager() {
    // The reference turns null when the object is destroyed, so the next call makes another.
    if (!globalManager) globalManager = Object::Create("Spline Manager");
    return *globalManager;
}

Ref<Object> Connection::FindGlobalManager() {
    return globalManager;
}

void Connection::AddControlPoints(const std::vector<Ref<ControlPoint>>& added) {
    for (const Ref<ControlPoint>& point : added) {
        if (!point) continue;
        AddOnce(points, point);
        // A point added to two connections stays listed in both but refers to the later.
        point->connection = this;
    }
}

const std::vector<Ref<ControlPoint>>& Connection::ControlPoints() {
    std::erase(points, nullptr);
    return points;
}

}  // namespace spline
