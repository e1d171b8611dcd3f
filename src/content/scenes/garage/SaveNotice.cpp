#include "content/scenes/garage/SaveNotice.h"

#include "content/screens/classic/Overlays.h"
#include "engine/core/Time.h"
#include "game/classic/core/notifications/GameNotificationManager.h"
#include "game/services/ServiceManager.h"
#include "game/services/save/ISaveService.h"

using namespace engine;
using kit::Align;

namespace content {
namespace {

// Below the loading overlay, above every screen of the garage.
constexpr int NoticeOrder = 900;
constexpr float LaneTop = 120;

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
    const auto canvas = kit::Canvas(services, "Save Notice", NoticeOrder);
    const auto lane =
        kit::Column(kit::Safe(canvas), "Toasts", 8, Align::Top).Size(ToastWidth, 64).At(Align::Top, 0, LaneTop);
    auto& notice = services.Add<SaveNotice>();
    notice.lane = lane.object();
    notice.toastPrefab = Template("Toast", BuildToast);
}

}  // namespace content
