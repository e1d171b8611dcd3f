// Loads the player's settings when its scene starts, and applies them again whenever they are saved.
#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {
class Archive;
}

class SettingManager : public engine::Component {
public:
    struct SettingData {
        enum class ControlType { ARROW, STEERINGWHEEL, TILT };
        static inline const std::string Key = "SettingData";

        int graphicsQuality = 2;     // the preset, 0..3
        int textureQuality = 2;      // 0..3
        int resulationQuality = 2;   // 0..4
        int shadowQuality = 2;       // 0..3
        int postProcessQuality = 1;  // 0..2
        int renderDistance = 1;      // 0..3
        float sterringSensitivity = 0.5f;
        float masterVolume = 0.85f, musicVolume = 0.3f, carVolume = 0.5f, otherVolume = 0.5f;
        ControlType controlType = ControlType::ARROW;
        int targetFps = 60;
        int languageIndex = 0;
        bool isLanguageSet = false;

        void Fields(engine::Archive& a);
    };
    // The manager and the settings screen edit one and the same record.
    using SharedData = std::shared_ptr<SettingData>;
    using OnChangeSettingData = engine::Event<const SharedData&>;

    // Set once the settings have first been applied.
    static inline engine::Ref<SettingManager> Instance;
    static inline OnChangeSettingData onChangeSettingData;

    SharedData currentSettingData;
    const engine::AudioMixerGroup* engineAudioMixer = engine::AudioMixer::Group("Engine");
    const engine::AudioMixerGroup* otherAudioMixer = engine::AudioMixer::Group("Other");

    static SharedData LoadSettings();
    static void Mute(bool mute);
    // Whether the mixer took all four volumes.
    static bool ApplyAudioSettings(const SettingData& data);
    // Applies them, and tries again for a few seconds while that fails. Whoever starts it runs it.
    static engine::Routine ApplyAudioSettingsDelayed(SharedData data);

    void OnStart() override;
    void OnAppFocus(bool focused) override { ReapplyVolumes(focused); }
    void OnAppPause(bool paused) override { ReapplyVolumes(!paused); }

private:
    void Apply(SharedData data);
    void ReapplyVolumes(bool inForeground);
    engine::Routine SelectLanguage(int index);
    engine::Routine DetectLanguage();
};
