/*
 * Registers templates for the engine sounds and their attachments, and gives the buttons their
 * click. RegisterSounds calls the registrations for effects, music and engines, then subscribes
 * PlayClick to the buttons' shared event. A template only stores a builder: the components are
 * added, and their clips looked up by name, when the builder runs on a root object. The click has
 * no template, since it plays through one lasting source.
 */
#include "content/sounds/Sounds.h"

#include "content/kit/SoundKit.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "packages/engine_sound/EngineSound.h"

using namespace engine;
using namespace engine_sound;

namespace content {
namespace {

// Each name ends a template key, so "pipit" is reached as "sound/engine/pipit". The pulse lists
// differ in length, from four entries to ten, and the largest entry in each is 1.
const EngineVoice EngineVoices[]{
    // A carburetted four that barks through a short pipe and honks at its intake.
    {.name = "pipit",
     .pulses = {1, 0.85f, 0.95f, 0.8f},
     .pipeHertz = 150,
     .raspHertz = 1300,
     .rasp = 1,
     .pulseWidth = 0.1f,
     .overtoneRatio = 2.6f,
     .overtone = 1.3f,
     .silencerHertz = 7000,
     .intakeHertz = 460,
     .intake = 0.7f},
    // The turbine smooths its pulses and dulls the pipe; what is left is the hiss of air drawn in.
    {.name = "zing",
     .pulses = {1, 0.95f, 1, 0.9f},
     .pipeHertz = 190,
     .raspHertz = 1900,
     .rasp = 0.2f,
     .pulseWidth = 0.3f,
     .overtoneRatio = 3.6f,
     .overtone = 0.7f,
     .silencerHertz = 1500,
     .intakeHertz = 2800,
     .intake = 0.35f},
    {.name = "regent",
     .pulses = {1, 0.92f, 0.98f, 0.9f, 1, 0.94f},
     .pipeHertz = 125,
     .raspHertz = 1600,
     .rasp = 0.5f,
     .pulseWidth = 0.12f,
     .overtoneRatio = 3,
     .overtone = 1.2f,
     .silencerHertz = 6000,
     .intakeHertz = 700,
     .intake = 0.4f},
    // A cross-plane V8 fires one bank twice running.
    {.name = "brawler",
     .pulses = {1, 0.45f, 0.5f, 1, 0.45f, 1, 0.95f, 0.5f},
     .pipeHertz = 80,
     .raspHertz = 650,
     .rasp = 0.3f,
     .pulseWidth = 0.24f,
     .overtoneRatio = 2,
     .overtone = 1.6f,
     .silencerHertz = 2600,
     .intakeHertz = 320,
     .intake = 0.6f},
    // A flat four with pipes of unequal length.
    {.name = "squall",
     .pulses = {1, 0.95f, 0.5f, 0.55f},
     .pipeHertz = 110,
     .raspHertz = 1200,
     .rasp = 0.4f,
     .pulseWidth = 0.2f,
     .overtoneRatio = 3.3f,
     .overtone = 0.9f,
     .silencerHertz = 3000,
     .intakeHertz = 2200,
     .intake = 0.4f},
    {.name = "vespera",
     .pulses = {1, 0.8f, 1, 0.8f, 1, 0.8f, 1, 0.8f, 1, 0.8f},
     .pipeHertz = 210,
     .raspHertz = 2100,
     .rasp = 0.6f,
     .pulseWidth = 0.1f,
     .overtoneRatio = 2.8f,
     .overtone = 1,
     .silencerHertz = 6500,
     .intakeHertz = 900,
     .intake = 0.7f},
    {.name = "truck",
     .pulses = {1, 0.8f, 0.9f, 0.85f, 1, 0.75f},
     .pipeHertz = 70,
     .raspHertz = 1500,
     .rasp = 0.5f,
     .pulseWidth = 0.22f,
     .overtoneRatio = 3.4f,
     .overtone = 0.9f,
     .silencerHertz = 2200,
     .intakeHertz = 300,
     .intake = 0.3f}};

void RegisterEngines() {
    for (const EngineVoice& voice : EngineVoices) {
        // The builder captures its own copy of the voice, so what it hands to the sound does not
        // hang on the loop.
        Template::Register("sound/engine/" + voice.name, [voice](Object& root) {
            auto& sound = root.Add<EngineSound>();
            sound.voice = voice;
            sound.windClip = kit::Sound("wind");
            // The supercharger loops this same clip, so a change to "whine" is heard in both.
            sound.reverseClip = kit::Sound("whine");
        });
    }
    Template::Register("sound/crackle", [](Object& root) {
        // This builder adds a source itself, and does so first, so that the source is already on
        // the object when the crackle arrives.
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
    // Empty until the first click, which builds the speaker; later clicks reuse it.
    static Ref<AudioSource> speaker;
    if (!speaker) {
        speaker = Object::Create("Click Sound").Add<AudioSource>();
        speaker->object().KeepAcrossScenes();
        speaker->group = AudioMixer::Group("Other");
        // Kept on the source, so that later clicks need no new lookup by name.
        speaker->clip = kit::Sound("click");
    }
    speaker->PlayOneShot(speaker->clip, ClickVolume);
}

}  // namespace

void RegisterSounds() {
    RegisterEffects();
    RegisterMusic();
    RegisterEngines();
    // The handler ignores which button was clicked, so they all share one speaker.
    ui::Button::OnAnyClicked.Subscribe(nullptr, [](ui::Button&) { PlayClick(); });
}

}  // namespace content
