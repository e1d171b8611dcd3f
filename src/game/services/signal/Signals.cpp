/*
 * Turns three of the signals into one-line texts, with enum values written through EnumName
 * instead of as numbers.
 */
#include "game/services/signal/Signals.h"

#include <fmt/format.h>

using namespace engine;

namespace Talvoric::Service::Signal {

std::string GameFlowStateChangedSignal::ToString() const {
    return fmt::format("GameFlowStateChanged({} -> {}) scene={}", EnumName(Previous), EnumName(Current), sceneName);
}

// An empty carId, meaning every car, leaves nothing between "carId=" and the comma.
std::string CarRefreshRequestedSignal::ToString() const {
    return fmt::format("CarRefreshRequested(flow={}, carId={}, reason={})", EnumName(flow), carId, reason);
}

std::string GarageUIStateChangedSignal::ToString() const {
    return fmt::format("GarageUIStateChanged({} -> {})", EnumName(Current), EnumName(Requested));
}

}  // namespace Talvoric::Service::Signal
