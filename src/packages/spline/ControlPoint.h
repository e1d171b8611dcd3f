// A point that a spline passes through. It lives as long as its spline.
#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace spline {

class Connection;
class Spline;

class ControlPoint : public engine::Tracked {
public:
    Spline& Owner() const { return owner; }
    engine::Vec3 LocalPosition() const { return position; }
    engine::Vec3 Position() const;
    // The one it was last added to, if any.
    const engine::Ref<Connection>& GetConnection() const { return connection; }

private:
    friend class Connection;
    friend class Spline;

    ControlPoint(Spline& owner, engine::Vec3 position, std::optional<engine::Vec3> heading)
        : owner(owner), position(position), heading(heading) {}

    Spline& owner;
    engine::Vec3 position;
    std::optional<engine::Vec3> heading;
    engine::Ref<Connection> connection;
};

}  // namespace spline
