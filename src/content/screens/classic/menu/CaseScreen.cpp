/*
 * Builds the screen on which a case is opened: a band of item cards behind a mask, with a mark
 * over its middle and buttons to skip and to close. AddCard makes the cards of both rows, and
 * BuildCaseScreen lists them in CaseOpenAnimasion in the order they stand. The manager and the
 * animation are given references to each other here.
 */
#include "content/screens/classic/menu/MenuKit.h"
#include "content/screens/classic/menu/MenuScreens.h"
#include "game/classic/menu/store/CaseOpenManager.h"

using namespace engine;
using ui::Align;
namespace theme = kit::theme;

namespace content {
namespace {

constexpr float CardGap = 12, CardHeight = 224;
constexpr int TailCards = 8;  // past half of the widest screen

CaseItem& AddCard(Object& strip) {
    const kit::TileParts tile = StillTile(strip.AddChild("Card"));
    // The gap comes out of the card's width and the rows put it back as spacing, so neighbouring
    // cards start exactly one CardPitch apart.
    tile.button.Size(CaseOpenAnimasion::CardPitch - CardGap, CardHeight);
    auto& card = tile.button.Add<CaseItem>();
    card.inventorySetting = &ItemSetting();
    card.itemText = tile.title.FontSize(18).Centered().Dock(Align::Bottom, 24, {2, 0, 2, 31});
    card.amountText = AsAmount(tile.detail).Centered();
    // The title covers 31 to 55 above the card's bottom edge; the picture ends at 80, clear of it.
    card.image = tile.picture.Fill({16, 16, 16, 80});
    card.coloredImage = {tile.glow, tile.stripe};
    return card;
}

}  // namespace

void BuildCaseScreen(Object& parent, CaseOpenManager& manager) {
    const auto screen = kit::Screen(parent, "CasePanel");
    manager.thisPanel = Fading(screen);
    kit::Scrim(screen, "Scrim", 0.9f);
    kit::Title(screen, "Title", "CASE_OPENING").Centered().Width(800).At(Align::Center, 0, 216);
    auto& spin = screen.Add<CaseOpenAnimasion>();
    spin.caseOpenManager = manager;
    manager.animasion = spin;

    const auto band =
        kit::Plate(screen, "Band", theme::Glass).Region({0, 0.5f}, {1, 0.5f}, {0, -CardHeight / 2 - theme::Margin});
    const auto window = kit::Group(band, "Window").Fill();
    // The mask cuts off cards only. Shades, frame and arrows belong to the band, so the arrows can
    // reach 40 past its edges.
    window.Add<ui::Mask>();
    const auto strip = kit::Row(window, "Strip", CardGap, Align::Center)
                           .Size(CaseOpenAnimasion::CardCount * CaseOpenAnimasion::CardPitch, CardHeight);
    spin.content = strip;
    for (int i = 0; i < CaseOpenAnimasion::CardCount; ++i) spin.spawnedItems.emplace_back(AddCard(strip));
    const auto tail =
        kit::Row(window, "Tail", CardGap, Align::Center).Size(TailCards * CaseOpenAnimasion::CardPitch, CardHeight);
    spin.tail = tail;
    for (int i = 0; i < TailCards; ++i) spin.tailItems.emplace_back(AddCard(tail));
    kit::EdgeShade(band, Align::Left, 320, 0.95f);
    kit::EdgeShade(band, Align::Right, 320, 0.95f);
    // A card is CardPitch - 12 wide, so this leaves 8 free on each side, as it does above and
    // below.
    kit::Frame(band, "Mark", theme::Accent, 5, theme::Radius).Size(CaseOpenAnimasion::CardPitch + 4, CardHeight + 16);
    kit::Icon(band, "arrow_drop_down", 96, theme::Accent).At(Align::Top, 0, -40);
    kit::Icon(band, "arrow_drop_up", 96, theme::Accent).At(Align::Bottom, 0, -40);

    spin.confirmButton = kit::Button(screen, "Skip", "CASE_SKIP", kit::Style::Primary, "fast_forward")
                             .At(Align::Center, 0, -216)
                             .OnClick(&spin, &CaseOpenAnimasion::ConfirmButton)
                             .Inactive();
    kit::IconButton(kit::Safe(screen), "HideCase", "close")
        .At(Align::TopRight, theme::Margin, theme::Gap)
        .OnClick(&manager, &CaseOpenManager::CaseOkeyButton);
}

}  // namespace content
