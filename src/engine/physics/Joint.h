// A Joint ties the body on its object to another body, or to the world, leaving chosen axes free.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Rigidbody;
namespace physics {
class Link;
}

// The range of one axis of a joint, in metres or degrees from where it was joined.
struct JointAxis {
    float low = 0, high = 0;

    static constexpr JointAxis Locked() { return {0, 0}; }
    static constexpr JointAxis Free() { return {1, -1}; }
    static constexpr JointAxis Limited(float low, float high) { return {low, high}; }
    bool operator==(const JointAxis&) const = default;
};

// It takes hold in the next step, and again after any change of its settings. It rests while either body is inactive.
class Joint : public Component {
public:
    struct Settings {
        // Empty ties it to the world; a body that is destroyed lets it go.
        Ref<Rigidbody> connectedBody;
        Vec3 anchor{};  // in this object's space
        // In the connected body's space. With autoAnchor it is wherever the anchor lies when the joint takes hold.
        Vec3 connectedAnchor{};
        bool autoAnchor = true;
        // Measures the angles from where both bodies point the same way, not from their poses when it takes hold.
        bool alignAxes = false;
        JointAxis x{}, y{}, z{};
        // The roll must stay within 90 degrees.
        JointAxis pitch{}, yaw{}, roll{};
        bool bodiesCollide = false;

        bool operator==(const Settings&) const = default;
    };

    Settings settings;

    Joint();
    ~Joint() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<physics::Link> link;
};

}  // namespace engine
