// An Animator plays keyed clips: each runs forward while its bool parameter is true, and back while it is false.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Curve.h"

namespace engine {

struct AnimationClip {
    // One value over the clip's seconds, and what it does.
    struct Track {
        Curve curve{};
        std::function<void(float value)> apply{};
    };

    // The curve's value scales the offset or the angles, from where the target is now.
    static Track Move(Transform& target, Vec3 offset, Curve curve);
    static Track Turn(Transform& target, Vec3 degrees, Curve curve);

    std::string parameter{};  // empty for a clip that always plays
    std::vector<Track> tracks{};
    bool loops = false;
    bool rewinds = true;  // otherwise it jumps to its start when the parameter falls
    float time = 0;       // s

    float Length() const;
};

class Animator : public Component {
public:
    std::vector<AnimationClip> clips;
    bool unscaledTime = false;

    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;

    void OnUpdate() override;

private:
    std::vector<std::string> raised;
};

}  // namespace engine
