/*
 * Builds the paint tab: targets on the left, a colour picker along the bottom and a settings
 * column on the right, all reporting to one CarCustomizeColorPanel. BuildColorTab adds that panel
 * first, because the helpers store their widgets in it and bind their events to it. Two small
 * components on the page then adjust the layout in late update: one hides the settings column when
 * it has nothing to offer, the other fits the picker to the page's width.
 */
#include "content/screens/classic/menu/CustomizeTabs.h"
#include "game/classic/core/widgets/Selector.h"
#include "game/classic/menu/customize/CarCustomizeColorPanel.h"

using namespace engine;
using ui::Align;
namespace theme = kit::theme;

namespace content {
namespace {

using ColorPanel = CarCustomizeColorPanel;

constexpr float PickerHeight = 2 * CompactTarget + 24, StripRadius = 8;
constexpr Vec2 PatternSize{128, CompactTarget};
constexpr float TargetsWidth = 184, TargetsInset = 4;
constexpr float SwatchSpacing = 3, CodeWidth = 112, PickerPadding = 8, PickerSpacing = 6;
// Keep this equal to the number of entries in AddSwatches: OneLineWidth is worked out from it,
// here as 10 * CompactTarget + 161, and decides where the picker goes.
constexpr int SwatchCount = 10;
// All swatches on one line beside the colour's code, so that the picker stays two targets high.
constexpr float OneLineWidth =
    2 * PickerPadding + SwatchCount * CompactTarget + (SwatchCount - 1) * SwatchSpacing + PickerSpacing + CodeWidth;

// Its track is left bare, for a strip of colour.
kit::SliderNode AddColorSlider(Object& row, std::string name, std::string_view text) {
    // Zero width with Grow lets the three sliders share the row evenly.
    const auto slider = AddNamedSlider(row, std::move(name), text, 0, 1).Width(0).Grow();
    // AddNamedSlider leaves the track 10 high and 15 above the bottom. At 20 high and 10 above it,
    // the track is thicker but its middle stays at 20.
    kit::Root(*slider.object().Find("Track")).Dock(Align::Bottom, 20, {18, 0, 18, 10});
    kit::FillOf(slider).Inactive();
    slider->handleRect->object().Find("Dot")->SetActive(false);
    return slider;
}

// Under the handle, and over the layers before it.
kit::RectNode AddLayer(kit::SliderNode slider) {
    // A new child lies on top of its siblings, so the handle has to be moved to the end again
    // after each layer. Layers therefore stack in the order of the calls.
    const auto layer = kit::Group(*slider.object().Find("Track"), "Layer").Fill();
    slider->handleRect->object().SetAsLastSibling();
    return layer;
}

// With fadesRightwards the strip runs from its colour on the left to clear on the right, where the
// layer beneath shows through.
kit::ImageNode AddStrip(kit::SliderNode slider, Color color, bool fadesRightwards) {
    const auto strip = kit::ImageNode(AddLayer(slider).Add<ui::Image>()).Tint(color).Rounded(StripRadius);
    strip->shadeSideways = true;
    if (fadesRightwards) strip->shade = Color::White.WithAlpha(0);
    return strip;
}

void AddSliders(ColorPanel& panel, Object& picker) {
    const auto row = kit::Row(picker, "Sliders", 8).Height(CompactTarget);
    const auto hue = AddColorSlider(row, "Hue", "PAINT_HUE");
    panel.hSlider = hue;
    panel.hueBackground = AddLayer(hue).Add<ui::RawImage>();
    panel.hueBackground->cornerRadius = StripRadius;

    const auto saturation = AddColorSlider(row, "Saturation", "PAINT_SATURATION");
    panel.sSlider = saturation;
    // The order matters: sSliderBack1 comes second and lies on top, hiding sSliderBack2 at the
    // left end and revealing it towards the right.
    panel.sSliderBack2 = AddStrip(saturation, Color::White, false);
    panel.sSliderBack1 = AddStrip(saturation, Color::White, true);

    const auto value = AddColorSlider(row, "Brightness", "PAINT_BRIGHTNESS");
    panel.vSlider = value;
    // Three layers from the bottom up. The panel holds only the middle one; the black on top makes
    // the left end dark whatever colour lies below.
    AddStrip(value, Color::White, false);
    panel.vSliderBlack = AddStrip(value, Color::White, false);
    AddStrip(value, Color::Black, true);

    // The hue slider has this handler besides the one that all three share.
    hue->onValueChanged.Bind(&panel, &ColorPanel::OnChangeHueSlider);
    for (const auto& slider : {hue, saturation, value})
        slider->onValueChanged.Bind(&panel, &ColorPanel::OnChangeSlider);
}

void AddSwatches(ColorPanel& panel, Object& picker) {
    const std::pair<const char*, std::uint32_t> swatches[]{
        {"White", 0xFFFFFF}, {"Black", 0x000000}, {"Red", 0xFF0000},  {"Orange", 0xFF6A00}, {"Yellow", 0xFFD400},
        {"Green", 0x2BFF00}, {"Cyan", 0x00E5FF},  {"Blue", 0x0055FF}, {"Violet", 0x8800FF}, {"Pink", 0xFF0099}};
    // As many to a line as the screen has room for, each a whole target.
    const auto row = kit::Row(picker, "Swatches", PickerSpacing).Height(CompactTarget).FitHeight();
    // When the swatches wrap, the grid grows by a line, and FitHeight on the grid, the row and the
    // picker passes the new height upwards.
    const auto grid =
        kit::Group(row, "Colors").Width(0).Grow().AsGrid({CompactTarget, CompactTarget}, 0, SwatchSpacing).FitHeight();
    for (const auto& [name, rgb] : swatches) {
        const auto swatch = kit::Plate(grid, name, Color::Hex(rgb), theme::SmallRadius);
        swatch->outlineWidth = 1.5f;
        swatch->outlineColor = Color::White.WithAlpha(0.3f);
        // The panel is handed the image itself, not the rgb value. The node is a local, so the
        // lambda keeps a pointer to the image, which sits on the button that owns the click.
        kit::Clickable(swatch).OnClick(&panel, [&panel, image = &*swatch] { panel.ColorButton(*image); });
    }
    const auto code = kit::Card(row, "Code").Size(CodeWidth, CompactTarget).AsRow(2, {}, Align::Center);
    kit::Number(code, "Sign", "#", 20).Tint(theme::Muted).FitWidth();
    // The sign is a separate label, so this one is for the digits alone.
    panel.colorCode = kit::Number(code, "Digits", {}, 20).FitWidth();
}

kit::StepperParts AddStepper(Object& parent, std::string name) {
    const kit::StepperParts stepper = kit::Stepper(parent, std::move(name));
    stepper.face.Height(CompactTarget);
    stepper.previous.Size(CompactTarget);
    stepper.next.Size(CompactTarget);
    // The side margins keep the value clear of the two arrows, each CompactTarget wide.
    stepper.value.FontSize(20).Fill({CompactTarget + 2, 0});
    return stepper;
}

Selector& AddFinishes(Object& settings) {
    const kit::StepperParts stepper = AddStepper(settings, "Finish");
    auto& finishes = stepper.face.Add<Selector>();
    finishes.text = stepper.value;
    stepper.previous.OnClick(&finishes, &Selector::PreviousButton);
    stepper.next.OnClick(&finishes, &Selector::NextButton);
    return finishes;
}

// Each picture is exactly as large as the carousel's view, and the list has no spacing, so pattern
// n starts at n * 128: the third, n = 2, at 256.
void BuildPattern(Object& root) {
    auto& picture = kit::Root(root).Size(PatternSize.x, PatternSize.y).Add<ui::Image>();
    picture.keepAspect = picture.hideWithoutSprite = true;
}

SelectorImage& AddPatterns(Object& parent) {
    auto& patterns = parent.Add<SelectorImage>();
    const auto head = kit::Row(parent, "Head").Height(28).AsRow(8, {8, 0});
    kit::Caption(head, "Label", "PAINT_PATTERN").Width(0).Grow();
    patterns.nameLabel = kit::Label(head, "Name").FontSize(18).Aligned(Align::Right).Width(144);

    const kit::StepperParts stepper = AddStepper(parent, "Pattern");
    stepper.previous.OnClick(&patterns, &SelectorImage::Previous);
    stepper.next.OnClick(&patterns, &SelectorImage::Next);
    const kit::ScrollParts carousel = kit::ScrollList(stepper.face, "Carousel", ui::Axis::X, 0);
    // The view's image lets touches through.
    carousel.view.Size(PatternSize.x, PatternSize.y)->Get<ui::Image>()->raycastTarget = false;
    patterns.scrollRect = carousel.view;
    patterns.content = carousel.content;
    patterns.selectorItem = Template("Pattern", BuildPattern);
    return patterns;
}

// Leaves no empty box beside the car: the glass has nothing to choose but its colour, so its target hides every
// control of the column under the title.
class HiddenWhenEmpty : public Component {
public:
    Ref<Object> column, title;

    // IsActiveSelf asks for a child's own flag. A test that also counted the parents would find
    // every child inactive once the column was hidden, and the column would never return. For the
    // same reason this component sits on the page and not on the column, where hiding would stop
    // its updates.
    void OnLateUpdate() override {
        bool shows = false;
        for (const Ref<Object>& child : column->Children()) shows |= child != title && child->IsActiveSelf();
        if (column->IsActiveSelf() != shows) column->SetActive(shows);
    }
};

void AddSettings(ColorPanel& panel, Object& page) {
    const auto settings = SettingsColumn(page).AsColumn(6, {12, 10});
    auto& hider = page.Add<HiddenWhenEmpty>();
    hider.column = settings.object();
    hider.title = kit::Heading(settings, "Title", "PAINT").FontSize(20).Centered().Height(28).object();
    panel.colorSelectPanel = AddChoices(settings, "BodyColor", {{"Color1", "PAINT_FIRST"}, {"Color2", "PAINT_SECOND"}});
    panel.frontRearTypeSelector = AddAxleChoice(settings);
    panel.meterialTypeSelector = AddFinishes(settings);

    // Patterns and their scale share one column, so that both can be shown or hidden through
    // rightPanel.
    const auto bodyOnly = kit::Column(settings, "Patterns", 2).FitHeight();
    panel.rightPanel = bodyOnly;
    panel.faceSelector = AddPatterns(bodyOnly);
    panel.uvSlider = AddNamedSlider(bodyOnly, "PatternScale", "PAINT_SCALE", 0.5f, 8);
    panel.uvSlider->onValueChanged.Bind(&panel, &ColorPanel::OnChangeTextureScaleSlider);
}

// Between the side columns where that leaves the swatches one line, as on a wide screen; elsewhere under both
// columns from edge to edge, where the sliders are long and the picker stays low, clear of the car.
class PickerPlacement : public Component {
public:
    Ref<ui::RectTransform> page, picker;

    void OnLateUpdate() override {
        // What is left of the page after 188 plus a gap on the left and 304 plus a gap on the
        // right.
        const float between = page->Width() - (TargetsInset + TargetsWidth + theme::Gap) - (SettingsWidth + theme::Gap);
        const bool spans = between < OneLineWidth;
        // Neither pair of offsets changes with the page's width, since the left one works out as
        // 188 plus a gap, so new ones are needed only when the mode flips. The flag placed lets
        // the first pass through even if it finds the initial mode.
        if (spans == spanning && placed) return;
        placed = true;
        spanning = spans;
        // Only the sides are replaced; the vertical offsets are kept because FitHeight governs the
        // height.
        const Vec2 min = picker->OffsetMin(), max = picker->OffsetMax();
        const float left = spans ? TargetsInset : page->Width() - between - SettingsWidth - theme::Gap;
        const float right = spans ? TargetsInset : SettingsWidth + theme::Gap;
        picker->SetOffsets({left, min.y}, {-right, max.y});
    }

private:
    bool spanning = false, placed = false;
};

}  // namespace

void BuildColorTab(Object& page) {
    auto& panel = page.Add<ColorPanel>();
    const auto targets =
        kit::Column(page, "Targets", 4).Width(TargetsWidth).FitHeight().At(Align::TopLeft, TargetsInset, TabBarHeight);
    for (const std::string name : {"Body", "Rim", "Glass", "Calliper", "Tyre"}) {
        // Read before AddTab extends the list, so it is the new tab's own index: Body 0, Rim 1, up
        // to Tyre 4. Reordering the names changes what SelecterUpdate receives.
        const int target = Count(panel.selectedHelper);
        AddTab(panel.selectedHelper, targets, "Paint" + name, "PAINT_" + name)
            .Height(CompactTarget)
            .OnClick(&panel, [&panel, target] { panel.SelecterUpdate(target); });
    }
    const auto picker = kit::Panel(page, "Picker")
                            .Dock(Align::Bottom, PickerHeight,
                                  {TargetsInset + TargetsWidth + theme::Gap, 0, SettingsWidth + theme::Gap, 0})
                            .AsColumn(PickerSpacing, {PickerPadding, 6})
                            .FitHeight();
    auto& placement = page.Add<PickerPlacement>();
    placement.page = ui::RectTransform::Of(page);
    placement.picker = picker.rect();
    AddSliders(panel, picker);
    AddSwatches(panel, picker);
    AddSettings(panel, page);
}

}  // namespace content
