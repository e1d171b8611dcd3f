// Animates values, transforms and widgets over time, alone or in sequences.
//
//     tween::Scale(transform(), {1, 1, 1}, 0.2f).SetEase(Ease::OutBack).SetRealTime();
//     opening = tween::Sequence(*this).Append(tween::Fade(group, 1, 0.3f)).Join(...).OnComplete([this] { ... });
//     co_await tween::LocalRotate(arm, {0, 0, 85}, 0.4f);
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "packages/tween/Ease.h"

namespace engine::ui {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace engine::ui

namespace tween {

struct Track;

enum class Loop { Restart, Yoyo };
inline constexpr int Forever = -1;

// A handle, cheap to copy and safe to use when empty or over. A tween plays from the moment it is made, in scaled
// time, and reads its start value on its first step. It ends, without completing, when its target is destroyed;
// deactivating the target does not stop it.
class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<Track>& track) : track(track) {}

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // `count` passes in all; there and back is two.
    Tween SetLoops(int count, Loop kind = Loop::Restart) const;
    Tween SetRealTime(bool realTime = true) const;
    // Also ends the tween with this component: for callbacks that capture one which is not the target.
    Tween SetOwner(engine::Component& owner) const;
    Tween OnComplete(std::function<void()> callback) const;

    // For a sequence. Append starts a step after all earlier ones; Join starts it together with the last appended.
    Tween Append(const Tween& step) const;
    Tween Join(const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;

    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

    // Stops where it is; no callback runs.
    void Kill() const;
    // Jumps to the end and runs the callbacks inside the call. An endless tween is left running.
    void Complete() const;

private:
    std::weak_ptr<Track> track;
};

// Waits until the tween has completed or been killed.
engine::Wait operator co_await(Tween tween);

// An empty sequence that ends with `owner`, or with the target of any of its steps.
Tween Sequence(engine::Component& owner);

Tween Value(engine::Component& owner, std::function<float()> get, std::function<void(float)> set, float to,
            float seconds);

Tween Move(engine::Ref<engine::Transform> target, engine::Vec3 to, float seconds);
Tween LocalMove(engine::Ref<engine::Transform> target, engine::Vec3 to, float seconds);
Tween LocalMoveY(engine::Ref<engine::Transform> target, float to, float seconds);
Tween LocalMoveZ(engine::Ref<engine::Transform> target, float to, float seconds);
// To these Euler angles, by the shortest way.
Tween LocalRotate(engine::Ref<engine::Transform> target, engine::Vec3 to, float seconds);
// Through these Euler angles in the target's own frame, however many turns they make.
Tween LocalRotateBy(engine::Ref<engine::Transform> target, engine::Vec3 angles, float seconds);
Tween Scale(engine::Ref<engine::Transform> target, engine::Vec3 to, float seconds);

Tween AnchoredMove(engine::Ref<engine::ui::RectTransform> target, engine::Vec2 to, float seconds);
Tween AnchoredMoveX(engine::Ref<engine::ui::RectTransform> target, float to, float seconds);
Tween Fade(engine::Ref<engine::ui::CanvasGroup> target, float alpha, float seconds);
Tween FadeGraphic(engine::Ref<engine::ui::Graphic> target, float alpha, float seconds);
Tween Tint(engine::Ref<engine::ui::Graphic> target, engine::Color to, float seconds);

// Kill or complete every tween and sequence that has this as a target or owner.
void KillAll(const engine::Tracked& target);
void CompleteAll(const engine::Tracked& target);

}  // namespace tween
