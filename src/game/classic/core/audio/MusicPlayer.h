// A scene's music: starts at a random track and goes round the playlist, with at most three tracks loaded.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Loader.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

// A clip's key.
using AssetReferenceAudioClip = std::string;

class MusicPlayer : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    static inline engine::Ref<MusicPlayer> Instance;

    engine::Ref<engine::AudioSource> audioSource;
    const engine::AudioMixerGroup* musicAudioMixerGroup = nullptr;
    std::vector<AssetReferenceAudioClip> musicClips;
    bool playOnStart = true;
    float volume = 1;
    float startFadeInDuration = 2;  // real seconds, for the first track

    void NextMusic();
    // Back through what has been played, and beyond that back through the playlist.
    void PreviousMusic();
    // Does nothing while a track is loading.
    void PausePlay();
    void SetVolume(float value);
    void PlayTrackAtIndex(int targetIndex);

    bool IsLoading() const { return isLoading; }
    bool IsPaused() const { return isPaused; }
    bool IsPlaying() const { return audioSource && audioSource->IsPlaying() && !isPaused; }
    int TrackCount() const { return static_cast<int>(musicClips.size()); }
    int CurrentIndex() const { return currentIndex; }
    Clip CurrentClip() const { return audioSource ? audioSource->clip : nullptr; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnAppFocus(bool) override { Route(); }
    void OnAppPause(bool) override { Route(); }

private:
    void Route() const;
    void RememberAndPlay(int index);
    int PreviousIndex() const;
    void BeginPlaying(const Clip& clip);
    engine::Routine PrepareAndPlay(Clip clip, int generation);
    engine::Routine FadeIn();
    void UpdatePreloadWindow(int current);
    void LoadTrackAsync(int index, std::function<void(const Clip&)> onComplete);
    void ReleaseTrack(int index);

    engine::RoutineHandle fadeRoutine;
    std::vector<int> history;
    engine::OrderedMap<int, engine::ResourceHandle<engine::AudioClip>> activeHandles;
    engine::OrderedMap<int, Clip> loadedClips;
    int currentIndex = -1, historyPosition = -1;
    int playRequestGeneration = 0;  // tells a load that a newer request has overtaken it
    bool startFadePending = true, isPaused = false, firstMusicPlayed = false, isLoading = false;
};

// The player's three buttons.
class MusicPlayerUI : public engine::Component {
public:
    engine::Ref<engine::ui::Image> pausePlay;
    engine::SpritePtr pause, play;

    void Next() { MusicPlayer::Instance->NextMusic(); }
    void Previous() { MusicPlayer::Instance->PreviousMusic(); }
    void PausePlay();
};
