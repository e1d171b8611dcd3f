/*
 * Turns a settings record into frame rate, quality, language and mixer volumes, then passes it on
 * to the other listeners. OnStart and later data changes both go through Apply, which stores the
 * record first because language detection and the volume routine take it from there. Language and
 * volumes run in coroutines, since localization must be initialised and the mixer may refuse a
 * value. Returning to the foreground sets the volumes again.
 */
#include "game/classic/core/settings/SettingManager.h"

#include "engine/core/App.h"
#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "engine/render/QualitySettings.h"
#include "game/classic/core/records/Data.h"
#include "packages/localization/Localization.h"

using namespace engine;

namespace {

constexpr int FrameRate = 60;
constexpr float QuietestVolume = 0.0001f;
constexpr float RetrySeconds[] = {0.1f, 0.25f, 0.5f, 1, 2};

struct TextureLevel {
    int mipLimit;
    float lodBias;
    Anisotropy anisotropy;
};
constexpr std::array<TextureLevel, 4> TextureLevels{{{1, 0.5f, Anisotropy::Enabled},
                                                     {0, 1, Anisotropy::Enabled},
                                                     {0, 1.5f, Anisotropy::ForcedOn},
                                                     {0, 2, Anisotropy::ForcedOn}}};

void ApplyQuality(const SettingManager::SettingData& data) {
    QualitySettings& quality = QualitySettings::Current();
    if (InRange(TextureLevels, data.textureQuality)) {
        const TextureLevel& level = TextureLevels[data.textureQuality];
        quality.textureMipLimit = level.mipLimit;
        quality.lodBias = level.lodBias;
        quality.anisotropy = level.anisotropy;
    }
    const bool hasFewer = data.shadowQuality == 1 || data.shadowQuality == 2;
    quality.shadowCascades = hasFewer ? data.shadowQuality : QualitySettings::MaxShadowCascades;
}

bool SetVolume(std::string_view parameter, float volume) {
    // Converts a linear volume to decibels: 1 gives 0 dB, 0.5 about -6 dB. The lower bound keeps
    // zero away from the logarithm, and the cap at 1 prevents amplification.
    const float decibels =
        volume <= QuietestVolume ? AudioMixer::SilentDecibels : 20 * std::log10(std::min(volume, 1.0f));
    return AudioMixer::SetFloat(parameter, decibels);
}

// Finds the word anywhere in a locale's name. Searching from the end means that the highest index
// wins when several names match.
std::optional<int> LastLocaleContaining(std::string_view word) {
    const auto& locales = localization::Locales();
    for (int i = Count(locales) - 1; i >= 0; --i) {
        if (ContainsIgnoreCase(locales[i].name, word)) return i;
    }
    return std::nullopt;
}

}  // namespace

void SettingManager::SettingData::Fields(Archive& a) {
    a("graphicsQuality", graphicsQuality)("textureQuality", textureQuality)("resulationQuality", resulationQuality);
    a("shadowQuality", shadowQuality)("postProcessQuality", postProcessQuality)("renderDistance", renderDistance);
    a("sterringSensitivity", sterringSensitivity)("masterVolume", masterVolume)("musicVolume", musicVolume);
    a("carVolume", carVolume)("otherVolume", otherVolume)("controlType", controlType)("targetFps", targetFps);
    a("languageIndex", languageIndex)("isLanguageSet", isLanguageSet);
}

SettingManager::SharedData SettingManager::LoadSettings() {
    return std::make_shared<SettingData>(Data::LoadData<SettingData>(SettingData::Key));
}

void SettingManager::OnStart() {
    Data::OnChangeData.Subscribe(this, [this](const Data::Change& change) {
        if (const auto* shared = change.As<SharedData>()) Apply(*shared);
        // A plain record is copied into a new shared one, which then becomes the current record
        // for the listeners too.
        if (const auto* record = change.As<SettingData>()) Apply(std::make_shared<SettingData>(*record));
    });
    Apply(LoadSettings());
    Instance = this;
}

void SettingManager::Apply(SharedData data) {
    currentSettingData = data;
    App::targetFrameRate = FrameRate;
    if (object().IsActive()) Start(data->isLanguageSet ? SelectLanguage(data->languageIndex) : DetectLanguage());
    ApplyQuality(*data);
    ReapplyVolumes(true);
    onChangeSettingData.Raise(data);
}

Routine SettingManager::SelectLanguage(int index) {
    co_await localization::Initialize();
    localization::SelectLocale(index);
}

Routine SettingManager::DetectLanguage() {
    co_await localization::Initialize();
    // Read after the wait, so that a record applied in the meantime is the one that receives the
    // language.
    const SharedData data = currentSettingData;
    const int english = LastLocaleContaining("en").value_or(0);
    data->languageIndex = LastLocaleContaining(localization::SystemLanguage()).value_or(english);
    // Must be set before the save: the saved record comes back through Apply, which would
    // otherwise start the detection again.
    data->isLanguageSet = true;
    localization::SelectLocale(data->languageIndex);
    Data::SaveData(data, SettingData::Key);
    onChangeSettingData.Raise(data);
}

void SettingManager::Mute(bool mute) {
    AudioMixer::SetFloat("Mute", mute ? AudioMixer::SilentDecibels : 0);
}

bool SettingManager::ApplyAudioSettings(const SettingData& data) {
    bool accepted = SetVolume("Master", data.masterVolume);
    // The &= does not short-circuit, so the remaining volumes are still set after one has been
    // refused.
    accepted &= SetVolume("Music", data.musicVolume);
    accepted &= SetVolume("Engine", data.carVolume);
    accepted &= SetVolume("Other", data.otherVolume);
    return accepted;
}

// Tries up to six times: before each of the five waits, 3.85 s in total, and once more after the
// last. Holding the shared record keeps it alive meanwhile, and a volume edited during a wait is
// picked up by the next try.
Routine SettingManager::ApplyAudioSettingsDelayed(SharedData data) {
    for (float seconds : RetrySeconds) {
        if (ApplyAudioSettings(*data)) co_return;
        co_await RealSeconds(seconds);
    }
    ApplyAudioSettings(*data);
}

void SettingManager::ReapplyVolumes(bool inForeground) {
    if (inForeground && currentSettingData && object().IsActive()) Start(ApplyAudioSettingsDelayed(currentSettingData));
}
