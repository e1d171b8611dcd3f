// Watches the device's network and tells when it goes online or offline.
#pragma once

#include "engine/net/Network.h"
#include "game/universal/SceneSingleton.h"

namespace Dorvu {

class InternetStatus : public SceneSingleton<InternetStatus> {
public:
    // The events also report the first reading, when the watcher is created.
    engine::Event<bool, engine::Reachability> onInternetStatusChange;
    engine::Event<> onInternetStatusNotReachable;
    engine::Event<engine::Reachability> onInternetStatusReachable;

    bool internetStatus = false;
    // As it was at the last report.
    engine::Reachability internetType = engine::Reachability::NotReachable;

    // Makes one when the scene has none.
    static const engine::Ref<InternetStatus>& Instance();

    void OnCreate() override;
    void OnStart() override;

private:
    void Poll();
    void Report(engine::Reachability reachability);

    bool _internetStatus = false;  // as last reported
};

}  // namespace Dorvu
