/*
 * Builds the hidden panel of a car's figures and bars, and connects its texts and sliders to
 * CarStatsPanel. AddFigure fills the panel's fields through its reference parameters, while AddBar
 * returns a finished StatSlider. No values are set here, only the range of each bar.
 */
#include "content/screens/classic/menu/MenuKit.h"
#include "content/screens/classic/menu/MenuScreens.h"
#include "game/classic/core/widgets/StatSlider.h"
#include "game/classic/menu/customize/CarStatsPanel.h"

using namespace engine;
using ui::Align;
namespace theme = kit::theme;

namespace content {
namespace {

// The height is nearly used up: a head of 36, figures of 78, four bars of 40, five gaps of 5 and
// padding of 12 at both ends make 323 of 328. A further bar would need 45 more.
constexpr Vec2 PanelSize{304, 328};

void AddFigure(Object& row, std::string name, std::string_view unit, Ref<ui::Text>& value, Ref<ui::Text>& difference) {
    // No width of its own and a share of the rest, so the cards in a row come out equally wide. In
    // a height of 78 the value takes 4 to 36, the unit 32 to 54 and the difference the last 24.
    const auto card = kit::Card(row, std::move(name)).Width(0).Grow();
    value = kit::Number(card, "Value", {}, 24).Centered().Dock(Align::Top, 32, {0, 4});
    kit::Caption(card, "Unit", unit).FontSize(theme::SmallestText).Centered().Dock(Align::Top, 22, {0, 32});
    difference = kit::Number(card, "Difference", {}, 18).Centered().Dock(Align::Bottom, 24, {0, 0});
}

StatSlider& AddBar(Object& panel, std::string name, std::string_view text, float most) {
    const kit::StatParts stat = kit::Stat(panel, std::move(name), text);
    stat.box.Height(40);
    auto& bar = stat.box.Add<StatSlider>();
    bar.pozitifeColor = theme::Good;
    bar.negatifeColor = theme::Bad;
    bar.valueText = stat.value.Width(64).FontSize(18);
    // Set 64 in from the right, which is the width of the value, so the two texts stand side by
    // side.
    bar.diffText =
        kit::Number(stat.box, "Difference", {}, 18).Aligned(Align::Right).Size(72, 28).At(Align::TopRight, 64);
    bar.subtractSlider = stat.bar;
    bar.subSliderImage = kit::FillOf(stat.bar);
    // A child that fills the outer bar and draws over it, so the outer bar shows only where it is
    // longer.
    bar.slider = kit::Bar(stat.bar, "Current", theme::Accent, false).Fill();
    // Both bars need the same range, or equal lengths would mean different values. With a maximum
    // of 120, a value of 90 fills three quarters of either.
    bar.slider->SetRange(0, most);
    bar.subtractSlider->SetRange(0, most);
    return bar;
}

}  // namespace

CarStatsPanel& BuildCarStats(Object& parent) {
    const auto screen =
        kit::Screen(parent, "CarStats").Size(PanelSize.x, PanelSize.y).At(Align::TopRight, 0, TabBarHeight);
    Fading(screen);
    auto& stats = screen.Add<CarStatsPanel>();
    stats.pozitifeColor = theme::Good;
    stats.negatifeColor = theme::Bad;

    const auto panel = kit::Panel(screen, "Panel").Fill().AsColumn(5, {theme::Gap, 12});
    const auto head = kit::Row(panel, "Head", 8).Height(36);
    stats.carName = kit::Heading(head, "Name").FontSize(22).Width(0).Grow();
    stats.driveType = kit::Tag(head, "Drive", {}, theme::Info).text;

    const auto figures = kit::Row(panel, "Figures", 6).Height(78).Stretched();
    AddFigure(figures, "Power", "MENU_HP", stats.power, stats.powerDiff);
    AddFigure(figures, "TopSpeed", "MENU_KMH", stats.maxSpeed, stats.maxSpeedDiff);
    AddFigure(figures, "Mass", "MENU_KG", stats.mass, stats.massDiff);
    // The last argument is the value at which the bar is full. The four scales differ widely, so
    // each bar has its own: 3000 fills half of the braking bar.
    stats.accSlider = AddBar(panel, "Acceleration", "STAT_ACCELERATION", 0.7f);
    stats.dynamicsSlider = AddBar(panel, "Dynamics", "STAT_DYNAMICS", 120);
    stats.brakingSlider = AddBar(panel, "Braking", "STAT_BRAKING", 6000);
    stats.shiftSlider = AddBar(panel, "Shift", "STAT_SHIFT", 0.3f);
    return stats;
}

}  // namespace content
