/*
 * Creates tweens and provides the handle that configures, joins and stops them. The free functions
 * pair a target with a way to read and write a value, mostly through Animate, and start a Track.
 * Handles hold that Track weakly, while the track system or an enclosing sequence keeps it alive,
 * so a call on a handle whose track is gone does nothing. A new track is already playing when its
 * handle is returned, so options belong in the same chain, before its first step.
 */
#include "packages/tween/Tween.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "packages/tween/Track.h"

using namespace engine;

namespace tween {
namespace {

template <class Change>
Tween Changing(const std::weak_ptr<Track>& handle, Change change) {
    // When the track is gone the change is skipped and an empty handle returned, so a chain can go
    // on without checks.
    const std::shared_ptr<Track> track = handle.lock();
    if (track) change(*track);
    return Tween(track);
}

// Gives rotations the name that Animate calls for numbers, vectors and colours.
Quat LerpUnclamped(Quat from, Quat to, float share) {
    return SlerpUnclamped(from, to, share);
}

// `get` and `set` take the target first, so they may be its member functions.
template <class Target, class Value, class Get, class Set>
Tween Animate(Ref<Target> target, Get get, Set set, Value to, float seconds) {
    return Tween(Track::Play(target.Get(), seconds, [=]() -> Track::Writer {
        // Read at the first step, not when the tween is made, so a delayed tween starts from
        // wherever the target is by then.
        const Value from = std::invoke(get, *target);
        return [=](float share) {
            using engine::LerpUnclamped;
            using tween::LerpUnclamped;
            // The last write is the target value itself, free of rounding. Blending is unclamped
            // because the back eases pass shares outside 0..1.
            std::invoke(set, *target, share == 1.0f ? to : LerpUnclamped(from, to, share));
        };
    }));
}

// Each write rereads the position and replaces one axis, so tweens on different axes of one
// transform can run together.
Tween LocalMoveAlong(int axis, Ref<Transform> target, float to, float seconds) {
    const auto set = [axis](Transform& moved, float value) {
        Vec3 position = moved.LocalPosition();
        position[axis] = value;
        moved.SetLocalPosition(position);
    };
    return Animate(
        target, [axis](Transform& moved) { return moved.LocalPosition()[axis]; }, set, to, seconds);
}

void ForEachOwnedBy(const Tracked& owner, void (Tween::*action)() const) {
    // Playing returns a copy, so actions whose callbacks start new tweens do not disturb the loop.
    // Nested tracks are skipped, but their sequence has taken over their owners and so is affected
    // as a whole.
    for (const auto& track : Track::Playing()) {
        if (!track->nested && track->IsOwnedBy(owner)) (Tween(track).*action)();
    }
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    return Changing(track, [&](Track& it) { it.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Changing(track, [&](Track& it) { it.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop kind) const {
    return Changing(track, [&](Track& it) {
        // Zero would leave no pass to show, so it counts as one; a negative count repeats without
        // end.
        it.loops = count == 0 ? 1 : count;
        it.loopKind = kind;
    });
}

Tween Tween::SetRealTime(bool realTime) const {
    return Changing(track, [&](Track& it) { it.realTime = realTime; });
}

Tween Tween::SetOwner(Component& owner) const {
    // Adds to the owners instead of replacing them; the tween ends as soon as one of them is gone.
    return Changing(track, [&](Track& it) { it.owners.emplace_back(owner); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return Changing(track, [&](Track& it) { it.onComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& step) const {
    // The step starts where the sequence now ends, and a later Join shares that start. Append 2 s,
    // Join 3 s, Append 1 s start at 0, 0 and 3, and last 4 s together.
    return Changing(track, [](Track& it) { it.lastAppendedStart = it.duration; }).Join(step);
}

Tween Tween::Join(const Tween& step) const {
    return Changing(track, [&](Track& it) {
        if (const auto added = step.track.lock()) it.AddStep(it.lastAppendedStart, added);
    });
}

Tween Tween::AppendInterval(float seconds) const {
    // The interval counts as the last appended step: after 2 s, an interval of 1 s makes the
    // length 3 s, and a Join that follows starts at 2.
    return Changing(track,
                    [&](Track& it) { it.lastAppendedStart = std::exchange(it.duration, it.duration + seconds); });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    // A track of no length that only completes. It is never handed to the system, and this pointer
    // keeps it alive until the sequence holds it.
    const auto step = std::make_shared<Track>();
    step->onComplete = std::move(callback);
    return Append(Tween(step));
}

bool Tween::IsActive() const {
    const auto playing = track.lock();
    // A lost owner counts at once, before the system has removed the track.
    return playing && !playing->ended && !playing->HasLostAnOwner();
}

void Tween::Kill() const {
    // Leaves the value where it is and does not call onComplete; the system drops the track after
    // its next pass.
    Changing(track, [](Track& it) { it.ended = true; });
}

void Tween::Complete() const {
    if (!IsActive()) return;
    Changing(track, [](Track& it) {
        // Jumps to the end and runs onComplete. An endless tween has no end to jump to and plays
        // on.
        if (it.loops > 0) it.Seek(it.TotalSeconds());
    });
}

Wait operator co_await(Tween tween) {
    // Resumes after a kill or the loss of an owner too, not only after completion.
    return Until([tween] { return !tween.IsActive(); });
}

Tween Sequence(Component& owner) {
    // Without a writer the track moves its steps instead, and its length grows from 0 as they are
    // added.
    return Tween(Track::Play(&owner, 0.0f, nullptr));
}

Tween Value(Component& owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    return Animate(
        Ref<Component>(owner), [get](Component&) { return get(); }, [set](Component&, float value) { set(value); }, to,
        seconds);
}

Tween Move(Ref<Transform> target, Vec3 to, float seconds) {
    return Animate(target, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween LocalMove(Ref<Transform> target, Vec3 to, float seconds) {
    return Animate(target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween LocalMoveY(Ref<Transform> target, float to, float seconds) {
    return LocalMoveAlong(1, target, to, seconds);
}

Tween LocalMoveZ(Ref<Transform> target, float to, float seconds) {
    return LocalMoveAlong(2, target, to, seconds);
}

Tween LocalRotate(Ref<Transform> target, Vec3 to, float seconds) {
    return Animate(target, &Transform::LocalRotation, &Transform::SetLocalRotation, Quat::Euler(to), seconds);
}

Tween LocalRotateBy(Ref<Transform> target, Vec3 angles, float seconds) {
    return Tween(Track::Play(target.Get(), seconds, [=]() -> Track::Writer {
        const Quat from = target->LocalRotation();
        // Scaling the angles allows full turns: 360° is at 180° halfway, whereas a blend between
        // two equal orientations would not move.
        return [=](float share) { target->SetLocalRotation(from * Quat::Euler(angles * share)); };
    }));
}

Tween Scale(Ref<Transform> target, Vec3 to, float seconds) {
    return Animate(target, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween AnchoredMove(Ref<ui::RectTransform> target, Vec2 to, float seconds) {
    return Animate(target, &ui::RectTransform::AnchoredPosition, &ui::RectTransform::SetAnchoredPosition, to, seconds);
}

Tween AnchoredMoveX(Ref<ui::RectTransform> target, float to, float seconds) {
    const auto get = [](ui::RectTransform& rect) { return rect.AnchoredPosition().x; };
    const auto set = [](ui::RectTransform& rect, float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); };
    return Animate(target, get, set, to, seconds);
}

Tween Fade(Ref<ui::CanvasGroup> target, float alpha, float seconds) {
    // A member pointer can be invoked to read alpha but not to assign it, hence a lambda for
    // writing.
    const auto set = [](ui::CanvasGroup& group, float value) { group.alpha = value; };
    return Animate(target, &ui::CanvasGroup::alpha, set, alpha, seconds);
}

Tween FadeGraphic(Ref<ui::Graphic> target, float alpha, float seconds) {
    const auto get = [](ui::Graphic& graphic) { return graphic.color.a; };
    return Animate(
        target, get, [](ui::Graphic& graphic, float value) { graphic.color.a = value; }, alpha, seconds);
}

Tween Tint(Ref<ui::Graphic> target, Color to, float seconds) {
    // Writes alpha as well, so of a Tint and a FadeGraphic on one graphic, the one started later
    // decides it.
    return Animate(
        target, &ui::Graphic::color, [](ui::Graphic& graphic, Color value) { graphic.color = value; }, to, seconds);
}

void KillAll(const Tracked& target) {
    ForEachOwnedBy(target, &Tween::Kill);
}

void CompleteAll(const Tracked& target) {
    ForEachOwnedBy(target, &Tween::Complete);
}

}  // namespace tween
