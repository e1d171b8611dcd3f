/*
 * Builds and registers the title scene and the loader scene, and registers the advertisement
 * screens with them. The title leads two ways: "Drive" goes to the main menu through SceneLoad,
 * and "Garage" loads BootScene by name. Both set the time scale before they leave, because the two
 * sides run at different paces.
 */
#include "content/scenes/EntryScenes.h"

#include "content/scenes/ClassicManagers.h"
#include "content/scenes/TitlePicture.h"
#include "content/screens/classic/Overlays.h"
#include "engine/core/Time.h"
#include "game/classic/core/loading/SceneLoad.h"
#include "game/classic/core/loading/SceneLoaderManager.h"
#include "game/classic/core/settings/SettingManager.h"
#include "packages/localization/Localization.h"

using namespace engine;
using ui::Align;

namespace content {
namespace {

// The pace that every game scene restores after a pause, so that the first drive feels like the later ones.
constexpr float ClassicTimeScale = 0.85f;
// The tips are numbered from 1, so the keys run from TIP_1 to TIP_6. A higher count needs a
// translation for each new key.
constexpr int TipCount = 6;

// The title takes the lasting managers and a SettingManager but does not call AddClassicManagers,
// so it gets no MusicPlayer or InventoryManager from there.
void BuildTitle(Scene& scene) {
    AddLastingManagers(scene);
    Object& managers = scene.Add("Managers");
    managers.Add<SettingManager>();
    AddTitlePicture(scene);

    const auto canvas = kit::Canvas(scene.Add("Title"));
    kit::EdgeShade(canvas, Align::Left, 760, 0.7f);
    const auto safe = kit::Safe(canvas);
    Wordmark(safe).At(Align::TopLeft, 40, 72);
    kit::Label(safe, "Motto", "TITLE_MOTTO").Width(640).At(Align::TopLeft, 72, 196).Shadowed();
    const auto buttons = kit::Column(safe, "Buttons").Width(340).FitHeight().At(Align::BottomLeft, 72, 72);
    kit::Button(buttons, "Drive", "DRIVE", kit::Style::Primary, "sports_score").Height(96).OnClick(&managers, [] {
        // At 0.85, one real second moves scaled time on by 0.85 s.
        Time::SetScale(ClassicTimeScale);
        SceneLoad::Instance->LoadScene(SceneLoad::MainMenu);
    });
    kit::Button(buttons, "Garage", "GARAGE", kit::Style::Secondary, "garage").OnClick(&managers, [] {
        // Goes back to full speed, as an earlier drive may have left the scale at 0.85.
        Time::SetScale(1);
        Scenes::Load("BootScene");
    });
    BuildOverlays(managers);
}

void BuildLoader(Scene& scene) {
    Object& root = scene.Add("Loader");
    auto& loader = root.Add<SceneLoaderManager>();
    // In the language of the moment, which the loader scene is built in.
    for (int tip = 1; tip <= TipCount; ++tip)
        loader.tips.push_back(localization::Translate("TIP_" + std::to_string(tip)));
    loader.keyedScenes = {"", "", "", "City"};
    // The tips are already in the loader when the screen is built from it.
    BuildLoaderScreen(root, loader);
}

}  // namespace

void RegisterEntryScenes() {
    Scenes::Register(SceneLoad::Title, "Title", BuildTitle);
    Scenes::Register(SceneLoad::Loader, "Loader", BuildLoader);
    RegisterAdScreens();
}

}  // namespace content
