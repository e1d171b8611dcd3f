// Plays the interface sounds that anyone asks for on the signal bus.
#pragma once

#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/storage/Assets.h"
#include "game/garage/GarageFwd.h"

enum class UIAudioEventType {
    None,
    ButtonClick,
    PurchaseSuccess,
    Fail,
    NotificationPopup,
    BuyUpgrade,
    BuyColor,
    BuyVinils
};
ENUM_NAMES(UIAudioEventType, None, ButtonClick, PurchaseSuccess, Fail, NotificationPopup, BuyUpgrade, BuyColor,
           BuyVinils)

struct UIAudioPlaySignal {
    UIAudioEventType EventType = UIAudioEventType::None;
    float Volume = 1;
    float Pitch = 1;
    bool IgnoreGlobalMute = false;
};

class UIAudioLibrary : public engine::Asset {
public:
    struct Entry {
        UIAudioEventType eventType = UIAudioEventType::None;
        std::string clip;  // the key of an audio clip
        float volume = 1;
        float pitch = 1;

        void Fields(engine::Archive& a) { a("eventType", eventType)("clip", clip)("volume", volume)("pitch", pitch); }
    };

    std::vector<Entry> entries;

    void Fields(engine::Archive& a) override { a("entries", entries); }
};

// It never stops listening, so it belongs on an object that stays active.
class UIAudioManager : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;
    const UIAudioLibrary* library = nullptr;
    bool uiMuted = false;

    void Construct(ISignalBus* bus) { _bus = bus; }
    void SetMuted(bool muted) { uiMuted = muted; }
    void BuildLookup();
    void OnPlaySignal(UIAudioPlaySignal signal);

    void OnEnable() override;

private:
    std::map<UIAudioEventType, UIAudioLibrary::Entry> _lookup;
    ISignalBus* _bus = nullptr;
    SubscriptionToken _token;
};

// Keeps a sound from being repeated too quickly.
class UIAudioThrottle {
public:
    bool CanPlay(UIAudioEventType eventType, float minInterval);

private:
    std::map<UIAudioEventType, float> _lastPlayTimes;
};
