/*
 * Answers UIAudioPlaySignals with clips from the library, through a lookup built on enabling, and
 * offers a separate throttle that spaces out repeats of an event.
 */
#include "game/garage/audio/UIAudioManager.h"

#include "engine/storage/Resources.h"
#include "game/garage/GarageHelpers.h"

using namespace engine;
using namespace garage;

void UIAudioManager::OnEnable() {
    _bus = ServiceManager::Find<ISignalBus>();
    BuildLookup();
    if (_bus) _token = _bus->Subscribe<UIAudioPlaySignal>(this, &UIAudioManager::OnPlaySignal);
}

void UIAudioManager::BuildLookup() {
    _lookup.clear();
    Log::Info("[Audio] Build");
    if (!library) return;
    for (const UIAudioLibrary::Entry& entry : library->entries) {
        if (!Resources::Get<AudioClip>(entry.clip)) continue;
        // When two entries share an event, the later one replaces the earlier.
        _lookup[entry.eventType] = entry;
        Log::Info("[Audio] Eklendi {}", EnumName(entry.eventType));
    }
    Log::Info("[Audio] Eklendi {}", _lookup.size());
}

void UIAudioManager::OnPlaySignal(UIAudioPlaySignal signal) {
    Log::Info("UIAudioManager got signal: {}", EnumName(signal.EventType));
    if (uiMuted && !signal.IgnoreGlobalMute) return;
    const auto found = _lookup.find(signal.EventType);
    if (found == _lookup.end()) return Log::Warning("No audio mapping for event: {}", EnumName(signal.EventType));
    if (!audioSource) return;
    const UIAudioLibrary::Entry& entry = found->second;
    audioSource->pitch = entry.pitch * signal.Pitch;
    // Entry and signal multiply: an entry volume of 0.5 and a signal volume of 0.8 play at 0.4.
    audioSource->PlayOneShot(Resources::Get<AudioClip>(entry.clip), entry.volume * signal.Volume);
}

// A refused call does not restart the wait: with an interval of 0.1 and a play at 1.00, a call at
// 1.05 is refused and one at 1.12 passes. The first call for an event always passes.
bool UIAudioThrottle::CanPlay(UIAudioEventType eventType, float minInterval) {
    const auto last = _lastPlayTimes.find(eventType);
    if (last != _lastPlayTimes.end() && Time::UnscaledNow() - last->second < minInterval) return false;
    _lastPlayTimes[eventType] = Time::UnscaledNow();
    return true;
}
