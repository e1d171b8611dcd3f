/*
 * Adds a toast that reports while the save service fails to write.
 */
#include "content/scenes/garage/SaveNotice.h"

#include "content/screens/classic/Overlays.h"
#include "game/classic/core/notifications/ProgressNotice.h"
#include "game/services/ServiceManager.h"
#include "game/services/save/ISaveService.h"

using namespace engine;

namespace content {
namespace {

// Below the loading overlay, above every screen of the garage.
constexpr int NoticeOrder = 900;

}  // namespace

void AddSaveNotice(Object& services) {
    auto& notice = AddProgressNotice(services, "Save Notice", NoticeOrder);
    notice.writeFailing = [save = Ref<ISaveService>()]() mutable -> std::optional<bool> {
        // The service is looked up until it is found and then kept, hence the mutable lambda.
        // Until then the answer is false, not an empty optional.
        if (!save) save = Talvoric::Service::ServiceManager::Find<ISaveService>();
        return save && save->WriteFailing();
    };
}

}  // namespace content
