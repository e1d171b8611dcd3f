// The simulation's settings, and questions about what is where.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// Casts and overlap queries leave this layer out unless their mask asks for it.
inline constexpr int IgnoreQueriesLayer = 2;
inline constexpr LayerMask DefaultQueryLayers = ~LayerBit(IgnoreQueriesLayer);

enum class Triggers { Hit, Ignore };

struct QueryFilter {
    LayerMask layers = DefaultQueryLayers;
    Triggers triggers = Triggers::Hit;
    const Rigidbody* ignoredBody = nullptr;
    const Collider* ignoredCollider = nullptr;
};

struct RaycastHit {
    Ref<Collider> collider;
    Ref<Rigidbody> body;  // empty for a static collider
    Vec3 point{}, normal{};
    float distance = 0;
};

struct Penetration {
    Vec3 direction{};
    float distance = 0;
};

// Queries see colliders on bodies where the last step or SyncTransforms left them, and all others where they are.
class Physics {
public:
    static constexpr Vec3 Gravity{0, -9.81f, 0};

    // The nearest hit. A collider that the cast starts in is not hit. Directions need not be of unit length.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter = {});
    static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                                const QueryFilter& filter = {});
    // The same as a Raycast of each ray in turn, all with the one filter, into `hits`. Rays a few metres long that lie
    // close together, as a vehicle's wheel probes do, share the search for what they may meet.
    static void Raycasts(std::span<const Ray> rays, std::span<const float> maxDistances, const QueryFilter& filter,
                         std::span<std::optional<RaycastHit>> hits);
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter = {});
    static bool CheckSphere(Vec3 center, float radius, const QueryFilter& filter = {});
    // The shortest move that takes `a` out of `b`, were their objects at these poses; nothing when they are apart.
    // A mesh collider is only told from spheres and capsules.
    static std::optional<Penetration> ComputePenetration(const Collider& a, const Pose& poseA, const Collider& b,
                                                         const Pose& poseB);
    // Brings the simulation up to date with every transform now, instead of at the next step.
    static void SyncTransforms();

    // The layer matrix, for contacts and triggers alike. At first every layer meets every other.
    static bool LayersMeet(int a, int b);
    static LayerMask LayersMet(int layer);
    static void SetLayersMeet(int a, int b, bool meet);
    // Lets a layer meet exactly these.
    static void SetLayerMeets(int layer, LayerMask others);

    // While off, OnPhysicsStep still runs but nothing moves and nothing is reported. A new scene starts with it on.
    static bool IsSimulating();
    static void SetSimulating(bool value);
};

}  // namespace engine
