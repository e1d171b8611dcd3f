// Colliders give objects a shape: solid, or a trigger volume that only reports what enters it.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"

namespace engine {

class CollisionMesh;
class Rigidbody;
namespace physics {
class Shape;
struct Volume;
}  // namespace physics

// A collider belongs to the nearest Rigidbody on its object or above it; without one it is static, and costs nothing
// while it stands still. Any of them may be moved, scaled or resized at any time.
//
// Trigger callbacks come after each step, for each pair of colliders of which one is a trigger and one belongs to a
// body or is a character controller; never within one body, and never for mesh colliders. They go to the objects of
// both colliders and to those of their bodies. A collider that is switched off leaves without an exit, and enters
// afresh when it is switched on again.
class Collider : public Component {
public:
    // Of two that touch, the lower friction and the higher bounciness count.
    float friction = 0.6f;
    float bounciness = 0;
    // Keeps it out of every cast and overlap query, as suits a sensor.
    bool hiddenFromQueries = false;

    ~Collider() override;

    bool IsTrigger() const;
    void SetTrigger(bool value);
    // In the object's own space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);
    // Layers that it meets, or passes through, whatever the layer matrix says. Excluding wins.
    LayerMask IncludeLayers() const { return includeLayers; }
    LayerMask ExcludeLayers() const { return excludeLayers; }
    void SetIncludeLayers(LayerMask layers);
    void SetExcludeLayers(LayerMask layers);

    Ref<Rigidbody> AttachedBody() const;
    Bounds WorldBounds() const;
    // A point inside is its own answer.
    Vec3 ClosestPoint(Vec3 point) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

    // The engine's side.
    physics::Shape& Internals() const { return *shape; }
    // Its geometry about its centre, at that scale.
    virtual physics::Volume Geometry(Vec3 scale) const = 0;

protected:
    explicit Collider(Vec3 center);
    void Resized();

private:
    std::unique_ptr<physics::Shape> shape;
    Vec3 center;
    LayerMask includeLayers = 0, excludeLayers = 0;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3::One, Vec3 center = {}) : Collider(center), size(size) {}

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);
    physics::Volume Geometry(Vec3 scale) const override;

private:
    Vec3 size;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(center), radius(radius) {}

    float Radius() const { return radius; }
    void SetRadius(float value);
    physics::Volume Geometry(Vec3 scale) const override;

private:
    float radius;
};

// Upright in its object's space; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {})
        : Collider(center), radius(radius), height(height) {}

    float Radius() const { return radius; }
    float Height() const { return height; }
    void SetRadius(float value);
    void SetHeight(float value);
    physics::Volume Geometry(Vec3 scale) const override;

private:
    float radius, height;
};

// Exact triangles when static; on a body, other bodies meet its convex hull. Without a mesh it is nothing.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const CollisionMesh> mesh = {}) : Collider({}), mesh(std::move(mesh)) {}

    const std::shared_ptr<const CollisionMesh>& SharedMesh() const { return mesh; }
    void SetSharedMesh(std::shared_ptr<const CollisionMesh> value);
    physics::Volume Geometry(Vec3 scale) const override;

private:
    std::shared_ptr<const CollisionMesh> mesh;
};

class BoxTrigger : public BoxCollider {
public:
    explicit BoxTrigger(Vec3 size = Vec3::One, Vec3 center = {}) : BoxCollider(size, center) { SetTrigger(true); }
};

class SphereTrigger : public SphereCollider {
public:
    explicit SphereTrigger(float radius = 0.5f, Vec3 center = {}) : SphereCollider(radius, center) { SetTrigger(true); }
};

}  // namespace engine
