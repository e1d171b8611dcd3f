#include "engine/physics/internal/TriggerPass.h"

#include <algorithm>
#include <cstdint>

#include "engine/physics/internal/Body.h"
#include "engine/physics/internal/Convert.h"

namespace engine::physics {
namespace {

bool CanPair(const Shape& a, const Shape& b) {
    if (&a == &b || a.IsMesh() || b.IsMesh() || !(a.trigger || b.trigger)) return false;
    if (a.body == b.body && (a.body || !(a.walker || b.walker))) return false;
    return a.Meets(b);
}

bool WantsTriggerStay(Object& object) {
    bool wanted = false;
    Broadcast(object, [&](Component& component) { wanted = wanted || component.WantsTriggerStay(); });
    return wanted;
}

bool ListensForStay(const Shape& shape) {
    return WantsTriggerStay(shape.collider.object()) || (shape.body && WantsTriggerStay(shape.body->owner.object()));
}

bool IsSphere(const Volume& volume) {
    return volume.kind == Volume::Kind::Capsule && volume.extent.isZero();
}

lanes::Lanes Absolute(lanes::Lanes value) {
    using Bits = std::uint32_t __attribute__((vector_size(16)));
    return reinterpret_cast<lanes::Lanes>(reinterpret_cast<Bits>(value) & (~0u >> 1));
}

// The box's invXform of the point, three axes at once with its sums in their order: the trigger pass takes points
// into a box's axes several times for each pair that it tests.
lanes::Lanes ToLocal(const Volume& box, const btVector3& point) {
    const btMatrix3x3& basis = box.pose.getBasis();
    const btVector3 offset = point - box.pose.getOrigin();
    return ToLanes(basis[0]) * offset.x() + ToLanes(basis[1]) * offset.y() + ToLanes(basis[2]) * offset.z();
}

// How far the point lies inside the box; negative outside.
float Depth(const Volume& box, const btVector3& point) {
    const lanes::Lanes room = ToLanes(box.extent) - Absolute(ToLocal(box, point));
    // The least of the three, picked as minAxis picks it.
    return room[0] < room[1] ? (room[0] < room[2] ? room[0] : room[2]) : (room[1] < room[2] ? room[1] : room[2]);
}

// The middle of where the box around `b`, in the axes of `a`, overlaps `a`: deep in both when they lie side by side.
btVector3 MiddleOfOverlap(const Volume& a, const Volume& b) {
    const lanes::Lanes centre = ToLocal(a, b.pose.getOrigin());
    // Column by column, the terms of transposeTimes and of turning the half size by its rows, in their order.
    const btMatrix3x3 &axesA = a.pose.getBasis(), &axesB = b.pose.getBasis();
    const auto column = [&](int j) {
        return Absolute(ToLanes(axesA[0]) * axesB[0][j] + ToLanes(axesA[1]) * axesB[1][j] +
                        ToLanes(axesA[2]) * axesB[2][j]);
    };
    const lanes::Lanes reach = column(0) * b.extent.x() + column(1) * b.extent.y() + column(2) * b.extent.z();
    const lanes::Lanes lowest = centre - reach, highest = centre + reach;
    btVector3 low(lowest[0], lowest[1], lowest[2]), high(highest[0], highest[1], highest[2]);
    low.setMax(-a.extent);
    high.setMin(a.extent);
    return a.pose((low + high) / 2);
}

// More than the tests of two boxes could get wrong by rounding.
float Rounding(const Volume& a, const Volume& b) {
    return 1e-5f * (a.pose.getOrigin().length() + b.pose.getOrigin().length() + a.extent.length() + b.extent.length()) +
           1e-4f;
}

// The radius of a ball that lies in both boxes, less more than the test could get wrong by rounding; not above zero
// when none was found. Such boxes overlap, and go on overlapping until one of them has moved that far: each still holds
// a ball of what is left of the radius around where the ball went, and the two balls meet.
float SharedRoom(const Volume& a, const Volume& b) {
    const btVector3 centreA = a.pose.getOrigin(), centreB = b.pose.getOrigin();
    const auto roomAt = [&](const btVector3& point) { return std::min(Depth(a, point), Depth(b, point)); };
    const float rounding = Rounding(a, b);
    float radius = std::max(roomAt(centreA), roomAt(centreB));
    if (radius <= rounding) radius = std::max({radius, roomAt(MiddleOfOverlap(a, b)), roomAt(MiddleOfOverlap(b, a))});
    return radius - rounding;
}

// How far the two can surely move before they begin or cease to overlap.
float Slack(const Shape& a, const Shape& b) {
    if (IsSphere(b.volume) && b.volume.radius > a.volume.radius) return Slack(b, a);
    if (IsSphere(a.volume)) {
        const btVector3 centre = a.volume.pose.getOrigin();
        return std::abs(b.volume.ClosestPoint(centre)->distance(centre) - a.volume.radius);
    }
    btVector3 gap = a.bounds.min - b.bounds.max;
    gap.setMax(b.bounds.min - a.bounds.max);
    return std::max(0.0f, gap[gap.maxAxis()]);
}

}  // namespace

void TriggerPass::Moved(Shape& shape) {
    if (!std::exchange(shape.awaitsTriggerPass, true)) moved.push_back(&shape);
    if (!shape.needsNeighbours) return;
    for (LayerMask left = shape.includes; left; left &= left - 1) {
        includedBy[std::countr_zero(left)] |= LayerBit(shape.layer);
    }
}

void TriggerPass::Remove(Shape& shape) {
    if (std::exchange(shape.awaitsTriggerPass, false)) std::erase(moved, &shape);
    while (!shape.pairs.empty()) Erase(shape.pairs.back());
}

void TriggerPass::Run() {
    for (Shape* shape : moved) {
        shape->awaitsTriggerPass = false;
        const bool rearranged = std::exchange(shape->needsNeighbours, false);
        if (rearranged) FindNeighbours(*shape);
        for (TriggerPair* pair : shape->pairs) {
            // A pair of two that moved is tested in the turn of the second.
            if (pair->a->awaitsTriggerPass || pair->b->awaitsTriggerPass) continue;
            if (pair->a->travelled + pair->b->travelled >= pair->settledUntil) Test(*pair);
        }
    }
    moved.clear();
    for (const TriggerPair* pair : staying) Queue(*pair, &Component::OnTriggerStay);
}

void TriggerPass::FindNeighbours(Shape& shape) {
    ++visit;
    for (std::size_t i = shape.pairs.size(); i-- > 0;) {
        TriggerPair* pair = shape.pairs[i];
        Shape& other = pair->a == &shape ? *pair->b : *pair->a;
        if (CanPair(shape, other) && (pair->overlapping || shape.roomyBounds.Touches(other.roomyBounds))) {
            other.visit = visit;
        } else {
            Erase(pair);
        }
    }
    if (!shape.leaf || shape.IsMesh()) return;

    const LayerMask layers = (shape.meets | includedBy[shape.layer]) & ~shape.excludes;
    index.Search(shape.roomyBounds, shape.trigger ? layers : 0, layers, [&](Shape& other) {
        if (other.visit == visit || !CanPair(shape, other)) return;
        auto* pair = new TriggerPair{&shape, &other};
        shape.pairs.push_back(pair);
        other.pairs.push_back(pair);
    });
}

void TriggerPass::Test(TriggerPair& pair) {
    const Shape& a = *pair.a;
    const Shape& b = *pair.b;
    const bool near = a.bounds.Touches(b.bounds);
    const bool boxes = a.volume.kind == Volume::Kind::Box && b.volume.kind == Volume::Kind::Box;
    // Room for a ball in both settles the test at once.
    const float room = near && boxes ? SharedRoom(a.volume, b.volume) : 0;
    // Boxes whose bounds touch may still be found apart, and then by how far, which spares the test for a while.
    float gap = 0;
    const bool overlapping =
        near && (room > 0 || (boxes ? BoxesOverlap(a.volume, b.volume, gap) : Overlap(a.volume, b.volume)));
    // Room for a ball settles it for as long as the room lasts; otherwise, for as long as they are surely apart.
    const float settled = room > 0  ? room
                          : gap > 0 ? std::max(Slack(a, b), gap - Rounding(a.volume, b.volume))
                                    : Slack(a, b);
    pair.settledUntil = a.travelled + b.travelled + settled;
    if (overlapping == pair.overlapping) return;

    pair.overlapping = overlapping;
    Queue(pair, overlapping ? &Component::OnTriggerEnter : &Component::OnTriggerExit);
    SetReportsStay(pair, overlapping && (ListensForStay(a) || ListensForStay(b)));
}

void TriggerPass::Erase(TriggerPair* pair) {
    SetReportsStay(*pair, false);
    for (Shape* shape : {pair->a, pair->b}) {
        *std::find(shape->pairs.rbegin(), shape->pairs.rend(), pair) = shape->pairs.back();
        shape->pairs.pop_back();
    }
    delete pair;
}

void TriggerPass::SetReportsStay(TriggerPair& pair, bool value) {
    if (std::exchange(pair.reportsStay, value) == value) return;
    if (value) {
        staying.push_back(&pair);
    } else {
        std::erase(staying, &pair);
    }
}

void TriggerPass::Queue(const TriggerPair& pair, Callback callback) {
    reports.push_back({{pair.a->collider, pair.a->activation}, {pair.b->collider, pair.b->activation}, callback});
}

bool TriggerPass::Side::IsCurrent() const {
    return collider && collider->Internals().active && collider->Internals().activation == activation;
}

void TriggerPass::Dispatch() {
    for (const Report& report : std::exchange(reports, {})) {
        Deliver(report.a, report.b, report.callback);
        Deliver(report.b, report.a, report.callback);
    }
}

void TriggerPass::Deliver(const Side& to, const Side& other, Callback callback) {
    if (!to.IsCurrent() || !other.IsCurrent()) return;
    Collider& otherCollider = *other.collider;
    const auto call = [&](Component& component) { (component.*callback)(otherCollider); };
    Object& own = to.collider->object();
    Broadcast(own, call);

    const Body* body = to.collider->Internals().body;
    if (body && &body->owner.object() != &own && to.IsCurrent() && other.IsCurrent()) {
        Broadcast(body->owner.object(), call);
    }
}

}  // namespace engine::physics
