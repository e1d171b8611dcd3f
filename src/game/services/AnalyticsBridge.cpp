/*
 * Forwards purchase and container signals to an analytics sink for as long as the bridge is
 * subscribed. The constructor subscribes one handler per signal type and keeps the tokens, with
 * which Dispose unsubscribes them.
 */
#include "game/services/AnalyticsBridge.h"

#include "engine/core/Log.h"
#include "game/services/signal/Signals.h"

using namespace engine;
using namespace Talvoric::Service::Signal;

void LogAnalyticsSink::Log(const std::string& eventName, const Parameters* param) {
    // The parameters' values are not written, just a fixed word that shows there were some.
    engine::Log::Info("[Analytics] {} - - {}", eventName, param ? "IAnalyticsSink::Parameters" : "");
}

AnalyticsBridge::AnalyticsBridge(ISignalBus& bus, IAnalyticsSink& sink) : _bus(bus) {
    // Each handler keeps its own copy of `send`, which refers to the sink itself and so outlasts
    // the constructor.
    const auto send = [&sink](const std::string& name, const IAnalyticsSink::Parameters& param) {
        // The parameters live only during this call, so a sink must copy what it wants to keep.
        sink.Log(name, &param);
    };
    const auto onSuccess = [send](PurchaseSucceededSignal s) { send("purchase_success", {{"meta", s.meta}}); };
    const auto onFailure = [send](PurchaseFailedSignal s) { send("purchase_fail", {{"meta", s.meta}}); };
    const auto onOpened = [send](ContainerOpenResultSignal s) {
        send("container_open", {{"containerId", s.containerId},
                                {"shopType", EnumName(s.shopType)},
                                {"wonItemId", s.wonItemId},
                                {"grantedCount", s.grantedCount},
                                {"meta", s.meta}});
    };
    _tokens = {bus.Subscribe<PurchaseSucceededSignal>(onSuccess), bus.Subscribe<PurchaseFailedSignal>(onFailure),
               bus.Subscribe<ContainerOpenResultSignal>(onOpened)};
}

void AnalyticsBridge::Dispose() {
    for (SubscriptionToken& token : _tokens) _bus.Unsubscribe(token);
}
