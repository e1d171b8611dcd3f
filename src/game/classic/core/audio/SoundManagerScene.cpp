/*
 * Plays short sounds by name or by clip through one audio source that outlives scene changes.
 * OnCreate builds the name lookup from soundList once, and PlaySound finds the entry there before
 * passing its clip, volume and pitch to PlaySingle. ButtonHelper skips the lookup and gives its
 * clip straight to PlaySingle.
 */
#include "game/classic/core/audio/SoundManagerScene.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

using namespace engine;

void SoundManagerScene::OnCreate() {
    if (Instance) return object().Destroy();
    Instance = this;
    object().KeepAcrossScenes();
    audioSource = object().GetOrAdd<AudioSource>();
    Route();
    for (const SoundItem& item : soundList) {
        // The first entry with a name wins, and entries without a name are left out.
        if (soundDictionary.Contains(item.soundName)) {
            Log::Warning("[SoundManager] Duplicate sound name detected: '{}'", item.soundName);
        } else if (!item.soundName.empty()) {
            soundDictionary[item.soundName] = item;
        }
    }
}

void SoundManagerScene::PlaySound(const std::string& soundName) {
    if (soundName.empty()) return;
    const SoundItem* item = soundDictionary.Find(soundName);
    if (!item) return Log::Warning("[SoundManager] Sound '{}' not found in Sound List!", soundName);
    if (!item->clip) return Log::Warning("[SoundManager] AudioClip for '{}' is null!", soundName);
    PlaySingle(item->clip, item->volume, item->pitch);
}

void SoundManagerScene::PlaySingle(const std::shared_ptr<AudioClip>& clip, float volume, float pitch) {
    if (!clip) return;
    Route();
    // Set on every call, as the source would otherwise keep the pitch of the previous sound.
    audioSource->pitch = pitch;
    audioSource->PlayOneShot(clip, volume);
}

void SoundManagerScene::Route() const {
    if (audioSource && outputMixerGroup) audioSource->group = outputMixerGroup;
}

void ButtonHelper::OnStart() {
    if (!sound && SoundManagerScene::Instance) sound = SoundManagerScene::Instance->defaultButtonSound;
    const Ref<ui::Button> button = Get<ui::Button>();
    if (!button) return;
    button->silent = true;
    button->onClick.Add(this, [this] {
        constexpr float ClickVolume = 0.1f;
        // Looked up at the click, so a button without a manager does nothing here.
        if (SoundManagerScene::Instance) SoundManagerScene::Instance->PlaySingle(sound, ClickVolume, 1);
    });
}
