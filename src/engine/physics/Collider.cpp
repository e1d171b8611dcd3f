/*
 * Holds the colliders' settings and keeps the physics world informed of them. Each collider owns
 * one Shape for its whole life, which enters the world on enabling and leaves it on disabling.
 * Most setters compare the old value with the new and stop when they are equal; otherwise they
 * report the shape as moved or as changed. The Geometry overrides turn sizes and a scale into a
 * Volume about the collider's centre.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/CollisionMesh.h"
#include "engine/physics/internal/Body.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/World.h"

namespace engine {

using namespace physics;

// The shape receives a collider that is still being built, so it must not ask for Geometry yet:
// that is pure virtual until the derived class is constructed.
Collider::Collider(Vec3 center) : shape(std::make_unique<Shape>(*this)), center(center) {}

// Defined here because the unique_ptr needs the complete Shape, which the header only declares.
Collider::~Collider() = default;

bool Collider::IsTrigger() const {
    return shape->trigger;
}

void Collider::SetTrigger(bool value) {
    if (std::exchange(shape->trigger, value) != value) World::Get().Changed(*shape);
}

void Collider::SetCenter(Vec3 value) {
    if (std::exchange(center, value) == value) return;
    // Needed even while inactive; only the world's notice depends on being active.
    shape->Reshaped();
    if (shape->active) World::Get().Moved(*shape);
}

void Collider::SetIncludeLayers(LayerMask layers) {
    if (std::exchange(includeLayers, layers) != layers) World::Get().Changed(*shape);
}

void Collider::SetExcludeLayers(LayerMask layers) {
    if (std::exchange(excludeLayers, layers) != layers) World::Get().Changed(*shape);
}

void Collider::Resized() {
    shape->Reshaped();
    if (!shape->active) return;
    // A trigger of a simple form is only reported as moved; solid shapes and all meshes are
    // reported as changed.
    if (shape->trigger && !shape->IsMesh()) {
        World::Get().Moved(*shape);
    } else {
        World::Get().Changed(*shape);
    }
}

Ref<Rigidbody> Collider::AttachedBody() const {
    // While the shape is out of the world or awaits a rebuild, its body link is not used and the
    // parents are searched instead.
    if (!shape->active || shape->awaitsRebuild) return GetInParents<Rigidbody>(Inactive::Include);
    return shape->body ? &shape->body->owner : nullptr;
}

Bounds Collider::WorldBounds() const {
    const Volume volume = shape->VolumeAt(transform().WorldPose());
    if (volume.IsEmpty()) return {};
    const Aabb box = volume.Bounds();
    return {FromBullet(box.min), FromBullet(box.max)};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const Volume volume = shape->VolumeAt(transform().WorldPose());
    if (volume.IsEmpty()) return point;
    // A mesh is searched outward, since the point is mostly close to it.
    constexpr float FirstReach = 1, Growth = 8, LastReach = 1e5f;
    // Tries 1, 8, 64, 512, 4096 and 32768; the next would pass the last reach. A point found
    // beyond the current reach is not accepted but sought again with a wider one. If all fail, the
    // point itself is returned.
    for (float reach = FirstReach; reach < LastReach; reach *= Growth) {
        const auto found = volume.ClosestPoint(ToBullet(point), reach);
        if (found && found->distance(ToBullet(point)) <= reach) return FromBullet(*found);
    }
    return point;
}

void Collider::OnEnable() {
    World::Get().Add(*shape);
}

void Collider::OnDisable() {
    World::Get().Remove(*shape);
}

void Collider::OnParentChanged() {
    // Another parent may mean another body.
    World::Get().Changed(*shape);
}

void Collider::OnLayerChanged() {
    World::Get().Changed(*shape);
}

void BoxCollider::SetSize(Vec3 value) {
    if (std::exchange(size, value) != value) Resized();
}

Volume BoxCollider::Geometry(Vec3 scale) const {
    // Half sizes, made positive for mirrored scales: a size of 2 at scale -3 gives 3.
    return {.kind = Volume::Kind::Box, .extent = ToBullet(Abs(Scale(size, scale)) / 2)};
}

void SphereCollider::SetRadius(float value) {
    if (std::exchange(radius, value) != value) Resized();
}

Volume SphereCollider::Geometry(Vec3 scale) const {
    const Vec3 stretch = Abs(scale);
    // A sphere cannot stretch unevenly, so the largest axis counts: radius 0.5 at scale {1, 3, 2}
    // gives 1.5.
    return {.kind = Volume::Kind::Capsule, .radius = radius * std::max({stretch.x, stretch.y, stretch.z})};
}

void CapsuleCollider::SetRadius(float value) {
    if (std::exchange(radius, value) != value) Resized();
}

void CapsuleCollider::SetHeight(float value) {
    if (std::exchange(height, value) != value) Resized();
}

// The extent is half the height less one cap: radius 0.5 and height 2 leave 0.5. At scale {3, 1,
// 3} the radius is 1.5 and the difference negative, so it is held at 0 and a sphere remains.
Volume CapsuleCollider::Geometry(Vec3 scale) const {
    const Vec3 stretch = Abs(scale);
    const float scaledRadius = radius * std::max(stretch.x, stretch.z);
    return {.kind = Volume::Kind::Capsule,
            .extent = {0, std::max(0.0f, height * stretch.y / 2 - scaledRadius), 0},
            .radius = scaledRadius};
}

// Does not compare first: giving an active collider the same mesh still takes it out and puts it
// back.
void MeshCollider::SetSharedMesh(std::shared_ptr<const CollisionMesh> value) {
    // The simulation must let go of the old triangles before they are freed.
    const bool active = Internals().active;
    if (active) OnDisable();
    mesh = std::move(value);
    if (active) OnEnable();
}

Volume MeshCollider::Geometry(Vec3 scale) const {
    // A zero on any axis leaves no volume, so the mesh is withheld altogether. Otherwise the scale
    // is passed on with its signs.
    const bool flattened = scale.x * scale.y * scale.z == 0;
    return {.kind = Volume::Kind::Mesh,
            .extent = ToBullet(scale),
            .triangles = mesh && !flattened ? mesh->Triangles() : nullptr,
            .mesh = flattened ? nullptr : mesh.get()};
}

}  // namespace engine
