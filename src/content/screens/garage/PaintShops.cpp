/*
 * Builds the two shops for a car's looks: paint, with slots, presets, a colour mixer and finishes,
 * and vinyls, with a strip of tiles. Both start from LayOutShop, add their controller to the page,
 * fill its fields with widgets and register it with the stage's preview. The controllers do the
 * work; what is decided here each frame is whether the vinyl carousel shows, which follows the
 * paint controller's active slot.
 */
#include "content/screens/garage/EachFrame.h"
#include "content/screens/garage/GarageScreens.h"
#include "game/garage/paint/CarPaintScreenController.h"
#include "game/garage/paint/HSVColorPickerUI.h"
#include "game/garage/paint/PaintButtons.h"
#include "game/garage/paint/VinilsGridController.h"
#include "game/garage/paint/VinilsShopScreen.h"
#include "game/garage/screen/PreviewAdapter.h"
#include "game/garage/shops/AxleModeSelectorUI.h"
#include "game/garage/shops/CarPartItemUI.h"
#include "game/services/scene/SceneLoadManager.h"

using namespace engine;

namespace content::garage_screens {
namespace {

constexpr std::pair<const char*, std::uint32_t> Presets[] = {
    {"White", 0xF2F3F5}, {"Black", 0x15171C}, {"Red", 0xD81E2C},  {"Orange", 0xFF7A1A}, {"Yellow", 0xFFD21F},
    {"Lime", 0x7ED321},  {"Teal", 0x12B5A6},  {"Blue", 0x1F5FE0}, {"Violet", 0x7B35D9}, {"Pink", 0xF55FA8}};

void AddSlots(Object& row, CarPaintScreenController& paint) {
    const auto addSlot = [&](CarTrait::PaintSlotId slot) -> CarPartItemUI& {
        // The enumerator's name feeds the object's name, the text key and the price key: Body
        // gives "PaintBody", "GARAGE_PAINT_BODY" and "paint_body". Renaming an enumerator
        // therefore changes all three.
        const std::string name = EnumName(slot);
        const kit::TabParts choice = Choice(row, "Paint" + name, "GARAGE_PAINT_" + ToUpper(name));
        paint.slotPrices.push_back({slot, "paint_" + ToLower(name)});
        auto& view = choice.button.Add<CarPartItemUI>();
        view.button = choice.button;
        view.selectedBackground = choice.selected;
        return view;
    };
    using enum CarTrait::PaintSlotId;
    paint.bodyButton = addSlot(Body);
    paint.wheelButton = addSlot(Wheel);
    paint.rimButton = addSlot(Rim);
    paint.glassButton = addSlot(Glass);
    paint.caliperButton = addSlot(Caliper);
}

void AddPresets(Object& strip, CarPaintScreenController& paint) {
    // It scrolls where the screen is too narrow for all of them.
    constexpr float Swatch = 66;
    // The panel is 66 + 16 = 82 high, and the list's margin of 8 on each side leaves exactly one
    // swatch. Of the strip's 168, 86 remain above for the row of choices.
    const auto panel = kit::Panel(strip, "Presets").Dock(Align::Bottom, Swatch + 16);
    const kit::ScrollParts list = kit::ScrollList(panel, "Swatches", Axis::X, 8);
    list.view.Fill(8);
    // Without this the layout could stretch the swatches, and they would no longer be round.
    list.content.object().Get<ui::LinearLayout>()->stretch = false;
    Object& row = list.content;
    for (const auto& [name, rgb] : Presets) {
        // Drawn white at first; the preset's own colour goes to PaintPresetButton along with this
        // graphic.
        const auto swatch = kit::Circle(row, name, Color::White, Swatch);
        swatch->outlineWidth = 2;
        swatch->outlineColor = Color::White.WithAlpha(0.4f);
        swatch->shade = Color::White.Shaded(0.8f);
        auto& preset = kit::Clickable(swatch).Add<PaintPresetButton>();
        preset.screen = paint;
        preset.presetColor = Color::Hex(rgb);
        preset.previewGraphic = swatch;
    }
}

struct GradientSlider {
    kit::SliderNode slider;
    ui::RawImage& gradient;
};

// Turns an ordinary slider into one that runs over a strip of colour. The fill is hidden, as it
// would cover the gradient, and the strip takes its place in the track.
GradientSlider AddGradientSlider(Object& parent, std::string name) {
    const auto slider = kit::Slider(parent, std::move(name)).Height(66);
    Object& track = slider->fillRect->Parent()->object();
    slider->fillRect->object().SetActive(false);
    // Negative margins let the strip reach 12 past the track at the ends and 8 above and below.
    const auto strip = kit::Group(track, "Gradient").Fill({-12, -8});
    // First among its siblings, the strip is drawn beneath the others, so the handle stays
    // visible.
    strip.object().SetSiblingIndex(0);
    auto& gradient = strip.Add<ui::RawImage>();
    gradient.cornerRadius = 13;
    // The result is used unchecked, so this relies on the kit's slider having a descendant named
    // "Dot" with an image.
    track.FindDescendant("Dot")->Get<ui::Image>()->color = theme::Surface;
    return {slider, gradient};
}

HSVColorPickerUI& AddPicker(Object& side) {
    const auto column = kit::Column(side, "Picker", 0).FitHeight();
    auto& picker = column.Add<HSVColorPickerUI>();
    const auto heading = kit::Group(column, "Heading").Height(36);
    kit::Heading(heading, "Label", "GARAGE_MIX").FontSize(24).Fill({0, 0, 88, 0});
    const auto swatch = kit::Plate(heading, "Swatch", Color::White, 8).Dock(Align::Right, 80, 2);
    swatch->outlineWidth = 1;
    picker.previewGraphic = swatch;

    const GradientSlider hue = AddGradientSlider(column, "Hue"), saturation = AddGradientSlider(column, "Saturation"),
                         light = AddGradientSlider(column, "Light");
    picker.hueSlider = hue.slider;
    picker.hueBackground = hue.gradient;
    picker.saturationSlider = saturation.slider;
    // Saturation and light get a background component on the same object as their gradient, while
    // hue hands over the bare image. Light needs its mode set; saturation keeps the default.
    picker.saturationBackground = saturation.gradient.object().Add<HSVSliderBackground>();
    picker.lightSlider = light.slider;
    picker.lightBackground = light.gradient.object().Add<HSVSliderBackground>();
    picker.lightBackground->mode = HSVSliderBackground::Mode::Light;
    return picker;
}

// The name serves as the object's name and, in capitals, as the text key: "Finish" gives
// "GARAGE_FINISH". The type passed in must have leftButton, rightButton and valueText.
template <class Carousel>
Carousel& AddCarousel(Object& side, const std::string& name) {
    const kit::StepperParts stepper = kit::Stepper(side, name);
    kit::Caption(stepper.face, "Label", "GARAGE_" + ToUpper(name))
        .FontSize(theme::SmallestText)
        .Centered()
        .Dock(Align::Top, 24, {72, 8, 72, 0});
    auto& carousel = stepper.face.Add<Carousel>();
    carousel.leftButton = stepper.previous;
    carousel.rightButton = stepper.next;
    carousel.valueText = stepper.value.Fill({76, 24, 76, 0});
    return carousel;
}

void BuildVinylTile(Object& root) {
    const kit::TileParts tile = NameTile(root, theme::Epic, 208);
    auto& view = root.Add<ItemBuyButton>();
    view.title = tile.title.FontSize(22);
    view.icon = tile.picture;
    view.selectedHighlight = tile.selected;
    view.equippedBadge = CornerMark(root, "Fitted", "check", theme::Good);
}

}  // namespace

void AddPaintShop(GarageShell& shell, kit::RectNode page) {
    // Five slots have to fit in the top row, so it runs over the side panel.
    const ShopLayout layout = LayOutShop(page, true);
    auto& paint = page.Add<CarPaintScreenController>();
    // The preview reaches this one controller through two fields, so both must be set together.
    shell.stage.preview.carPaintScreenController = shell.stage.preview.carPaintShop = paint;
    AddSlots(layout.top, paint);
    AddPresets(layout.strip, paint);
    // Above the swatches: front and rear, or the vinyl, as the slot has them, and the way to the fixed paints.
    const auto choices = kit::Row(layout.strip, "Choices", 8).Dock(Align::Top, theme::Target, {8, 8, 8, 0});
    choices.Shrinking();
    paint.axleSelector = AxleSelector(choices);
    paint.axleSelectorRoot = paint.axleSelector->object();
    // The selector is 376 wide by default; here it may shrink to 240 to leave room for its
    // neighbours.
    kit::Root(paint.axleSelector->object()).Shrinking().Least(240);
    paint.picker = AddPicker(layout.side);
    paint.finishSelector = AddCarousel<PaintFinishSelectorUI>(layout.side, "Finish");
    paint.secondarySelector = AddCarousel<PaintOptionCarouselUI>(layout.side, "Pattern");
    // Vinyls go on the body alone, which is never split front and rear: the axle selector's place is free.
    paint.skinSelector = AddCarousel<PaintOptionCarouselUI>(choices, "Vinyl");
    kit::Root(paint.skinSelector->object()).Least(240);
    // The carousel follows the active slot each frame, so changing the slot needs no call to show
    // or hide it.
    OnEachFrame(page, [&paint, vinyls = paint.skinSelector] {
        vinyls->object().SetActive(paint.activeSlot == CarTrait::PaintSlotId::Body);
    });

    kit::Button(choices, "Booth", "GARAGE_BOOTH", Style::Ghost, "format_paint")
        .Width(300)
        .Least(190)
        .OnClick(&paint, [] { Talvoric::Scene::SceneLoadManager::Instance->GoToPaint(); });

    // Comes after the picker and both carousels, because the footer's spacer must follow them in
    // the column.
    const ActionParts action = ActionFooter(layout.side);
    paint.commitButton = action.button;
    paint.commitButtonText = action.label;
    paint.commitPriceText = action.price;
}

void AddVinylShop(GarageShell& shell, kit::RectNode page) {
    const ShopLayout layout = LayOutShop(page);
    // There is little to say about a vinyl, so the panel is only as high as its buttons need.
    layout.side.At(Align::BottomRight).Size(SideWidth, 256);
    auto& grid = page.Add<VinilsGridController>();
    grid.contentRoot = TileStrip(layout).content;
    grid.itemButtonPrefab = {"Vinyl", BuildVinylTile};

    auto& shop = page.Add<VinilsShopScreen>();
    shell.stage.preview.vinilsShop = shop;
    // The shop works through the grid, which is why the grid is created and given its template
    // first.
    shop.uiGrid = grid;
    // Added before the footer, so it stands at the top of the panel, with the price and the action
    // at the foot.
    shop.nullButton = kit::Button(layout.side, "NoVinyl", "GARAGE_NO_VINYL", Style::Secondary, "block");
    const ActionParts action = ActionFooter(layout.side);
    shop.buyButton = action.button;
    shop.buyText = action.label;
    shop.priceText = action.price;
}

}  // namespace content::garage_screens
