/*
 * Plays a playlist one clip at a time through a single audio source. Next, Previous and the end of
 * a track lead to PlayTrackAtIndex, which loads the clip if needed; BeginPlaying then starts
 * PrepareAndPlay and refreshes the neighbouring tracks kept loaded. Both waits compare a
 * generation number, so an overtaken request ends without touching the source. OnUpdate takes a
 * source that has a clip but is neither playing, paused nor loading for a finished track, so those
 * flags must stay accurate.
 */
#include "game/classic/core/audio/MusicPlayer.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "game/classic/core/settings/SettingManager.h"

using namespace engine;

void MusicPlayer::OnCreate() {
    if (Instance) return object().Destroy();
    Instance = this;
}

void MusicPlayer::OnStart() {
    if (Instance != this) return;
    if (!SettingManager::Instance && musicAudioMixerGroup) {
        Start(SettingManager::ApplyAudioSettingsDelayed(SettingManager::LoadSettings()));
    }
    if (playOnStart) NextMusic();
}

void MusicPlayer::OnUpdate() {
    if (isLoading || isPaused || !CurrentClip()) return;
    Route();
    if (!audioSource->IsPlaying()) NextMusic();
}

void MusicPlayer::OnDestroy() {
    // A duplicate destroyed by OnCreate must leave the first player's Instance alone.
    if (Instance == this) Instance = nullptr;
    while (!activeHandles.IsEmpty()) ReleaseTrack(activeHandles.EntryAt(0).first);
}

void MusicPlayer::Route() const {
    if (audioSource && musicAudioMixerGroup) audioSource->group = musicAudioMixerGroup;
}

void MusicPlayer::NextMusic() {
    isPaused = false;
    if (TrackCount() == 0) return;
    const bool isFirst = !std::exchange(firstMusicPlayed, true);
    RememberAndPlay(isFirst ? Random::Range(0, TrackCount()) : Wrap(currentIndex + 1, TrackCount()));
}

void MusicPlayer::PreviousMusic() {
    if (TrackCount() == 0) return;
    isPaused = false;
    if (historyPosition < 1) return RememberAndPlay(PreviousIndex());
    PlayTrackAtIndex(history[--historyPosition]);
}

int MusicPlayer::PreviousIndex() const {
    return historyPosition >= 1 ? history[historyPosition - 1] : Wrap(currentIndex - 1, TrackCount());
}

// Drops whatever lay ahead of the position before adding the new track. With five tracks, history
// [3, 4, 0] and position 1 after one step back, NextMusic cuts the list to [3, 4] and appends 0,
// which ends up at position 2.
void MusicPlayer::RememberAndPlay(int index) {
    history.resize(++historyPosition);
    history.push_back(index);
    PlayTrackAtIndex(index);
}

void MusicPlayer::PausePlay() {
    if (!audioSource) return;
    if (audioSource->IsPlaying()) {
        audioSource->Pause();
        isPaused = true;
    } else if (std::exchange(isPaused, false)) {
        audioSource->Resume();
        if (!audioSource->clip) PlayTrackAtIndex(currentIndex);
    }
}

void MusicPlayer::SetVolume(float value) {
    volume = Clamp01(value);
    // The fade writes the source's volume on every frame and would overwrite the new value.
    fadeRoutine.Stop();
    if (audioSource) audioSource->volume = volume;
}

void MusicPlayer::PlayTrackAtIndex(int targetIndex) {
    if (!InRange(musicClips, targetIndex)) return;
    currentIndex = targetIndex;
    const int generation = ++playRequestGeneration;
    // Passes a copy, so that the clip does not refer into a map that the preload refresh changes.
    if (const Clip* loaded = loadedClips.Find(targetIndex)) return BeginPlaying(Clip(*loaded));

    audioSource->Stop();
    audioSource->clip = nullptr;
    isLoading = true;
    LoadTrackAsync(targetIndex, [this, generation](const Clip& clip) {
        if (generation != playRequestGeneration) return;
        isLoading = false;
        if (clip) BeginPlaying(clip);
    });
}

void MusicPlayer::BeginPlaying(const Clip& clip) {
    if (object().IsActive()) Start(PrepareAndPlay(clip, playRequestGeneration));
    UpdatePreloadWindow(currentIndex);
}

Routine MusicPlayer::PrepareAndPlay(Clip clip, int generation) {
    isLoading = true;
    while (AudioDevice::IsOpen() && !clip->Prepare()) co_await NextFrame();
    // isLoading stays set here, because the newer request is the one to clear it.
    if (generation != playRequestGeneration) co_return;
    isLoading = false;
    audioSource->clip = clip;
    if (isPaused) co_return;
    Route();
    audioSource->Play();
    // The flag is used up only after Play, so a start that was paused or overtaken leaves the fade
    // to the next one.
    if (startFadeInDuration > 0 && std::exchange(startFadePending, false)) {
        fadeRoutine.Stop();
        fadeRoutine = Start(FadeIn());
    }
}

Routine MusicPlayer::FadeIn() {
    for (float time = 0; time < startFadeInDuration; time += Time::UnscaledDelta()) {
        // With a duration of 2 and a volume of 0.8, the source stands at 0.2 after half a second.
        audioSource->volume = time / startFadeInDuration * volume;
        co_await NextFrame();
    }
    audioSource->volume = volume;
}

// Keeps the current track, the one after it and the one that Previous would return to. With five
// tracks, current 0 and nothing behind it in the history, 1 and 4 stay while 2 and 3 are released.
// With two tracks next and previous are the same, and the second pass finds the handle already
// there.
void MusicPlayer::UpdatePreloadWindow(int current) {
    if (TrackCount() < 2) return;
    const int next = Wrap(current + 1, TrackCount()), previous = PreviousIndex();
    for (int index = 0; index < TrackCount(); ++index) {
        if (index != current && index != next && index != previous) ReleaseTrack(index);
    }
    for (int index : {next, previous}) {
        if (!activeHandles.Contains(index)) LoadTrackAsync(index, [](const Clip&) {});
    }
}

void MusicPlayer::LoadTrackAsync(int index, std::function<void(const Clip&)> onComplete) {
    if (!InRange(musicClips, index) || musicClips[index].empty()) return onComplete(nullptr);
    // Repeated requests share one handle. If it failed, later ones get the null result again
    // without another warning, until ReleaseTrack drops the handle.
    const bool isFirstRequest = !activeHandles.Contains(index);
    if (isFirstRequest) activeHandles[index] = Loader::LoadAsync<AudioClip>(musicClips[index]);
    const Action finish = [this, index, isFirstRequest, onComplete] {
        const Clip clip = activeHandles.At(index).Result();
        if (clip) loadedClips[index] = clip;
        if (!clip && isFirstRequest) Log::Warning("[MusicPlayer] The clip at playlist index {} failed to load.", index);
        onComplete(clip);
    };
    // onComplete can therefore run before this method returns, which is why PlayTrackAtIndex sets
    // isLoading before it calls.
    if (activeHandles[index].IsDone()) return finish();
    activeHandles[index].OnCompleted(this, finish);
}

void MusicPlayer::ReleaseTrack(int index) {
    loadedClips.Remove(index);
    if (const auto* handle = activeHandles.Find(index)) handle->Release();
    activeHandles.Remove(index);
}

void MusicPlayerUI::PausePlay() {
    MusicPlayer::Instance->PausePlay();
    pausePlay->sprite = MusicPlayer::Instance->IsPaused() ? play : pause;
}
