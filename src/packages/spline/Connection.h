// Joins control points of several splines that lie on one spot.
#pragma once

#include "engine/core/Component.h"
#include "packages/spline/ControlPoint.h"

namespace spline {

class Connection : public engine::Component {
public:
    // The object that holds the scene's connections; made at first use.
    static engine::Object& GlobalManager();
    // Empty while nothing has used it.
    static engine::Ref<engine::Object> FindGlobalManager();

    void AddControlPoints(const std::vector<engine::Ref<ControlPoint>>& added);
    // In the order they were added, without those that have been destroyed.
    const std::vector<engine::Ref<ControlPoint>>& ControlPoints();

private:
    std::vector<engine::Ref<ControlPoint>> points;
};

}  // namespace spline
