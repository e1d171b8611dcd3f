/*
 * Builds the frame that the garage screens share: header, wallet, backdrop, dialog layer and the
 * notice for too little money. It also registers the sections and tabs. AddSection and AddTab both
 * create a hidden panel and pass it to Bind, which appends an entry of button, state, panel and
 * camera to the GarageUIScreenController. That list is the shared state: a section has to exist
 * before its tabs, and AlsoShow extends whichever entry came last.
 */
#include "content/screens/garage/GarageShell.h"

#include "engine/core/Text.h"
#include "game/garage/audio/UIAudioEmitters.h"
#include "game/garage/camera/GarageOrbitCamera.h"
#include "game/garage/screen/GarageStateListeners.h"
#include "game/garage/screen/GarageUIScreenController.h"
#include "game/garage/screen/SafeAreaFitter.h"
#include "game/garage/wallet/EconomySignalUIBinder.h"
#include "game/garage/wallet/NoPriceUI.h"

using namespace engine;

namespace content::garage_screens {
namespace {

// Section titles and pages start here, just right of the rail, so a wider rail moves them along.
constexpr float TitleLeft = theme::Margin + RailWidth + theme::Gap;

const GarageUITheme& Theme() {
    return Assets::Require<GarageUITheme>("GarageDatabase/UITheme");
}

kit::RectNode SafeRoot(Object& canvas) {
    kit::EdgeShade(canvas, Align::Top, 3.2f * theme::HeaderHeight, 0.92f);
    const auto safe = kit::Group(canvas, "Safe").Fill();
    safe.Add<SafeAreaFitter>();
    return safe;
}

}  // namespace

// The members build on one another: backdrop and safe need canvas, and header needs safe. C++
// initialises them in the order the class declares them, whatever the order here, so the
// declarations must keep to this sequence.
GarageShell::GarageShell(Object& root, const GarageStage& stage)
    : stage(stage),
      screens(root.Add<GarageUIScreenController>()),
      canvas(kit::Canvas(root)),
      backdrop(kit::Scrim(canvas, "Backdrop").Tint(theme::Dusk.WithAlpha(0.92f)).Inactive()),
      safe(SafeRoot(canvas)),
      header(kit::Group(safe, "Header").Dock(Align::Top, theme::HeaderHeight)),
      dialogs(kit::Group(kit::Canvas(root, "Dialogs", 1), "Cover").Fill()) {
    backdrop->shade = {0.4f, 0.4f, 0.45f, 1.05f};
    screens.backdrop = backdrop;
    screens.theme = &Theme();
    screens.garageOrbitCamera = stage.orbit;
    AddHeader();
    AddWallet();
    AddShortOfMoneyDialog();
}

void GarageShell::AddHeader() {
    const auto back = kit::BackButton(header).Inactive();
    back->targetGraphic = kit::IconOf(back);
    FreeCameraOn(back);
    screens.mainButton = back;
    screens.categoryNameText =
        kit::Caption(header, "Category").At(Align::TopLeft, TitleLeft + theme::Margin, 62).Inactive();
}

void GarageShell::AddWallet() {
    const auto row =
        kit::Row(header, "Wallet", 8, Align::Right).At(Align::TopRight, theme::Margin, theme::Gap).FitWidth();
    auto& wallet = screens.object().Add<EconomySignalUIBinder>();
    // Makes the chip for one currency, lists its text in the wallet under that currency, and makes
    // the whole pill clickable, not just its plus icon.
    const auto addPurse = [&](std::string name, CurrencyType currency, std::string_view icon, Color color) {
        const kit::ChipParts chip = kit::Chip(row, std::move(name), icon, color);
        chip.pill.Height(theme::Target - 6)->Get<ui::RowLayout>()->padding = {20, 0, 14, 0};
        chip.text.FontSize(24);
        kit::Icon(chip.pill, "add_circle", 36, theme::Accent);
        wallet.currencyTexts.push_back({currency, chip.text});
        FreeCameraOn(kit::Clickable(chip.pill));
        return chip.pill;
    };
    screens.addMoneyButton = addPurse("AddMoney", CurrencyType::Money, MoneyIcon, theme::Money);
    screens.addCoinButton = addPurse("AddCoin", CurrencyType::Gem, GemIcon, GemColor);
}

// On a canvas of its own, because a purchase in another dialog can bring it up.
void GarageShell::AddShortOfMoneyDialog() {
    // Canvas 2 lies above the dialogs, which were given 1.
    const auto top = kit::Canvas(screens.object(), "Notices", 2);
    const kit::DialogParts dialog = AnimateOpening(kit::Dialog(top, "Short Of Money", "GARAGE_SHORT"));
    auto& popup = top.Add<NoPriceUI>();
    popup.root = dialog.screen;
    popup.messageText = kit::Paragraph(dialog.body, "Message").FontSize(24).Centered().Height(160);
    popup.cancelButton = kit::Button(dialog.buttons, "Cancel", "GARAGE_CANCEL");
    popup.acceptButton = kit::Button(dialog.buttons, "Accept", "GARAGE_STORE", Style::Primary, "storefront");
}

// A close-up of one part is no view for the next screen.
void GarageShell::FreeCameraOn(kit::ButtonNode button) {
    button.OnClick(&stage.orbit, [&orbit = stage.orbit] {
        // A camera that is already free is left alone.
        if (orbit.IsFocused()) orbit.ReturnToFree();
    });
}

void GarageShell::Bind(GarageUIState state, kit::ButtonNode button, Object& panel, bool isSection) {
    button->silent = true;
    button.Add<UIButtonAudioEmitter>();
    // Wheels and Rim are the exceptions: opening them leaves a camera that is focused on a part
    // where it is.
    if (state != GarageUIState::Wheels && state != GarageUIState::Rim) FreeCameraOn(button);
    Object& camera = state == GarageUIState::Warehouse ? stage.warehouseCamera : stage.orbit.object();
    // The panels are a list with one member at first, to which AlsoShow can add.
    screens.buttons.push_back({button, state, {panel}, isSection, camera});
}

GarageShell::Section GarageShell::AddSection(GarageUIState state, kit::ButtonNode entrance, std::string_view title) {
    const auto root = kit::Group(safe, EnumName(state) + " Section").Fill().Inactive();
    kit::Plate(root, "Slash", theme::Accent, 1).Size(18, 60).At(Align::TopLeft, TitleLeft - 4, 22)->slant =
        theme::Slant;
    kit::Title(root, "Title", title)
        .FontSize(38)
        .Size(480, 48)
        .At(Align::TopLeft, TitleLeft + theme::Margin, theme::Gap);
    const auto rail = kit::Column(root, "Rail", 8)
                          .Dock(Align::Left, RailWidth, {theme::Margin, theme::HeaderHeight, 0, theme::Margin});
    // A section is bound with true and a tab with false, which is how the controller's entries
    // tell them apart.
    Bind(state, entrance, root, true);
    return {root, rail};
}

kit::RectNode GarageShell::AddPage(Object& parent, std::string name) {
    // The insets keep a page clear of the rail on the left and the header above, with a plain
    // margin on the other two sides.
    return kit::Group(parent, std::move(name)).Fill({TitleLeft, theme::HeaderHeight, theme::Margin, theme::Margin});
}

kit::RectNode GarageShell::AddTab(const Section& section, GarageUIState state, std::string_view icon) {
    const std::string name = EnumName(state);
    // One name serves three purposes: for the state Wheels it labels the tab, gives the text key
    // GARAGE_TAB_WHEELS and names the page "Wheels Page".
    const RailTabParts tab = RailTab(section.rail, name, "GARAGE_TAB_" + ToUpper(name), icon);
    auto& look = tab.button.Add<GarageUIStateListener>();
    look.garageUITheme = &Theme();
    look.myState = state;
    look.background = tab.face;
    look.line = tab.line;
    look.icon = tab.icon;
    look.titleText = tab.label;

    // The page hangs on safe, not on the section's root, so it is not shown or hidden along with
    // that root and needs the entry of its own that Bind makes.
    const auto page = AddPage(safe, name + " Page").Inactive();
    Bind(state, tab.button, page, false);
    return page;
}

void GarageShell::AlsoShow(Object& panel) {
    // This reaches only the latest entry, so call it straight after the AddSection or AddTab it is
    // meant for, before anything else is bound. With no entry at all, back() would be undefined.
    screens.buttons.back().panel.push_back(panel);
}

}  // namespace content::garage_screens
