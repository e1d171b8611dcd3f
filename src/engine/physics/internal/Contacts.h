// Prepares contact points for the solver and turns them into the collision callbacks.
#pragma once

#include "engine/physics/Collision.h"
#include "engine/physics/internal/Dynamics.h"

namespace engine::physics {

class Contacts final : public Dynamics::Observer {
public:
    void BeforeSolving(btPersistentManifold& manifold) override;
    void AfterSolving(const btPersistentManifold& manifold) override;
    // Reports the step's contacts against those of the step before.
    void Dispatch();

private:
    // As `a` is told.
    struct Touch {
        Ref<Collider> a, b;
        std::uint32_t activationA = 0, activationB = 0;
        Vec3 relativeVelocity{}, impulse{};
        std::vector<ContactPoint> points{};
        bool asleep = false;
        // Found again in the next step.
        bool lasted = false;
        // While a step runs nothing is destroyed, so its points are matched to touches by these alone.
        const Shape* shapeA = nullptr;
        const Shape* shapeB = nullptr;

        bool IsSamePair(const Touch& other) const;
        bool IsCurrent() const;
    };
    using Callback = void (Component::*)(const Collision&);

    Touch& TouchOf(Shape& a, Shape& b);
    static void Deliver(const Touch& touch, Callback callback);

    std::vector<Touch> touches, previous;
    // Emptied point lists, so that the steps do not allocate them again and again.
    std::vector<std::vector<ContactPoint>> spareLists;
    // A manifold's points mostly belong to one pair, so the touch found last is tried first.
    std::size_t lastTouch = 0;
};

}  // namespace engine::physics
