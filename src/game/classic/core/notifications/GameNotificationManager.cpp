/*
 * Runs toasts out of a pool. Show takes the front item, activates it and calls Setup, which slides
 * it open; a timed toast then waits and closes itself, while a persistent one stays until someone
 * calls Close. Closing slides the item shut and puts it at the back of the pool, or destroys it if
 * it is not the pool's. Both slides go through SlideTo, so that an item has one current sequence.
 */
#include "game/classic/core/notifications/GameNotificationManager.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/classic/core/widgets/LocalizationHelper.h"

using namespace engine;

void GameNotificationItem::Setup(const std::string& message, bool persistent, float duration, bool isLocalized) {
    isPersistent = persistent;
    if (isLocalized) Log::Write(LogLevel::Info, message);
    // An empty key keeps an earlier message's translation from coming back over a plain one.
    locHelper->SetKey(isLocalized ? message : "");
    if (!isLocalized) messageText->SetText(message);
    layoutElement->SetPreferredWidth(0);
    canvasGroup->alpha = 0;
    // The wait begins only when the toast is fully open: with a duration of 2 and an animation of
    // 0.35 s it starts to shut after about 2.35 s. An item deactivated by then starts no wait.
    SlideTo(maxWidth, 1, tween::Ease::OutBack).OnComplete([this, duration] {
        if (!isPersistent && object().IsActive()) Start(CloseAfter(duration));
    });
}

void GameNotificationItem::Close() {
    const auto& manager = GameNotificationManager::Instance;
    // An item joins the pool only at the end of its slide, so a Close during the slide passes this
    // check and starts the slide again from the width reached.
    if (manager && manager->IsPooled(*this)) return;
    SlideTo(0, 0, tween::Ease::InBack).OnComplete([this] {
        // Asked again here because the manager may have gone while the item was sliding; the item
        // is then destroyed.
        if (ofPool && GameNotificationManager::Instance) {
            GameNotificationManager::Instance->ReturnToPool(*this);
        } else {
            object().Destroy();
        }
    });
}

tween::Tween GameNotificationItem::SlideTo(float width, float alpha, tween::Ease ease) {
    // Stops the earlier slide, which would otherwise set the same width and alpha as the new one.
    currentSequence.Kill();
    const auto getWidth = [this] { return layoutElement->PreferredWidth(); };
    const auto setWidth = [this](float value) { layoutElement->SetPreferredWidth(value); };
    return currentSequence =
               tween::Sequence(*this)
                   .Append(tween::Value(*this, getWidth, setWidth, width, animationDuration).SetEase(ease))
                   .Join(tween::Fade(canvasGroup, alpha, animationDuration))
                   .SetRealTime(realTime);
}

Routine GameNotificationItem::CloseAfter(float seconds) {
    co_await (realTime ? RealSeconds(seconds) : Seconds(seconds));
    Close();
}

void GameNotificationManager::OnCreate() {
    // A second manager removes itself before it builds a pool, and the first stays the Instance.
    if (Instance) return object().Destroy();
    Instance = this;
    for (int i = 0; i < initialPoolSize && CanShow(); ++i) GrowPool();
}

void GameNotificationManager::GrowPool() {
    auto& item = *Instantiate(notificationPrefab, *notificationContainer).Get<GameNotificationItem>();
    item.ofPool = true;
    ReturnToPool(item);
}

void GameNotificationManager::ReturnToPool(GameNotificationItem& item) {
    item.object().SetActive(false);
    // An item listed twice would be handed out for two messages at once, hence AddOnce.
    AddOnce(notificationPool, &item);
}

bool GameNotificationManager::IsPooled(const GameNotificationItem& item) const {
    return Contains(notificationPool, &item);
}

GameNotificationManager::Toast GameNotificationManager::Show(const std::string& message, bool persistent,
                                                             float duration, bool isLocalized) {
    if (!CanShow()) return nullptr;
    // The pool has no upper limit: with five items made and all showing, a sixth Show makes
    // another, which joins the pool once closed.
    if (notificationPool.empty()) GrowPool();
    const Toast toast = notificationPool.front();
    notificationPool.erase(notificationPool.begin());
    toast->object().SetActive(true);
    toast->object().SetAsLastSibling();
    toast->Setup(message, persistent, duration, isLocalized);
    return toast;
}

void TestScript::OnUpdate() {
    if (Input::IsKeyDown(Key::Q)) GameNotificationManager::Instance->ShowLocalizedNotification("Test", 2);
    if (Input::IsKeyDown(Key::W)) GameNotificationManager::Instance->ShowPersistentLocalizedNotification("Perma");
}
