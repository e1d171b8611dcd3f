#include "content/scenes/garage/SaveNotice.h"

#include "content/screens/classic/Overlays.h"
#include "engine/core/Time.h"
#include "game/classic/core/notifications/GameNotificationManager.h"
#include "game/services/ServiceManager.h"
#include "game/services/save/ISaveService.h"

using namespace engine;

namespace content {
namespace {

// Below the loading overlay, above every screen of the garage.
constexpr int NoticeOrder = 900;

}  // namespace

void SaveNotice::OnUpdate() {
    if (!save) save = Talvoric::Service::ServiceManager::Find<ISaveService>();
    const bool failing = save && save->WriteFailing();
    if (failing && !told) Start(Show());
    told = failing;
}

Routine SaveNotice::Show() {
    if (!lane || !toastPrefab) co_return;
    const Ref<GameNotificationItem> toast = Instantiate(toastPrefab, *lane).Get<GameNotificationItem>();
    // It closes by itself here, and never goes to the pool of the classic game's toasts.
    toast->Setup("SAVE_FAILED", true, 0, true);
    co_await RealSeconds(ShownSeconds);
    if (!toast) co_return;
    if (GameNotificationManager::Instance) {
        toast->object().Destroy();
    } else {
        toast->Close();
    }
}

void AddSaveNotice(Object& services) {
    const auto lane = BuildToastLane(services, "Save Notice", NoticeOrder);
    auto& notice = services.Add<SaveNotice>();
    notice.lane = lane.object();
    notice.toastPrefab = Template("Toast", BuildToast);
}

}  // namespace content
