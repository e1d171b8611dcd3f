/*
 * Raises the online and offline events from one reading at creation and from polls after the
 * start, spaced by a second of real time. Poll compares the new reading with the last reported one
 * and leaves the rest to Report.
 */
#include "game/universal/InternetStatus.h"

#include "game/universal/Utils.h"

using namespace engine;

namespace Dorvu {

const Ref<InternetStatus>& InternetStatus::Instance() {
    // The base's constructor lists the new component, so the lookup below can find it.
    if (!SceneSingleton::Instance()) Object::Create("INTERNET STATUS").Add<InternetStatus>();
    return SceneSingleton::Instance();
}

void InternetStatus::OnCreate() {
    Report(Network::Reach());
}

void InternetStatus::OnStart() {
    Start(Utils::WaitAndDo(
        [this] { Poll(); },
        {.waitEndOfFrame = false, .waitSeconds = 1, .repeating = true, .waitAfterAction = true, .useRealTime = true}));
}

void InternetStatus::Poll() {
    const Reachability reachability = Network::Reach();
    internetStatus = reachability != Reachability::NotReachable;
    // A switch between two reachable kinds is not reported, so internetType keeps the earlier one.
    if (internetStatus != _internetStatus) Report(reachability);
}

void InternetStatus::Report(Reachability reachability) {
    internetType = reachability;
    internetStatus = _internetStatus = reachability != Reachability::NotReachable;
    onInternetStatusChange.Raise(internetStatus, reachability);
    if (internetStatus) {
        onInternetStatusReachable.Raise(reachability);
    } else {
        onInternetStatusNotReachable.Raise();
    }
}

}  // namespace Dorvu
