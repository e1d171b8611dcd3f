/*
 * Puts together the car shop page from widgets that two game components then drive. AddCarShop
 * adds the CarShopGridController and the CarInfoView, and hands them the labels, buttons and the
 * tile recipe they work with. Whatever those fields do not carry is polled every frame through
 * OnEachFrame: a tile takes its colours from the text of its class tag, and the speed and sprint
 * bars read the car in the preview.
 */
#include <algorithm>

#include "content/screens/garage/GarageScreens.h"
#include "game/garage/screen/PreviewAdapter.h"
#include "game/garage/shops/CarInfoView.h"
#include "game/garage/shops/CarShopGridController.h"
#include "game/garage/shops/ShopEntry.h"

using namespace engine;

namespace content::garage_screens {
namespace {

void BuildCarTile(Object& root) {
    const kit::TileParts tile = ShopTileOn(root, 208);
    tile.detail.Inactive();
    const kit::MarkParts tag = ClassTag(root);
    tag.face.At(Align::TopLeft, 10, 8);
    root.Get<CarShopItemUI>()->sub = tag.text;
    // The recipe is not told the car's class, so the colour is worked out from the tag's text
    // again every frame and follows whatever is written there through sub.
    OnEachFrame(root, [tile, tag] { tile.glow->color = tile.stripe->color = ClassColor(tag.text->GetText()); });
}

void AddClassFilter(Object& row, CarShopGridController& shop) {
    const std::pair<std::string, Ref<ui::Button>&> filters[] = {
        {"All", shop.allBtn},  {"D", shop.classDBtn}, {"C", shop.classCBtn},  {"B", shop.classBBtn},
        {"A", shop.classABtn}, {"S", shop.classSBtn}, {"GT", shop.classGTBtn}};
    std::vector<kit::TabParts> choices;
    // The pairs hold references to the controller's own fields, so assigning to button below fills
    // in shop.allBtn, shop.classDBtn and so on.
    for (const auto& [name, button] : filters) {
        choices.push_back(Choice(row, "Class" + name, choices.empty() ? "GARAGE_ALL" : name));
        choices.back().label.FontSize(22);
        button = choices.back().button;
    }
    // A second loop is needed because the handlers copy the whole list: captured in the first
    // loop, "All" would know only itself and leave the other markers lit.
    for (const kit::TabParts& chosen : choices) {
        chosen.button.OnClick(&shop, [choices, chosen] {
            for (const kit::TabParts& choice : choices)
                choice.selected.object().SetActive(&*choice.button == &*chosen.button);
        });
    }
    // No click has happened yet, so the marker on "All" is lit by hand.
    choices.front().selected.object().SetActive(true);
}

// As the player's language writes a decimal: with a comma where it groups thousands with points.
std::string Decimal(float value) {
    std::string text = FormatFixed(value, 1);
    if (FormatGrouped(1000).find('.') != std::string::npos) std::ranges::replace(text, '.', ',');
    return text;
}

// The figures that the dealer's own panel does not tell.
void AddFigures(Object& side, const PreviewAdapter& preview) {
    // These are the ends of the bars. A top speed of 255 fills 255 / 340 = 0.75, while a sprint of
    // 5.5 s gives 1 - 5.5 / 11 = 0.5, so that a quicker car has the longer bar.
    constexpr float FastestKmh = 340, SlowestSprint = 11;
    const kit::StatParts speed = kit::Stat(side, "Speed", "GARAGE_STAT_SPEED");
    const kit::StatParts sprint = kit::Stat(side, "Sprint", "GARAGE_SPRINT");
    OnEachFrame(side, [&preview, speed, sprint] {
        const CarTrait* car = preview.GetCarTrait();
        // With no car in the preview the last figures stay as they are.
        if (!car) return;
        speed.value->SetText(FormatFixed(car->maxSpeed, 0));
        speed.bar->SetValue(car->maxSpeed / FastestKmh);
        sprint.value->SetText(Decimal(car->accel0To100));
        sprint.bar->SetValue(1 - car->accel0To100 / SlowestSprint);
    });
}

}  // namespace

void AddCarShop(GarageShell& shell, kit::RectNode page) {
    const ShopLayout layout = LayOutShop(page, true);
    auto& shop = page.Add<CarShopGridController>();
    shop.preview = shell.stage.preview;
    shop.contentParent = TileStrip(layout).content;
    shop.itemPrefab = {"Car", BuildCarTile};
    AddClassFilter(layout.top, shop);
    const auto sort = kit::Dropdown(layout.side, "Sort");
    sort->caption->style.size = 20;
    shop.sortDropdown = sort;
    kit::Spacer(layout.side);

    auto& info = layout.side.Add<CarInfoView>();
    shop.infoView = info;
    info.brandText = kit::Label(layout.side, "Brand").Tint(theme::Muted);
    info.modelText = kit::Title(layout.side, "Model");
    const auto facts = kit::Row(layout.side, "Facts", 12).Height(40);
    info.classText = ClassTag(facts).text;
    info.idText = kit::Label(facts, "Figures").FitWidth();
    AddFigures(layout.side, shell.stage.preview);

    const ActionParts action = ActionFooter(layout.side);
    info.priceText = action.price;
    shop.buyButton = action.button;
    shop.buyButtonText = action.label;
}

}  // namespace content::garage_screens
