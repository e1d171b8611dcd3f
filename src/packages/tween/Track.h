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
        double start = 0;  // seconds into the sequence
        std::shared_ptr<Track> track;
    };

    // Makes a playing track. `begin` runs at its first step, to read the start value.
    static std::shared_ptr<Track> Play(const engine::Tracked* owner, float seconds, std::function<Writer()> begin);
    static std::vector<std::shared_ptr<Track>> Playing();

    double TotalSeconds() const;
    bool HasLostAnOwner() const;
    bool IsOwnedBy(const engine::Tracked& owner) const;
    // Moves to that many seconds after its start, completing when that is the end.
    void Seek(double seconds);
    void AddStep(double start, const std::shared_ptr<Track>& step);

    std::vector<engine::Ref<const engine::Tracked>> owners;
    std::function<Writer()> begin;
    std::function<void()> onComplete;
    std::vector<Step> steps;
    double lastAppendedStart = 0;

    // Times are summed in double, so that long runs of frames neither drift nor fall a frame short of the end.
    double duration = 0;  // seconds of one pass
    double delay = 0;     // seconds
    int loops = 1;
    Loop loopKind = Loop::Restart;
    Ease ease = DefaultEase;
    bool realTime = false;

    double elapsed = 0;
    bool nested = false;
    bool ended = false;

private:
    void ShowPass(int pass, double share);
    void SeekSteps(double seconds);

    Writer write;
    int shownPass = 0;
    double stepsAt = 0;
    bool begun = false;
    bool atEnd = false;
};

}  // namespace tween
