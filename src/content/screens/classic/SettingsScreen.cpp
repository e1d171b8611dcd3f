/*
 * Builds the settings panel: a column of tabs on the left, and on the right one page per tab, all
 * in the same place. BuildSettingsScreen makes the backdrop, the heading and the SettingUI, then
 * has a short-lived SettingsBuilder add the pages. A tab passes its index to SettingUI, and an
 * option row first selects the tapped option and then runs the row's apply function. Sliders
 * report to their own row instead.
 */
#include "content/screens/classic/SettingsScreen.h"

#include "engine/core/Lists.h"
#include "game/classic/core/settings/SettingUI.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/classic/core/widgets/SelectedHelper.h"

using namespace engine;
using ui::Align;
namespace theme = kit::theme;

namespace content {
namespace {

constexpr float TabWidth = 232;

// Lives only while the screen is being built. Click handlers must therefore capture the SettingUI
// or the row, which stay on the screen's objects, and never the builder itself.
class SettingsBuilder {
public:
    // The pages start at TabWidth + 2 * Margin: one margin before the tabs, the tabs, and one
    // margin after them.
    SettingsBuilder(SettingUI& settings, Object& panel)
        : settings(settings),
          tabs(kit::Column(panel, "Tabs", 8).Dock(Align::Left, TabWidth, {theme::Margin, theme::Gap})),
          pages(kit::Group(panel, "Pages").Fill({TabWidth + 2 * theme::Margin, theme::Gap, theme::Gap, theme::Gap})) {}

    void AddGraphics() {
        Object& page = AddPage("Graphics", "GRAPHICS", "monitor");
        const std::vector<std::string> levels{"Low", "Medium", "High", "Ultra"};
        // An option's place in its list is the index that a tap selects, so inserting or
        // reordering options changes what an index means. "Custom" has to stay last, since
        // ApplyPreset knows it by the highest index.
        settings.graphicSetting = Options(page, "Preset", {"Low", "Medium", "High", "Ultra", "Custom"}, ApplyPreset);
        settings.textureSetting = Options(page, "Textures", levels, ApplyDetail);
        settings.resulationSetting = Options(page, "Resolution", {"75%", "81%", "88%", "94%", "100%"}, ApplyDetail);
        settings.shadowSetting = Options(page, "Shadows", levels, ApplyDetail);
        settings.renderDistance = Options(page, "Distance", levels, ApplyDetail);
        settings.postProgressSetting = Options(page, "Effects", {"Low", "Medium", "High"}, ApplyDetail);
    }

    void AddControls() {
        Object& page = AddPage("Controls", "CONTROLS", "sports_esports");
        // Uses Save and not ApplyDetail, because steering is no part of the graphics preset and
        // must not turn it to "Custom".
        settings.controlSetting = Options(page, "Steering", {"Arrows", "Wheel", "Tilt"}, Save);
        settings.controlSensitivity = Amount(page, "Sensitivity");
        kit::Paragraph(page, "Keys", "SETTINGS_KEYS_HINT").Height(96).Centered().Tint(theme::Muted);
    }

    void AddSound() {
        Object& page = AddPage("Sound", "SOUND", "volume_up");
        settings.masterVolume = Amount(page, "Master");
        settings.musicVolume = Amount(page, "Music");
        settings.carVolume = Amount(page, "Engine");
        settings.otherVolume = Amount(page, "Other");
    }

    void AddLanguage() {
        settings.languageSetting =
            Options(AddPage("Language", "LANGUAGE", "language"), "Language", {"English", "Türkçe"}, Save);
    }

private:
    static void Save(SettingUI& screen) { screen.SetSettingPanel(); }

    // "Custom" stands for whatever the rows below say, so choosing it changes none of them.
    static void ApplyPreset(SettingUI& screen) {
        // With five presets "Ultra" is index 3 and goes on to be applied, while "Custom" is index
        // 4 and returns without applying or saving anything.
        if (screen.graphicSetting->SelectIndex() == screen.graphicSetting->MaxIndex()) return;
        // The preset is applied to the rows first and the panel saved after, so that the save
        // takes in the rows' new values.
        screen.GeneralSettingButton();
        screen.SetSettingPanel();
    }

    // Saving lights the stored preset again, so "Custom" comes after it.
    static void ApplyDetail(SettingUI& screen) {
        screen.SetSettingPanel();
        screen.SetCustom();
    }

    Object& AddPage(const std::string& name, std::string_view text, std::string_view icon) {
        const kit::TabParts tab = kit::Tab(tabs, name, text, icon);
        // The index is counted before the page is added below, so it is this page's own: Graphics
        // 0, Controls 1, Sound 2, Language 3. The selectors and the panels must grow together, one
        // each per page, for an index to fit both.
        tab.button.OnClick(&settings,
                           [screen = &settings, index = Count(settings.panels)] { screen->LeftSelect(index); });
        settings.leftSelector.emplace_back(Selectable(tab.button, tab.selected));
        const auto page = kit::Screen(pages, name + "Page").AsColumn(8);
        // Each page starts hidden, and they share one area, so no more than one should be open at
        // a time.
        settings.panels.emplace_back(Fading(page));
        return page;
    }

    // Makes a row of equally wide buttons, of which one is lit. The function given as `apply`
    // decides what happens after a choice and gets the whole screen, since a choice in one row can
    // affect others.
    SettingSelector& Options(Object& page, const std::string& name, const std::vector<std::string>& options,
                             void (*apply)(SettingUI&)) {
        const kit::FieldParts field = kit::Field(page, name + "Row", "SETTING_" + name);
        auto& row = field.card.Add<SettingSelector>();
        for (const std::string& option : options) {
            const kit::TabParts tab = kit::Tab(field.controls.Named(name), option, option);
            // The index is the number of helpers so far, read before this option's own is added:
            // "High" in a list of "Low", "Medium", "High" gets 2. The row is captured by reference
            // and is a component on the card, so it outlives this function.
            tab.button.Width(0).Grow().OnClick(&row,
                                               [&row, screen = &settings, apply, index = Count(row.selectedHelper)] {
                                                   // Selecting comes first because the apply functions
                                                   // read the row's new choice.
                                                   row.Select(index);
                                                   apply(*screen);
                                               });
            row.selectedHelper.emplace_back(Selectable(tab.button, tab.selected));
        }
        return row;
    }

    static SettingSlider& Amount(Object& page, const std::string& name) {
        const kit::FieldParts field = kit::Field(page, name + "Row", "SETTING_" + name);
        auto& row = field.card.Add<SettingSlider>();
        row.slider = kit::Slider(field.controls, name + "Slider").Grow();
        row.valueText = kit::Number(field.controls, "Value", {}, 26).Width(96).Aligned(Align::Right);
        // Bound to the row itself, so unlike an option a slider passes through neither Save nor
        // ApplyDetail.
        row.slider->onValueChanged.Bind(&row, &SettingSlider::OnValueChange);
        return row;
    }

    SettingUI& settings;
    Object &tabs, &pages;
};

// Where the menu's pages put theirs, beside the one back button. Not in a safe area of its own: each child of the
// screen counts as its content, where a tap does not close it.
void AddHeading(Object& screen) {
    // Leaves room for the Back button: a margin, the button's size, and a margin again.
    constexpr float Left = theme::Margin + theme::Target + theme::Margin;
    const auto slash = kit::Plate(screen, "Slash", theme::Accent, 1).Size(14, 36).At(Align::TopLeft, Left, 34);
    slash->slant = theme::Slant;
    // Beside the wallets at the top right, which it gives way to by shrinking.
    constexpr float WalletsRoom = 680;
    // Anchored along the whole top edge, from Gap down to Gap + Target, so it is Target high and
    // its width follows the screen's. Without wrapping it stays on one line when space is short.
    kit::Title(screen, "Title", "SETTINGS")
        .FontSize(40)
        .Region({0, 1}, {1, 1}, {Left + theme::Margin, theme::Gap, WalletsRoom, -theme::Gap - theme::Target})
        ->style.wrap = false;
}

}  // namespace

PanelOpen& BuildSettingsScreen(Object& canvas) {
    const auto screen = kit::Screen(canvas, "SettingsPanel");
    auto& backdrop = screen.Add<ui::Image>();
    backdrop.color = theme::Night.WithAlpha(0.55f);
    // Catches taps that miss the panel, so they do not reach what lies beneath.
    backdrop.raycastTarget = true;
    PanelOpen& fading = Fading(screen);
    AddHeading(screen);

    constexpr float PanelTop = 104;
    const auto panel = kit::Panel(screen, "Panel").Fill({theme::Margin, PanelTop, theme::Margin, theme::Gap});
    // The order of the calls below is the order of the tabs and fixes each page's index.
    SettingsBuilder builder(screen.Add<SettingUI>(), panel);
    builder.AddGraphics();
    builder.AddControls();
    builder.AddSound();
    builder.AddLanguage();
    return fading;
}

}  // namespace content
