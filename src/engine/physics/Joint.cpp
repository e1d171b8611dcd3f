/*
 * Keeps a joint's link in the physics world while the component is enabled; the link itself lives
 * with the joint.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/internal/Link.h"
#include "engine/physics/internal/World.h"

namespace engine {

Joint::Joint() : link(std::make_unique<physics::Link>(*this)) {}

Joint::~Joint() = default;

void Joint::OnEnable() {
    physics::World::Get().Add(*link);
}

void Joint::OnDisable() {
    physics::World::Get().Remove(*link);
}

}  // namespace engine
