/*
 * Shows text messages one at a time, each sliding and fading in, waiting, then going back the same
 * way. ShowSnackbar queues a message and, if no routine is running, starts one on the caller's
 * component; that routine works from the front of the queue until it is empty. A message stays at
 * the front while it is on screen, so the queue is both the waiting list and the check against
 * repeats.
 */
#include <deque>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/universal/Colors.h"
#include "game/universal/Utils.h"

using namespace engine;

namespace Dorvu {
namespace {

constexpr float UPDATE_SPEED = 0.03f;  // s between the steps of a fade

struct Snackbar {
    Ref<Object> object;
    std::string text;
    SnackbarStyle style;
};

std::deque<Snackbar> snackbarPool;  // the first is on screen
RoutineHandle showing;

Routine Fade(Snackbar bar, bool in) {
    const Vec3 endPosition = bar.style.endPosition.value_or(Utils::defaultSnackbarPosition);
    const Vec2 startPosition{0, endPosition.y - bar.style.upOrDownDistance};
    const float timePoint = Time::Now();
    while (true) {
        // Progress comes from the clock, not from counting steps: 0.5 s into a 2 s fade gives
        // 0.25, which shows 0.25 going in and 0.75 going out. A duration of zero or less jumps
        // straight to the end.
        const float elapsed = bar.style.lerpDuration > 0 ? (Time::Now() - timePoint) / bar.style.lerpDuration : 1;
        const float shown = Clamp01(in ? elapsed : 1 - elapsed);
        bar.object->Get<ui::RectTransform>()->SetAnchoredPosition(Lerp(startPosition, endPosition.XY(), shown));
        bar.object->Get<ui::CanvasGroup>()->alpha = bar.style.opacity * shown;
        // Tested after the pose is set, so the last step lands exactly on the end.
        if (elapsed >= 1) break;
        co_await Utils::GetWaitFromPool(UPDATE_SPEED);
    }
}

Routine ShowQueuedSnackbars() {
    while (!snackbarPool.empty()) {
        // A copy, because the queue can be cleared or refilled during the waits below.
        const Snackbar bar = snackbarPool.front();
        bar.object->Get<ui::Image>()->color = Colors::GetColorFromPool(bar.style.barColor);
        const Ref<ui::Text> label = bar.object->GetInChildren<ui::Text>();
        label->SetText(bar.text);
        label->color = Colors::GetColorFromPool(bar.style.textColor);

        co_await Fade(bar, true);
        co_await Utils::GetWaitFromPool(bar.style.waitTime);
        co_await Fade(bar, false);
        // Initialize may have emptied the queue meanwhile, so the front is removed only if it is
        // still this message.
        if (!snackbarPool.empty() && snackbarPool.front().text == bar.text) snackbarPool.pop_front();
    }
}

}  // namespace

void Utils::ShowSnackbar(Component& instance, Object& snackbarObject, const std::string& text,
                         const SnackbarStyle& style) {
    // What a host left behind when it went must not hold up later messages.
    if (!showing) snackbarPool.clear();
    // The text alone decides: the same words with another style or object are dropped while the
    // first are queued or showing.
    if (FindIf(snackbarPool, [&](const Snackbar& bar) { return bar.text == text; })) return;
    snackbarPool.push_back({snackbarObject, text, style});
    if (!showing) showing = instance.Start(ShowQueuedSnackbars());
}

void Utils::Initialize() {
    snackbarPool.clear();
}

}  // namespace Dorvu
