// What a Tween handle points at: one animated value, or a sequence of other tracks.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "packages/tween/Tween.h"

namespace tween {

struct Track {
    // Writes the value at an eased share of the way.
    using Writer = std::function<void(float share)>;

    struct Step {
        float start = 0.0f;  // seconds into the sequence
        std::shared_ptr<Track> track;
    };

    // Makes a playing track. `begin` runs at its first step, to read the start value.
    static std::shared_ptr<Track> Play(const engine::Tracked* owner, float seconds, std::function<Writer()> begin);
    static std::vector<std::shared_ptr<Track>> Playing();

    float TotalSeconds() const;
    bool HasLostAnOwner() const;
    bool IsOwnedBy(const engine::Tracked& owner) const;
    // Moves to that many seconds after its start, completing when that is the end.
    void Seek(float seconds);
    void AddStep(float start, const std::shared_ptr<Track>& step);

    std::vector<engine::Ref<const engine::Tracked>> owners;
    std::function<Writer()> begin;
    std::function<void()> onComplete;
    std::vector<Step> steps;
    float lastAppendedStart = 0.0f;

    float duration = 0.0f;  // seconds of one pass
    float delay = 0.0f;     // seconds
    int loops = 1;
    Loop loopKind = Loop::Restart;
    Ease ease = DefaultEase;
    bool realTime = false;

    float elapsed = 0.0f;
    bool nested = false;
    bool ended = false;

private:
    void ShowPass(int pass, float share);
    void SeekSteps(float seconds);

    Writer write;
    int shownPass = 0;
    float stepsAt = 0.0f;
    bool begun = false;
    bool atEnd = false;
};

}  // namespace tween
