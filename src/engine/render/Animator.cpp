/*
 * Moves each clip's time on every update and hands the curves' values at that time to its tracks.
 * SetBool only changes the list of raised names, which the next OnUpdate reads to choose between
 * forward and back.
 */
#include "engine/render/Animator.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {
namespace {

float Advanced(const AnimationClip& clip, bool playing, float dt) {
    if (!playing) return clip.rewinds ? std::max(clip.time - dt, 0.0f) : 0;
    const float length = clip.Length();
    // With a length of 2, a step of 0.2 from 1.9 gives 0.1 in a loop and 2 otherwise. A loop
    // without length stays at 0, as there is nothing to wrap around.
    return clip.loops && length > 0 ? Repeat(clip.time + dt, length) : std::min(clip.time + dt, length);
}

}  // namespace

// The rest position is taken when the track is made. Each value sets the position afresh from it,
// so nothing drifts and a value of 0 puts the target back.
AnimationClip::Track AnimationClip::Move(Transform& target, Vec3 offset, Curve curve) {
    return {std::move(curve), [moved = Ref<Transform>(target), rest = target.LocalPosition(), offset](float value) {
                if (moved) moved->SetLocalPosition(rest + offset * value);
            }};
}

AnimationClip::Track AnimationClip::Turn(Transform& target, Vec3 degrees, Curve curve) {
    return {std::move(curve), [turned = Ref<Transform>(target), rest = target.LocalRotation(), degrees](float value) {
                if (turned) turned->SetLocalRotation(rest * Quat::Euler(degrees * value));
            }};
}

float AnimationClip::Length() const {
    float length = 0;
    for (const Track& track : tracks) {
        // Relies on the keys being in order of time.
        if (!track.curve.keys.empty()) length = std::max(length, track.curve.keys.back().time);
    }
    return length;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    std::erase(raised, parameter);
    if (value) raised.emplace_back(parameter);
}

bool Animator::GetBool(std::string_view parameter) const {
    return std::find(raised.begin(), raised.end(), parameter) != raised.end();
}

void Animator::OnUpdate() {
    const float dt = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    for (AnimationClip& clip : clips) {
        const float time = Advanced(clip, clip.parameter.empty() || GetBool(clip.parameter), dt);
        // A clip at rest or at its end writes nothing, which leaves its targets free for others to
        // move.
        if (time == clip.time) continue;
        clip.time = time;
        for (const AnimationClip::Track& track : clip.tracks) track.apply(track.curve.Evaluate(time));
    }
}

}  // namespace engine
