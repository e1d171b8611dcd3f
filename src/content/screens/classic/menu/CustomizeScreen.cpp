/*
 * Builds the customisation screen: a tab bar, six tab pages and one column of buying buttons, all
 * held by a CarCustomizeUI. BuildCustomizeScreen makes each tab's bar button together with its
 * page, has the tab's builder fill that page, and keeps the page's PanelOpen in the component. The
 * column of buttons belongs to the page body instead of a tab, so the tabs share it. The remaining
 * public functions are layout helpers that the tab builders can call.
 */
#include "content/kit/SoundKit.h"
#include "content/screens/classic/menu/CustomizeTabs.h"
#include "content/screens/classic/menu/MenuScreens.h"
#include "game/classic/core/audio/SoundManagerScene.h"
#include "game/classic/core/records/CarCustomizeUISetting.h"
#include "game/classic/menu/customize/CarCustomizeUI.h"
#include "game/classic/menu/shell/MainMenuCameraManager.h"
#include "game/classic/menu/shell/MenuUIManager.h"

using namespace engine;
using ui::Align;

namespace content {
namespace {

// The click goes to the button's own CarCustomizeBuyButton, which also holds the icon and amount,
// so the two buy buttons can offer different prices side by side.
kit::ButtonNode AddPartPrice(Object& column, std::string name, kit::Style style) {
    const PriceButton price = AddPriceButton(column, std::move(name), "BUY", style);
    auto& buy = price.button.Add<CarCustomizeBuyButton>();
    buy.itemIcon = price.icon;
    buy.itemAmountText = price.amount;
    return price.button.OnClick(&buy, &CarCustomizeBuyButton::OnClickBuy).Inactive();
}

// Every button here starts inactive and is kept in the screen component, which needs the reference
// to bring it up. The order of creation is the order down the column.
void AddActions(CarCustomizeUI& screen, Object& body) {
    const auto column = ActionColumn(body);
    const PriceButton card = AddPriceButton(column, "Card", "USE_CARD", kit::Style::Positive);
    screen.cardButton = card.button.OnClick(&screen, &CarCustomizeUI::CardBuyButton).Inactive();
    screen.cardIcon = card.icon.Size(64, 40);
    screen.caramountText = card.amount;
    screen.buyButton2 = AddPartPrice(column, "Buy2", kit::Style::Secondary);
    screen.buyButton1 = AddPartPrice(column, "Buy", kit::Style::Primary);

    const PriceButton paint = AddPriceButton(column, "BuyColor", "BUY", kit::Style::Primary);
    // Paint has a component of its own for its price and click, unlike the card and use buttons,
    // which call the screen directly.
    auto& colorButton = paint.button.Add<CarCustomizeColorButton>();
    colorButton.icon = paint.icon;
    colorButton.valueText = paint.amount;
    screen.colorBuyButton = paint.button.OnClick(&colorButton, &CarCustomizeColorButton::ButtonClick).Inactive();
    screen.useButton = kit::Button(column, "Use", "USE", kit::Style::Positive, "check")
                           .OnClick(&screen, &CarCustomizeUI::UsePart)
                           .Inactive();
    screen.useButton->Add<ButtonHelper>();
    screen.cardButton->Add<ButtonHelper>();
}

void AddSounds(CarCustomizeUI& screen) {
    screen.defaultSound = kit::Sound("click");
    screen.performanceSound = kit::Sound("blow_off");
    screen.bodySound = kit::Sound("door");
    screen.wheelSound = kit::Sound("hitch");
    screen.rimSound = kit::Sound("shift");
    screen.colorSound = kit::Sound("spray");
    screen.vinylSound = kit::Sound("sticker");
}

}  // namespace

kit::RectNode ActionColumn(Object& parent) {
    // 296 wide and 4 in from the edge, so it is centred under the 304 of the settings column.
    return kit::Column(parent, "Actions", 8).Width(SettingsWidth - 8).FitHeight().At(Align::BottomRight, 4);
}

// Starts below the tab bar. A caller may set its own spacing by calling AsColumn again, as the
// paint tab does.
kit::ImageNode SettingsColumn(Object& page) {
    return kit::Panel(page, "Settings")
        .Width(SettingsWidth)
        .AsColumn(2, {12, 10})
        .FitHeight()
        .At(Align::TopRight, 0, TabBarHeight);
}

FrontRearType& AddChoices(Object& parent, std::string name,
                          const std::vector<std::pair<std::string, std::string>>& choices) {
    const auto row = kit::Row(parent, std::move(name), 4).Height(CompactTarget);
    auto& selector = row.Add<FrontRearType>();
    for (const auto& [choiceName, text] : choices) {
        // The choice is the entry's position, read before AddBarTab extends the list: the first
        // entry gives 0, the second 1. The order of the list passed in thus decides which
        // WheelSelectType each button sets, even where the texts name colours instead of axles.
        const auto choice = static_cast<WheelSelectType>(Count(selector.selectedHelper));
        const auto tab = AddBarTab(selector.selectedHelper, row, choiceName, text);
        kit::LabelOf(tab.OnClick(&selector, [&selector, choice] { selector.SetType(choice); })).FontSize(18).Fill(2);
    }
    return selector;
}

FrontRearType& AddAxleChoice(Object& parent) {
    // The order must follow the values of WheelSelectType, as AddChoices casts positions 0, 1 and
    // 2 to it.
    return AddChoices(parent, "Axle", {{"Front", "AXLE_FRONT"}, {"Rear", "AXLE_REAR"}, {"Both", "AXLE_BOTH"}});
}

kit::SliderNode AddNamedSlider(Object& parent, std::string name, std::string_view text, float least, float most) {
    const auto slider = kit::Slider(parent, std::move(name)).Height(CompactTarget);
    slider->SetRange(least, most);
    // The track is found by its name. It lies 15 to 25 above the bottom edge, while the label
    // takes 4 to 28 below the top one.
    kit::Root(*slider.object().Find("Track")).Dock(Align::Bottom, 10, {18, 0, 18, 15});
    kit::Caption(slider, "Label", text).Dock(Align::Top, 24, {8, 4});
    return slider;
}

void BuildCustomizeScreen(Object& parent, MenuUIManager& menu) {
    const MenuPage page = AddPage(parent, "CustomizePanel", "CUSTOMIZE", kit::Backdrop::Clear);

    menu.customizePanel = page.panel;
    auto& screen = page.screen.Add<CarCustomizeUI>();
    screen.carCustomizeSetting = &Assets::Require<CarCustomizeSetting>(CarCustomizeSetting::Path);
    screen.UISetting = &Assets::Require<CarCustomizeUISetting>(CarCustomizeUISetting::Path);
    AddSounds(screen);

    const auto bar = TabBar(page.body);
    // Button and page are made in one call, so the index in topSelectedHelper follows the calls
    // below: Performance 0, BodyParts 1, up to Vinyl 5.
    const auto add = [&](const std::string& name, std::string_view text, void (CarCustomizeUI::*open)(),
                         void (*build)(Object&)) {
        AddBarTab(screen.topSelectedHelper, bar, name, text).OnClick(&screen, open);
        const auto tab = kit::Screen(page.body, name + "Tab");
        PanelOpen& panel = Fading(tab);
        build(tab);
        return Ref<PanelOpen>(panel);
    };
    screen.performancePanel = add("Performance", "PERFORMANCE", &CarCustomizeUI::PerformancePanel, BuildPerformanceTab);
    screen.bodyPanel = add("BodyParts", "BODY_PARTS", &CarCustomizeUI::BodyPanel, BuildBodyTab);
    screen.wheelPanel = add("Wheels", "WHEELS", &CarCustomizeUI::WheelsPanel, BuildWheelsTab);
    screen.rimPanel = add("Rims", "RIMS", &CarCustomizeUI::RimsPanel, BuildRimsTab);
    screen.colorPanel = add("Color", "PAINT", &CarCustomizeUI::ColorPanel, BuildColorTab);
    screen.vinilsPanel = add("Vinyl", "VINYLS", &CarCustomizeUI::VinilsPanel, BuildVinylTab);
    // The one tab that leaves the camera where it was.
    screen.performancePanel->OnPanelStatusChanged.Subscribe(&menu, [&menu](bool open) {
        // The event reports closing too, which must not move the camera.
        if (open) menu.SetCameraPose(MainMenuCameraManager::WholeCarPose);
    });
    // Added after the tab pages, so that it lies over them and its buttons stay in reach.
    AddActions(screen, page.body);
}

}  // namespace content
