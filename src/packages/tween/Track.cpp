/*
 * Plays tracks: once a frame the system advances those that are neither nested nor ended, then
 * drops the finished ones. Seek turns a time into a pass and a share of it, and ShowPass either
 * writes an eased value or moves the steps of a sequence. Steps are tracks themselves, driven by
 * their sequence through the same Seek.
 */
#include "packages/tween/Track.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/System.h"
#include "engine/core/Time.h"

using namespace engine;

namespace tween {
namespace {

// Frame times come as floats, each rounded by up to a part in 2^24: an end that their exact sum reaches is reached
// also when their rounded sum lies a little short of it.
bool Reaches(double seconds, double end) {
    constexpr double Rounding = 1e-7, Least = 1e-6;
    // For an endless track the right side is infinity minus infinity, which is not a number, so
    // the end is never reached.
    return seconds >= end - std::max(Least, end * Rounding);
}

class TweenSystem : public System {
public:
    std::vector<std::shared_ptr<Track>> tracks;

    // Tracks that a callback starts take their first step in the next frame.
    void AfterUpdate() override {
        // Callbacks may append to the list, so it is walked by index up to the count taken
        // beforehand.
        for (std::size_t i = 0, count = tracks.size(); i < count; ++i) Advance(*tracks[i]);
        std::erase_if(tracks, [](const auto& track) { return track->ended || track->nested; });
    }

private:
    static void Advance(Track& track) {
        if (track.HasLostAnOwner()) track.ended = true;
        if (track.ended || track.nested) return;
        // Stays false if a writer or callback throws; the track is then ended rather than run
        // again next frame.
        bool survived = false;
        Guarded(nullptr, [&] {
            track.Seek(track.elapsed + (track.realTime ? Time::UnscaledDelta() : Time::Delta()));
            survived = true;
        });
        if (!survived) track.ended = true;
    }
};

}  // namespace

std::shared_ptr<Track> Track::Play(const Tracked* owner, float seconds, std::function<Writer()> begin) {
    auto track = std::make_shared<Track>();
    // A null owner counts as lost, so such a track ends before `begin` can use its target.
    track->owners.emplace_back(owner);
    track->duration = std::max<double>(seconds, 0);
    track->begin = std::move(begin);
    GetSystem<TweenSystem>().tracks.push_back(track);
    return track;
}

std::vector<std::shared_ptr<Track>> Track::Playing() {
    return GetSystem<TweenSystem>().tracks;
}

double Track::TotalSeconds() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

bool Track::HasLostAnOwner() const {
    return std::any_of(owners.begin(), owners.end(), [](const auto& owner) { return !owner; });
}

bool Track::IsOwnedBy(const Tracked& owner) const {
    return std::find(owners.begin(), owners.end(), &owner) != owners.end();
}

void Track::Seek(double seconds) {
    const bool reachesEnd = Reaches(seconds, TotalSeconds());
    // A nested track is not marked ended at its end, so this keeps its sequence from completing it
    // again each frame.
    if (ended || (reachesEnd && atEnd)) return;
    elapsed = seconds;
    if (seconds < delay && !begun) return;
    // Runs once, after the delay; later passes and rewinds reuse the start value read here.
    if (!std::exchange(begun, true) && begin) write = begin();

    atEnd = reachesEnd;
    const double passes = duration > 0 ? std::max(seconds - delay, 0.0) / duration : 0;
    if (reachesEnd) {
        // The end is the last pass at its full share, not the start of a pass that does not exist.
        ShowPass(loops - 1, 1);
    } else {
        const double pass = std::floor(passes);
        ShowPass(static_cast<int>(pass), passes - pass);
    }
    if (!reachesEnd || ended) return;
    ended = !nested;
    // Called through a copy, so the callback may replace onComplete while it runs.
    if (const auto callback = onComplete) callback();
}

void Track::ShowPass(int pass, double share) {
    const auto directed = [this](int ofPass, double t) {
        return loopKind == Loop::Yoyo && ofPass % 2 == 1 ? 1 - t : t;
    };
    if (write) {
        write(Evaluate(ease, static_cast<float>(directed(pass, share))));
        return;
    }
    // A sequence first finishes the pass it was showing, so that steps near its end are not
    // skipped by a long frame. It applies no ease of its own.
    if (pass != shownPass) SeekSteps(directed(std::exchange(shownPass, pass), 1) * duration);
    SeekSteps(directed(pass, share) * duration);
}

// Backwards the later steps go first, so that an earlier step on the same value has the last word.
void Track::SeekSteps(double seconds) {
    const bool forwards = seconds >= std::exchange(stepsAt, seconds);
    for (std::size_t i = 0; i < steps.size() && !ended; ++i) {
        // A copy, because a callback may add steps and move the list.
        const Step step = steps[forwards ? i : steps.size() - 1 - i];
        const bool over = Reaches(seconds, step.start + step.track->TotalSeconds());
        if (seconds >= step.start || !forwards) {
            // Infinity brings the step to its exact end even when rounding leaves the sequence
            // slightly short of it.
            step.track->Seek(over ? std::numeric_limits<double>::infinity() : seconds - step.start);
        }
    }
}

void Track::AddStep(double start, const std::shared_ptr<Track>& step) {
    step->nested = true;
    // A sequence needs a finite length, so an endless step plays once. Its delay and loops are
    // measured now; later changes do not lengthen the sequence.
    step->loops = std::max(step->loops, 1);
    steps.push_back({start, step});
    owners.insert(owners.end(), step->owners.begin(), step->owners.end());
    duration = std::max(duration, start + step->TotalSeconds());
}

}  // namespace tween
