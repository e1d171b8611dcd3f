/*
 * Builds the paint booth scene: the shared garage stage with one page of buttons over it. The
 * page's screen carries both the booth and the paint controller, and AddPanel hands the same
 * buttons to the two of them. The services are ensured before the stage and the page are made. Of
 * the stage only the preview is used here, as the booth's stand.
 */
#include "content/scenes/garage/GarageScenes.h"
#include "content/scenes/garage/GarageStage.h"
#include "content/screens/garage/GarageWidgets.h"
#include "game/garage/paint/CarPaintUIController.h"
#include "game/garage/paint/PaintBooth.h"
#include "game/garage/screen/PreviewAdapter.h"
#include "game/services/scene/SceneLoadManager.h"

using namespace engine;

using namespace Talvoric::Scene;

namespace content {
namespace {

namespace theme = kit::theme;
using kit::Align;

constexpr float BoothWidth = 376;  // three buttons abreast
// What is left of the panel after a gap on either side and two spaces of 8 between three buttons.
// With a gap of 12, for example, it would be (376 - 24 - 16) / 3 = 112.
constexpr float ChoiceWidth = (BoothWidth - 2 * theme::Gap - 2 * 8) / 3;

using Choice = PaintBooth::Choice;

kit::RectNode AddGroup(Object& side, std::string name, std::string_view heading) {
    // The heading's name is built before the name is moved into the row, so these two statements
    // can't change places.
    kit::Caption(side, name + " Heading", heading).FontSize(20).Height(28);
    return kit::Row(side, std::move(name), 8).Height(theme::Target);
}

Choice AddChoice(Object& row, std::string name, std::string_view text = {}) {
    const kit::TabParts choice = kit::Tab(row, std::move(name), {});
    choice.button.Width(ChoiceWidth);
    // Without a text the label stays as the tab made it, as happens for the vinyls and patterns
    // that are not "off".
    if (!text.empty()) choice.label->SetText(text);
    return {choice.button, choice.label, choice.selected.object()};
}

Ref<ui::Button> AddSwatch(Object& row, std::string name, Color color) {
    const kit::ImageNode swatch = kit::Circle(row, std::move(name), color, 66);
    swatch->outlineWidth = 2;
    swatch->outlineColor = Color::White.WithAlpha(0.4f);
    swatch->shade = Color::White.Shaded(0.8f);
    return kit::Clickable(swatch);
}

void AddPanel(Object& body, CarPaintUIController& panel, PaintBooth& booth) {
    const auto side = kit::Panel(body, "Side")
                          .Tint(theme::Glass.WithAlpha(0.96f))
                          .Width(BoothWidth)
                          .At(Align::TopRight)
                          .AsColumn(8, theme::Gap)
                          .FitHeight();
    const auto colours = AddGroup(side, "Colours", "GARAGE_COLOUR");
    // The swatches go to the controller alone, so the booth holds no choice for a plain colour.
    panel.redBtn = AddSwatch(colours, "Red", Color::Red);
    panel.blueBtn = AddSwatch(colours, "Blue", Color::Blue);
    panel.greenBtn = AddSwatch(colours, "Green", Color::Green);

    // The finishes are named as the paint screen names them.
    const auto finishes = AddGroup(side, "Finishes", "GARAGE_FINISH");
    // The booth keeps the whole choice, with label and selected mark, while the controller gets
    // just its button. Index 0 is matte, 1 metallic and 2 pearl in both, so a new order has to be
    // made in both blocks.
    booth.finishes[0] = AddChoice(finishes, "Matte", "Mat");
    booth.finishes[1] = AddChoice(finishes, "Metallic", "Metalik");
    booth.finishes[2] = AddChoice(finishes, "Pearl", "Sedef");
    panel.matteBtn = booth.finishes[0].button;
    panel.metallicBtn = booth.finishes[1].button;
    panel.pearlBtn = booth.finishes[2].button;

    const auto vinyls = AddGroup(side, "Vinyls", "GARAGE_VINYL");
    booth.skins[0] = AddChoice(vinyls, "Vinyl1");
    booth.skins[1] = AddChoice(vinyls, "Vinyl2");
    panel.skin1Btn = booth.skins[0].button;
    panel.skin2Btn = booth.skins[1].button;
    booth.noSkin = AddChoice(vinyls, "NoVinyl", "Kapalı");
    panel.skinOffBtn = booth.noSkin.button;

    const auto patterns = AddGroup(side, "Patterns", "GARAGE_PATTERN");
    booth.patterns[0] = AddChoice(patterns, "Pattern1");
    booth.patterns[1] = AddChoice(patterns, "Pattern2");
    panel.carbonBtn = booth.patterns[0].button;
    panel.carbon2Btn = booth.patterns[1].button;
    booth.noPattern = AddChoice(patterns, "NoPattern", "Kapalı");
    panel.secondaryOffBtn = booth.noPattern.button;
}

}  // namespace

void BuildPaintScene(Scene& scene) {
    EnsureServices(scene, SceneNames::Paint);
    const GarageStage stage = AddGarageStage(scene);
    const kit::PageParts page =
        kit::Page(kit::Canvas(scene.Add("Screens")), "Booth", "GARAGE_BOOTH", kit::Backdrop::Clear);
    // Back to the scene that led here; the garage when the booth was the first scene.
    page.back.OnClick(&page.screen.object(), [] {
        // The loader is fetched at the click, so nothing about it is held from the time the scene
        // was built.
        SceneLoadManager& loader = *SceneLoadManager::Instance;
        loader.Back();
        if (!loader.IsLoading()) loader.GoToGarage();
    });

    auto& booth = page.screen.Add<PaintBooth>();
    booth.stand = stage.preview;
    auto& panel = page.screen.Add<CarPaintUIController>();
    // Booth and controller are joined before the panel fills in their buttons.
    booth.panel = panel;
    AddPanel(page.body, panel, booth);
}

}  // namespace content
