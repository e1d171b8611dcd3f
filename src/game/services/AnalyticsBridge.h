// Turns the commerce signals into named analytics events for a sink.
#pragma once

#include <variant>

#include "engine/core/OrderedMap.h"
#include "game/services/ServiceLocator.h"
#include "game/services/ServicesFwd.h"
#include "game/services/signal/SignalBus.h"

class IAnalyticsSink {
public:
    using Parameters = engine::OrderedMap<std::string, std::variant<std::string, int>>;

    virtual ~IAnalyticsSink() = default;
    virtual void Log(const std::string& eventName, const Parameters* param) = 0;
};

// Writes each event's name to the log, and sends nothing anywhere.
class LogAnalyticsSink : public engine::Component, public IAnalyticsSink {
public:
    void Log(const std::string& eventName, const Parameters* param) override;
};

// The bus and the sink must outlive the bridge.
class AnalyticsBridge final : public Talvoric::Service::IDisposable {
public:
    AnalyticsBridge(ISignalBus& bus, IAnalyticsSink& sink);
    AnalyticsBridge(const AnalyticsBridge&) = delete;
    ~AnalyticsBridge() override { Dispose(); }

    void Dispose() override;

private:
    ISignalBus& _bus;
    std::vector<Talvoric::Service::Signal::SubscriptionToken> _tokens;
};
