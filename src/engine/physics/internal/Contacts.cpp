/*
 * Filters and tunes the library's contact points before the solver runs, gathers the solved ones
 * into one touch per pair of colliders, and reports these as enter, stay and exit callbacks.
 * AfterSolving fills the list of touches during a step. Dispatch then compares it with the list
 * from the time before, so it belongs after each step. Within a touch the collider with the lower
 * id comes first, and Deliver mirrors the values for the second.
 */
#include "engine/physics/internal/Contacts.h"

#include <algorithm>

#include "engine/physics/internal/Body.h"
#include "engine/physics/internal/Convert.h"

namespace engine::physics {
namespace {

// The solver keeps points some way before they touch.
constexpr float TouchingGap = 0.01f;

// How fast the collider moves within its body, in world axes.
btVector3 OwnVelocity(const Shape& shape) {
    if (!shape.body) return {0, 0, 0};
    return shape.body->Native().getWorldTransform().getBasis() * ToBullet(shape.velocityInBody);
}

Vec3 VelocityBeforeSolving(const Shape& shape, Vec3 point) {
    return shape.body ? shape.body->VelocityBeforeSolving(point) : Vec3{};
}

Object& Receiver(const Collider& collider) {
    const Body* body = collider.Internals().body;
    return body ? body->owner.object() : collider.object();
}

}  // namespace

void Contacts::BeforeSolving(btPersistentManifold& manifold) {
    // Backwards, because removal puts the last point into the gap, and that one has been looked at
    // already.
    for (int i = manifold.getNumContacts(); i-- > 0;) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        const Shape* a = ShapeAt(*manifold.getBody0(), point.m_index0);
        const Shape* b = ShapeAt(*manifold.getBody1(), point.m_index1);
        // The broad phase lets two objects through if any of their shapes meet, so single pairs of
        // shapes are sorted out here.
        if (!a || !b || !a->Meets(*b)) {
            manifold.removeContactPoint(i);
            continue;
        }
        point.m_combinedFriction = std::min(a->collider.friction, b->collider.friction);
        point.m_combinedRestitution = std::max(a->collider.bounciness, b->collider.bounciness);
        // The normal points from b to a. A collider b that rises at 2 m/s below a motionless a
        // gives 2, and the solver then aims for that speed of parting.
        point.m_contactMotion1 = (OwnVelocity(*b) - OwnVelocity(*a)).dot(point.m_normalWorldOnB);
    }
}

void Contacts::AfterSolving(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() > TouchingGap && point.getAppliedImpulse() <= 0) continue;
        Shape* a = ShapeAt(*manifold.getBody0(), point.m_index0);
        Shape* b = ShapeAt(*manifold.getBody1(), point.m_index1);
        ContactPoint contact{FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)};
        // The library may name the two in either order; sorting by id leads both to the same
        // touch.
        if (a->collider.Id() > b->collider.Id()) {
            std::swap(a, b);
            contact.normal = -contact.normal;
        }

        Touch& touch = TouchOf(*a, *b);
        if (touch.points.empty()) {
            touch.relativeVelocity =
                VelocityBeforeSolving(*b, contact.point) - VelocityBeforeSolving(*a, contact.point);
        }
        // Fixtures are kept in the sleeping state, so a body asleep on one counts here.
        touch.asleep = !manifold.getBody0()->isActive() && !manifold.getBody1()->isActive();
        touch.impulse += contact.normal * point.getAppliedImpulse();
        touch.points.push_back(contact);
    }
}

Contacts::Touch& Contacts::TouchOf(Shape& a, Shape& b) {
    // A step has one touch for each pair.
    const auto isOf = [&](const Touch& touch) { return touch.shapeA == &a && touch.shapeB == &b; };
    if (lastTouch < touches.size() && isOf(touches[lastTouch])) return touches[lastTouch];
    const auto found = std::find_if(touches.rbegin(), touches.rend(), isOf);
    if (found != touches.rend()) {
        // A reverse iterator to index 3 of 5 is 4 away from rend, hence the 1 taken off.
        lastTouch = static_cast<std::size_t>(touches.rend() - found) - 1;
        return *found;
    }
    lastTouch = touches.size();
    Touch& touch = touches.emplace_back(Touch{a.collider, b.collider, a.activation, b.activation});
    touch.shapeA = &a;
    touch.shapeB = &b;
    if (!spareLists.empty()) {
        touch.points = std::move(spareLists.back());
        spareLists.pop_back();
    }
    return touch;
}

// A collider with a new activation number makes a new pair: it gets an enter callback, while
// IsCurrent holds back the exit of the old one.
bool Contacts::Touch::IsSamePair(const Touch& other) const {
    return a == other.a && b == other.b && activationA == other.activationA && activationB == other.activationB;
}

bool Contacts::Touch::IsCurrent() const {
    return a && b && a->Internals().active && b->Internals().active && a->Internals().activation == activationA &&
           b->Internals().activation == activationB;
}

void Contacts::Dispatch() {
    std::vector<Touch> ended = std::exchange(previous, std::move(touches));
    touches.clear();
    for (const Touch& touch : previous) {
        bool lasts = false;
        for (Touch& old : ended) {
            if (!old.lasted && old.IsSamePair(touch)) old.lasted = lasts = true;
        }
        // A touch that sleeps still lasts, so it gets neither stay nor exit.
        if (!lasts) {
            Deliver(touch, &Component::OnCollisionEnter);
        } else if (!touch.asleep) {
            Deliver(touch, &Component::OnCollisionStay);
        }
    }
    for (const Touch& old : ended) {
        // Carries only the pair, so the velocity and impulse are zero and there are no points.
        if (!old.lasted) Deliver({old.a, old.b, old.activationA, old.activationB}, &Component::OnCollisionExit);
    }
    for (Touch& old : ended) {
        old.points.clear();
        spareLists.push_back(std::move(old.points));
    }
    ended.clear();
    if (touches.empty()) touches.swap(ended);
}

void Contacts::Deliver(const Touch& touch, Callback callback) {
    if (!touch.IsCurrent()) return;
    Collision collision{touch.b, touch.b->AttachedBody(), touch.a, touch.relativeVelocity, touch.impulse, touch.points};
    const auto call = [&](Component& component) { (component.*callback)(collision); };
    Broadcast(Receiver(*touch.a), call);

    // The first callback may have destroyed or switched off either collider.
    if (!touch.IsCurrent()) return;
    collision = {touch.a, touch.a->AttachedBody(), touch.b, -touch.relativeVelocity, -touch.impulse, touch.points};
    for (ContactPoint& contact : collision.contacts) contact.normal = -contact.normal;
    Broadcast(Receiver(*touch.b), call);
}

}  // namespace engine::physics

engine::Object& engine::Collision::object() const {
    return physics::Receiver(*collider);
}
