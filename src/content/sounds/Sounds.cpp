#include "content/sounds/Sounds.h"

#include "content/kit/SoundKit.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "packages/engine_sound/EngineSound.h"

using namespace engine;
using namespace engine_sound;

namespace content {
namespace {

// Name, firing pulses, pipe, rasp and how much, pulse width, the pipe's overtone and how strong, silencer, intake and
// how much.
std::vector<EngineVoice> EngineVoices() {
    return {// A carburetted four that barks through a short pipe and honks at its intake.
            {"pipit", {1, 0.85f, 0.95f, 0.8f}, 150, 1300, 1, 0.1f, 2.6f, 1.3f, 7000, 460, 0.7f},
            // The turbine smooths its pulses and dulls the pipe; what is left is the hiss of air drawn in.
            {"zing", {1, 0.95f, 1, 0.9f}, 190, 1900, 0.2f, 0.3f, 3.6f, 0.7f, 1500, 2800, 0.35f},
            {"regent", {1, 0.92f, 0.98f, 0.9f, 1, 0.94f}, 125, 1600, 0.5f, 0.12f, 3, 1.2f, 6000, 700, 0.4f},
            // A cross-plane V8 fires one bank twice running.
            {"brawler", {1, 0.45f, 0.5f, 1, 0.45f, 1, 0.95f, 0.5f}, 80, 650, 0.3f, 0.24f, 2, 1.6f, 2600, 320, 0.6f},
            // A flat four with pipes of unequal length.
            {"squall", {1, 0.95f, 0.5f, 0.55f}, 110, 1200, 0.4f, 0.2f, 3.3f, 0.9f, 3000, 2200, 0.4f},
            {"vespera", {1, 0.8f, 1, 0.8f, 1, 0.8f, 1, 0.8f, 1, 0.8f}, 210, 2100, 0.6f, 0.1f, 2.8f, 1, 6500, 900, 0.7f},
            {"truck", {1, 0.8f, 0.9f, 0.85f, 1, 0.75f}, 70, 1500, 0.5f, 0.22f, 3.4f, 0.9f, 2200, 300, 0.3f}};
}

void RegisterEngines() {
    for (const EngineVoice& voice : EngineVoices()) {
        Template::Register("sound/engine/" + voice.name, [voice](Object& root) {
            auto& sound = root.Add<EngineSound>();
            sound.voice = voice;
            sound.windClip = kit::Sound("wind");
            sound.reverseClip = kit::Sound("whine");
        });
    }
    Template::Register("sound/crackle", [](Object& root) {
        root.Add<AudioSource>();
        auto& crackle = root.Add<MufflerCrackle>();
        crackle.pops = {kit::Sound("pop"), kit::Sound("bang")};
        crackle.volume = 0.7f;
    });
    Template::Register("sound/turbo", [](Object& root) {
        auto& turbo = root.Add<Turbocharger>();
        turbo.loopClip = kit::Sound("whistle");
        turbo.blowOff = kit::Sound("blow_off");
        turbo.volume = 0.07f;
    });
    Template::Register("sound/supercharger", [](Object& root) {
        auto& supercharger = root.Add<Supercharger>();
        supercharger.loopClip = kit::Sound("whine");
        supercharger.volume = 0.1f;
    });
}

// The source outlives scenes, so that the click which leaves one is heard to its end.
void PlayClick() {
    constexpr float ClickVolume = 0.3f;
    static Ref<AudioSource> speaker;
    if (!speaker) {
        speaker = Object::Create("Click Sound").Add<AudioSource>();
        speaker->object().KeepAcrossScenes();
        speaker->group = AudioMixer::Group("Other");
        speaker->clip = kit::Sound("click");
    }
    speaker->PlayOneShot(speaker->clip, ClickVolume);
}

}  // namespace

void RegisterSounds() {
    RegisterEffects();
    RegisterMusic();
    RegisterEngines();
    ui::Button::OnAnyClicked.Subscribe(nullptr, [](ui::Button&) { PlayClick(); });
}

}  // namespace content
