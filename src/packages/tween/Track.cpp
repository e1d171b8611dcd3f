#include "packages/tween/Track.h"

#include <algorithm>

#include "engine/core/System.h"
#include "engine/core/Time.h"

using namespace engine;

namespace tween {
namespace {

class TweenSystem : public System {
public:
    std::vector<std::shared_ptr<Track>> tracks;

    // Tracks that a callback starts take their first step in the next frame.
    void AfterUpdate() override {
        for (std::size_t i = 0, count = tracks.size(); i < count; ++i) Advance(*tracks[i]);
        std::erase_if(tracks, [](const auto& track) { return track->ended || track->nested; });
    }

private:
    static void Advance(Track& track) {
        if (track.HasLostAnOwner()) track.ended = true;
        if (track.ended || track.nested) return;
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
    track->owners.emplace_back(owner);
    track->duration = std::max(seconds, 0.0f);
    track->begin = std::move(begin);
    GetSystem<TweenSystem>().tracks.push_back(track);
    return track;
}

std::vector<std::shared_ptr<Track>> Track::Playing() {
    return GetSystem<TweenSystem>().tracks;
}

float Track::TotalSeconds() const {
    return loops < 0 ? Infinity : delay + duration * static_cast<float>(loops);
}

bool Track::HasLostAnOwner() const {
    return std::any_of(owners.begin(), owners.end(), [](const auto& owner) { return !owner; });
}

bool Track::IsOwnedBy(const Tracked& owner) const {
    return std::find(owners.begin(), owners.end(), &owner) != owners.end();
}

void Track::Seek(float seconds) {
    const bool reachesEnd = seconds >= TotalSeconds();
    if (ended || (reachesEnd && atEnd)) return;
    elapsed = seconds;
    if (seconds < delay && !begun) return;
    if (!std::exchange(begun, true) && begin) write = begin();

    atEnd = reachesEnd;
    const float passes = duration > 0.0f ? std::max(seconds - delay, 0.0f) / duration : 0.0f;
    if (reachesEnd) {
        ShowPass(loops - 1, 1.0f);
    } else {
        ShowPass(FloorToInt(passes), passes - std::floor(passes));
    }
    if (!reachesEnd || ended) return;
    ended = !nested;
    if (const auto callback = onComplete) callback();
}

void Track::ShowPass(int pass, float share) {
    const auto directed = [this](int ofPass, float t) {
        return loopKind == Loop::Yoyo && ofPass % 2 == 1 ? 1.0f - t : t;
    };
    if (write) {
        write(Evaluate(ease, directed(pass, share)));
        return;
    }
    if (pass != shownPass) SeekSteps(directed(std::exchange(shownPass, pass), 1.0f) * duration);
    SeekSteps(directed(pass, share) * duration);
}

// Backwards the later steps go first, so that an earlier step on the same value has the last word.
void Track::SeekSteps(float seconds) {
    const bool forwards = seconds >= std::exchange(stepsAt, seconds);
    for (std::size_t i = 0; i < steps.size() && !ended; ++i) {
        const Step step = steps[forwards ? i : steps.size() - 1 - i];
        const bool over = seconds >= step.start + step.track->TotalSeconds();
        if (seconds >= step.start || !forwards) step.track->Seek(over ? Infinity : seconds - step.start);
    }
}

void Track::AddStep(float start, const std::shared_ptr<Track>& step) {
    step->nested = true;
    step->loops = std::max(step->loops, 1);
    steps.push_back({start, step});
    owners.insert(owners.end(), step->owners.begin(), step->owners.end());
    duration = std::max(duration, start + step->TotalSeconds());
}

}  // namespace tween
