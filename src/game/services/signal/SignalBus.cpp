/*
 * Keeps two tables under one lock: the subscribers of each signal type in a list, and for each
 * token id the type and list position of its subscriber. Add fills both and Unsubscribe clears
 * both, while SwapRemove keeps the stored positions true when a list closes a gap. Deliver takes a
 * copy of the list through Snapshot and calls the handlers on the publisher's own thread.
 */
#include "game/services/signal/SignalBus.h"

#include <fmt/format.h>

#include "engine/core/Profiler.h"
#include "engine/core/Text.h"

using namespace engine;

namespace Talvoric::Service::Signal {
namespace {
namespace SignalProfileMarkers {

constexpr const char* PublishMarker = "Talvoric.SignalBus.Publish";
constexpr const char* SubscribeMarker = "Talvoric.SignalBus.Subscribe";
constexpr const char* UnsubscribeMarker = "Talvoric.SignalBus.Unsubscribe";

}  // namespace SignalProfileMarkers
}  // namespace

bool SubscriptionToken::operator==(const SubscriptionToken& other) const {
    // Compares the type_info objects and not their addresses, since one type may have several of
    // them across shared libraries.
    const bool sameType = SignalType && other.SignalType && *SignalType == *other.SignalType;
    return IsValid && other.IsValid && Id == other.Id && sameType;
}

std::size_t SubscriptionToken::Hash() const {
    return (SignalType ? SignalType->hash_code() : 0) ^ static_cast<std::size_t>(Id);
}

std::string SubscriptionToken::ToString() const {
    return fmt::format("{}#{}:{}", SignalType ? ShortTypeName(*SignalType) : "", Id, IsValid ? "valid" : "invalid");
}

SubscriptionToken SignalBus::Add(const std::type_info& type, Subscriber subscriber) {
    const ProfilerMarker sample(SignalProfileMarkers::SubscribeMarker);
    const std::lock_guard lock(_gate);
    auto& subscribers = _handlers[type];
    subscribers.push_back(std::move(subscriber));
    // Ids start at 1, so the 0 of a default token names no subscription.
    const int id = _nextTokenId++;
    _tokenMap.emplace(id, TokenEntry{type, subscribers.size() - 1});
    return {&type, id, true};
}

void SignalBus::Unsubscribe(SubscriptionToken& token) {
    if (!token.IsValid) return;
    const ProfilerMarker sample(SignalProfileMarkers::UnsubscribeMarker);
    const std::lock_guard lock(_gate);
    // A copy of a token that was already used finds no entry here and is only marked invalid.
    if (const auto removed = _tokenMap.extract(token.Id)) SwapRemove(removed.mapped());
    token.IsValid = false;
}

void SignalBus::SwapRemove(TokenEntry entry) {
    auto& subscribers = _handlers.at(entry.SignalType);
    const std::size_t last = subscribers.size() - 1;
    std::swap(subscribers[entry.Index], subscribers[last]);
    subscribers.pop_back();
    // With positions 0, 1 and 2, removing 0 puts the last subscriber in its place, so the entry
    // that said 2 must now say 0. The removed token's own entry has already left the map.
    for (auto& [id, moved] : _tokenMap) {
        if (moved.SignalType == entry.SignalType && moved.Index == last) moved.Index = entry.Index;
    }
    if (subscribers.empty()) _handlers.erase(entry.SignalType);
}

void SignalBus::Deliver(const std::type_info& type, const void* signal) {
    const ProfilerMarker sample(SignalProfileMarkers::PublishMarker);
    for (const Subscriber& subscriber : Snapshot(type)) {
        // Asked right before each call, because an earlier handler of the same delivery may have
        // destroyed the owner.
        if (subscriber.IsAlive()) subscriber.Handler(signal);
    }
}

// Handlers run on a copy and without the lock, so they may subscribe, unsubscribe and publish.
std::vector<ISignalBus::Subscriber> SignalBus::Snapshot(const std::type_info& type) {
    const std::lock_guard lock(_gate);
    const auto found = _handlers.find(type);
    return found == _handlers.end() ? std::vector<Subscriber>{} : found->second;
}

// The id counter runs on, so a token from before the clearing cannot remove a later subscription.
void SignalBus::ClearAll() {
    const std::lock_guard lock(_gate);
    _handlers.clear();
    _tokenMap.clear();
}

}  // namespace Talvoric::Service::Signal
