/*
 * Assembles the manager objects of a classic scene. AddLastingManagers adds four managers, each
 * guarded by its static Instance, so that any scene can ask for them again. AddClassicManagers
 * calls it first and then builds the scene's own group on one "Managers" object, using the helpers
 * above it to wire up sound, post-processing and music. The parts it is given decide which cameras
 * and light follow the settings and whether the music starts by itself.
 */
#include "content/scenes/ClassicManagers.h"

#include "content/kit/SoundKit.h"
#include "content/screens/classic/Overlays.h"
#include "content/sounds/Sounds.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcess.h"
#include "game/classic/core/AdManager.h"
#include "game/classic/core/audio/MusicPlayer.h"
#include "game/classic/core/audio/SoundManagerScene.h"
#include "game/classic/core/inventory/InventoryManager.h"
#include "game/classic/core/inventory/InventorySetting.h"
#include "game/classic/core/notifications/ProgressNotice.h"
#include "game/classic/core/settings/PostProgressManager.h"
#include "game/classic/core/settings/SettingAppliers.h"
#include "game/classic/core/settings/SettingManager.h"
#include "game/classic/core/widgets/SelectedHelper.h"
#include "game/missions/AnalyticsApi.h"
#include "game/vehicle/records/AllCarData.h"

using namespace engine;

namespace content {
namespace {

// The jingle sits on a child of its own, named after its sound, so its clip and volume stay apart
// from those of the other jingle. The caller keeps the returned source in a field of the sound
// manager.
AudioSource& AddJingle(Object& manager, const std::string& sound) {
    auto& source = manager.AddChild(sound).Add<AudioSource>();
    source.clip = kit::Sound(sound);
    source.group = AudioMixer::Group("Other");
    source.volume = 0.5f;
    return source;
}

void AddSoundManager(Object& root) {
    auto& sounds = root.Add<SoundManagerScene>();
    sounds.outputMixerGroup = AudioMixer::Group("Other");
    sounds.defaultButtonSound = kit::Sound("click");
    sounds.moneyShortAddClip = AddJingle(root, "coin");
    sounds.moneyLongAddClip = AddJingle(root, "coins");
    sounds.soundList = {{"MissionComplete", kit::Sound("success"), 0.7f}, {"MissionFail", kit::Sound("fail"), 0.7f}};
}

void AddPostProcessing(Object& root) {
    auto& post = root.Add<PostProgressManager>();
    post.globalVolume = root.Add<PostVolume>();
    post.closeVolume = PostProfile::Low();
    // One profile goes to two places: it is kept as the medium choice and also set on the volume,
    // so the scene starts at medium until another profile is assigned.
    post.globalVolume->profile = post.medVolume = PostProfile::Medium();
    post.highVolume = PostProfile::High();
}

void AddMusic(Object& root, bool playOnStart) {
    auto& music = root.Add<MusicPlayer>();
    music.audioSource = root.Add<AudioSource>();
    music.musicAudioMixerGroup = AudioMixer::Group("Music");
    music.musicClips = MusicPlaylist();
    music.playOnStart = playOnStart;
}

}  // namespace

void AddLastingManagers(Scene& scene) {
    // Each manager is tested separately, so if just some of them exist, the others are still
    // added.
    if (!SoundManagerScene::Instance) AddSoundManager(scene.Add("SoundManager"));
    if (!AdManager::Instance) scene.Add("AdManager").Add<AdManager>();
    if (!AnalyticsApi::Instance) scene.Add("Analytics").Add<AnalyticsApi>();
    if (!ProgressNotice::Instance) BuildProgressNotice(scene.Add("ProgressNotice"));
}

void AddClassicManagers(Scene& scene, const ClassicSceneParts& parts) {
    AddLastingManagers(scene);
    Object& managers = scene.Add("Managers");
    managers.Add<ColorManager>().Colors = palette::Colors();
    managers.Add<SettingManager>();
    managers.Add<SettingCamera>().cameras = parts.cameras;
    // The sun may be empty, and then no SettingLight is added. Otherwise the component goes on the
    // light's own object, not on "Managers".
    if (parts.sun) parts.sun->object().Add<SettingLight>();
    AddPostProcessing(managers);
    AddMusic(managers.AddChild("MusicPlayer"), parts.playMusic);
    BuildOverlays(managers);

    auto& inventory = managers.Add<InventoryManager>();
    inventory.InventorySetting = &Assets::Require<InventorySetting>(InventorySetting::Path);
    inventory.allCarData = Assets::Load<AllCarData>(AllCarData::Path);
}

}  // namespace content
