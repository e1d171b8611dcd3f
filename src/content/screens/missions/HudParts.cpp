/*
 * Builds the driving HUD piece by piece: each builder creates nodes under a given parent, adds the
 * game's own component (CarGUI, CoinPanel, ScoreUI or MiniMapUI) and stores the nodes in that
 * component's fields. The layout is therefore decided here, while the component holds the
 * references it needs to change texts, bars and panels later. BuildScorePanel and BuildMap return
 * their component so that the caller can wire it further. Parts added later to the same parent lie
 * over earlier ones, so the order of the calls is part of the layout.
 */
#include "content/screens/missions/HudParts.h"

#include <algorithm>

#include "content/events/EventPlan.h"
#include "content/kit/road/MapPicture.h"
#include "engine/storage/Assets.h"
#include "engine/ui/PointerTriggers.h"
#include "game/classic/core/inventory/InventorySetting.h"
#include "game/classic/menu/ItemDisplay.h"
#include "game/missions/hud/CarWidgets.h"
#include "game/missions/hud/CoinPanel.h"
#include "game/missions/hud/MiniMapUI.h"
#include "game/missions/score/ScoreUI.h"
#include "packages/localization/Localization.h"

using namespace engine;
using kit::Align;
namespace theme = kit::theme;

namespace content {
namespace {

constexpr Color Sea = Color::Hex(0x182238);

// What lies past the map's picture: the city ends at the sea, the others in the picture's own ground.
Color Surroundings(GameManger::Map map) {
    return map == GameManger::Map::CityOpen ? Sea : kit::MapPicture::Land;
}

void AddRevBar(Object& dashboard, CarGUI& gui) {
    // The travel comes from CarGUI, so the track and the bar are as long as the distance the
    // component works with. Changing the length only here would leave the bar short of the track's
    // end or past it.
    constexpr float Travel = CarGUI::RevBarTravel, Height = 10;
    constexpr int Notches = 10;
    const auto track = kit::Plate(dashboard, "Revs", theme::Track).Size(Travel, Height).At(Align::Bottom, 0, 12);
    // The red zone is one notch wide, the last tenth of the track. It is added before the bar, so
    // the bar slides over it.
    kit::Plate(track, "RedLine", theme::Bad.WithAlpha(0.55f)).Dock(Align::Right, Travel / Notches);
    track.Add<ui::Mask>();
    // It waits to the left of the track and slides in.
    const auto bar = kit::Plate(track, "Bar", Color::White).Size(Travel, Height).At(Align::Left);
    // With the pivot on its right edge and no offset from the track's left end, the bar lies
    // wholly outside the track and the mask hides it. Moved right by half the travel it fills half
    // the track, and by the full travel all of it.
    bar.rect().SetPivot({1, 0.5f});
    bar.rect().SetAnchoredPosition({});
    gui.rpmImage = bar;
    gui.nonBlinkColor = theme::Accent;
    gui.blickColor = Color::White;
    // Starts at 1 and stops before 10, so nine lines part the track into ten equal fields and none
    // is drawn on either end. They come after the bar and stay visible on top of it.
    for (int notch = 1; notch < Notches; ++notch) {
        kit::Plate(track, "Notch", theme::Night)
            .Size(2, Height)
            .At(Align::Left, Travel * static_cast<float>(notch) / Notches);
    }
}

// Fills the part shown while a combo runs. It starts closed, and ScoreUI gets it as driftCurrent
// beside the texts, the meter's fill and the angle slider inside it.
void AddLiveCombo(Object& panel, ScoreUI& score) {
    const auto live = kit::Screen(panel, "Live").Closed();
    score.driftCurrent = live;
    score.combinedScoreText =
        kit::Number(live, "Score", "0", 52).Size(216, 60).Aligned(Align::Right).At(Align::TopLeft, 8, 4);
    score.xMultiplerText = kit::Number(live, "Multiplier", "X1.0", 30)
                               .Size(96, 36)
                               .Centered()
                               .Tint(theme::Gold)
                               .At(Align::TopRight, 16, 12)
                               .CenterPivot();
    const auto meter = kit::Meter(live, "MultiplierProgress", theme::Gold);
    meter.track.Size(80, 6).At(Align::TopRight, 24, 50);
    score.driftMultiplerImage = meter.fill;

    const auto gauge = kit::Plate(live, "Angle", theme::Track, Infinity).Size(232, 6).At(Align::BottomLeft, 28, 16);
    kit::Plate(gauge, "Straight", theme::Muted).Size(2, 12);
    auto& slider = gauge.Add<ui::Slider>();
    slider.handleRect = kit::Plate(gauge, "Needle", theme::Accent, Infinity).Size(24, 6);
    // The range is the same on both sides, so an angle of 0 puts the needle in the middle, and 45
    // puts it at (45 + 90) / 180, three quarters of the way along.
    slider.SetRange(-90, 90);
    score.driftAnleSlider = slider;
    score.driftAngleText =
        kit::Number(live, "Degrees", "0", 20).Size(40, 24).Aligned(Align::Right).At(Align::BottomRight, 36, 8);
    kit::Number(live, "DegreeSign", "°", 20).Size(12, 24).At(Align::BottomRight, 22, 8);
}

MiniMapUI::MapSetting MapSettingOf(GameManger::Map map) {
    // Units to the metre. The full map is to cover most of the screen, and the small one the next corner or two.
    constexpr float Scales[] = {0.62f, 1.2f, 0.75f, 5};
    // The map's number picks its scale from the table above, so the four scales must stay in the
    // order of GameManger::Map, and a further map needs its own entry.
    const MapData& data = DataOf(map);
    const Vec2 size = data.bounds.Size() * Scales[static_cast<int>(map)];
    // The limit is a fifth of this at the first zoom, and there the edges must come into view already.
    const float reach = std::max(size.y, 5 * (size.y / 2 - 280));
    // The second term of the reach wins once the picture is taller than about 933. A height of 600
    // gives max(600, 100) = 600. A height of 1000 gives max(1000, 1100) = 1100, a fifth of which
    // is 220, just what half the height has beyond 280. The cast of the map type needs both enums
    // to number the maps alike.
    return {.name = EnumName(map),
            .mapType = static_cast<MiniMapUI::MapType>(map),
            .ofset = data.bounds.Center(),
            .worlMaxSize = data.bounds.Size(),
            .imageSize = size,
            .mapSprite = Sprite::Find(data.minimap),
            .moveLimit = {size.x * 0.75f, reach}};
}

// Makes the round map in the corner and the one map picture there is. The picture sits inside a
// mask of the frame's size, so whatever part of it lies beyond the circle stays hidden.
void AddSmallMap(Object& safe, MiniMapUI& map, Color ground) {
    const auto frame =
        kit::Circle(safe, "Map", ground, MinimapSize).At(Align::TopRight, theme::Margin, theme::Gap).CenterPivot();
    const auto mask = kit::Group(frame, "Mask").Size(MinimapSize);
    mask.Add<ui::Mask>().cornerRadius = MinimapSize;
    map.mapImage = kit::Picture(mask, "Picture");
    // Icons are parented to the picture itself, not to the mask, so they move and scale along with
    // it.
    map.mapsObjParent = map.mapImage->object();
    // Over the icons, so that a tap anywhere opens the map.
    kit::Frame(frame, "Rim", Color::White.WithAlpha(0.7f), 3, MinimapSize)->raycastTarget = true;
    kit::Clickable(frame);
    // The component gets both the frame and the mask: the frame carries the rim and the click, the
    // mask holds the picture.
    map.miniParent = frame;
    map.maskParent = mask;
}

// Builds the full-screen map, hidden at first. It creates no picture of its own: MiniMapUI already
// has the one from AddSmallMap, and here it gets the drag area as mapMoveParent.
void AddFullMap(Object& root, MiniMapUI& map, Color ground) {
    const auto full = kit::Group(root, "FullMap").Fill().Inactive();
    const auto area = kit::Plate(full, "DragArea", ground).Fill();
    // The area has to catch touches, or the press trigger below would get none and the map could
    // not be dragged.
    area->raycastTarget = true;
    auto& move = area.Add<MapMove>();
    auto& press = area.Add<ui::PressTrigger>();
    press.onDown.Bind(&move, &MapMove::EventMouseDown);
    press.onUp.Bind(&move, &MapMove::EventMouseUp);
    map.mapMove = move;
    map.mapMoveParent = area;
    map.mapParent = full;

    // The shade, title, buttons and legend follow the drag area so that they lie over it, and a
    // press on a zoom button reaches the button and not the area.
    kit::EdgeShade(full, Align::Top, 140);
    const auto safe = kit::Safe(full);
    kit::Title(safe, "Title", "MAP").Height(theme::Target).At(Align::TopLeft, 112, theme::Gap);
    const auto zoom =
        kit::Column(safe, "Zoom", 8).Size(theme::Target, 152).At(Align::BottomRight, theme::Margin, theme::Margin);
    kit::IconButton(zoom, "ZoomIn", "add").OnClick(&map, &MiniMapUI::ZoomIn);
    kit::IconButton(zoom, "ZoomOut", "remove").OnClick(&map, &MiniMapUI::ZoomOut);

    // Only the width is fixed. The height follows the rows, so an entry can be added without
    // touching the layout.
    const auto legend = HudPlate(safe, "Legend").Width(224).AsColumn(4, theme::Gap).FitHeight();
    legend.At(Align::BottomLeft, theme::Margin, theme::Margin)->color = theme::Glass;
    const auto explain = [&legend](std::string_view sprite, std::string_view text) {
        const auto row = kit::Row(legend, "Entry", 12).Height(32);
        kit::Picture(row, "Icon", Sprite::Find(sprite)).Size(30);
        kit::Label(row, "Meaning", text).FontSize(18).Grow();
    };
    // The badges and labels come from LookOf, which the level cards use as well, so names and
    // colours agree. The kinds are listed by hand: a new EventKind stays out of the legend until
    // it is added here.
    for (const auto kind : {EventKind::Race, EventKind::DriftRun, EventKind::FreeDrift, EventKind::Delivery}) {
        explain(LookOf(kind).badge, LookOf(kind).label);
    }
    explain("hud/gift", "GIFT");
}

}  // namespace

kit::ImageNode HudPlate(Object& parent, std::string name) {
    return kit::Plate(parent, std::move(name), theme::Night.WithAlpha(0.62f), theme::Radius);
}

kit::ImageNode CurrencyIcon(Object& parent, std::string_view itemType, float size) {
    const auto icon = kit::Picture(parent, "Icon").Size(size);
    // The picture is looked up in the inventory settings by the item type, so the string must
    // match the type there exactly, including the space in "KA COIN".
    ShowIcon(*icon, Assets::Require<InventorySetting>(InventorySetting::Path).GetItemWithType(itemType));
    return icon;
}

kit::ChipParts CurrencyChip(Object& parent, std::string name, std::string_view itemType) {
    // The chip is made with a stock icon first, because ShowIcon needs an existing image to put
    // the currency's picture into.
    const kit::ChipParts chip = kit::Chip(parent, std::move(name), "payments", Color::White);
    ShowIcon(*chip.icon, Assets::Require<InventorySetting>(InventorySetting::Path).GetItemWithType(itemType));
    return chip;
}

void BuildDashboard(Object& safe) {
    const auto dashboard = HudPlate(safe, "Dashboard").Size(240, 92).At(Align::Bottom, 0, 12);
    // CarGUI sits on the plate itself. The speed is aligned right and its box ends at 12 + 104 =
    // 116, so its last digit stays 8 before the unit at 124 however many digits it has.
    auto& gui = dashboard.Add<CarGUI>();
    gui.speedText =
        kit::Number(dashboard, "Speed", "0", 48).Size(104, 56).Aligned(Align::Right).At(Align::TopLeft, 12, 8);
    kit::Caption(dashboard, "Unit", "SPEED_UNIT")
        .FontSize(16)
        .Size(52, 20)
        .At(Align::TopLeft, 124, 38)
        .Tint(theme::Ink);
    gui.rpmText = kit::Caption(dashboard, "Rpm", "0").FontSize(16).Size(52, 20).At(Align::TopLeft, 124, 17);
    const auto gear = kit::Plate(dashboard, "GearPlate", theme::Accent, 6).Size(36, 42).At(Align::TopRight, 20, 16);
    gear->slant = theme::Slant;
    gui.gearText = kit::Number(gear, "Gear", "N", 28).Fill().Centered();
    AddRevBar(dashboard, gui);
}

void BuildWallet(Object& safe) {
    const auto wallet = kit::Group(safe, "Wallet").Size(184, WalletHeight);
    // The offset is the small map's margin and size plus 8, so the wallet stands just left of the
    // map and follows a change of MinimapSize.
    wallet.At(Align::TopRight, theme::Margin + MinimapSize + 8, theme::Gap);
    auto& coins = wallet.Add<CoinPanel>();
    // Each pill is 40 high and the second starts at 46, which leaves a gap of 6. It ends at 86,
    // the gain text follows at 92, and 36 of WalletHeight's 128 remain for that text.
    const auto chip = [&wallet](std::string name, std::string_view itemType, float top) {
        const auto parts = CurrencyChip(wallet, std::move(name), itemType);
        parts.pill.Height(40).At(Align::TopRight, 0, top).Tint(theme::Night.WithAlpha(0.5f));
        return parts.text;
    };
    coins.moneyText = chip("Money", "MONEY", 0);
    coins.coinText = chip("Coins", "KA COIN", 46);
    coins.moneyPlusText = kit::Number(wallet, "Gain", {}, 26)
                              .Width(160)
                              .Aligned(Align::Right)
                              .Tint(theme::Money)
                              .Shadowed()
                              .At(Align::TopRight, 16, 92)
                              .Inactive();
}

// Nests the closed parts: the panel holds the live part and the result, and each opens on its own.
// The feedback word hangs on the root instead, so it can show while the panel is closed.
ScoreUI& BuildScorePanel(Object& safe) {
    const auto root = kit::Group(safe, "Combo").Size(344, 96).At(Align::Top, 0, theme::Gap);
    auto& score = root.Add<ScoreUI>();
    const auto panel = kit::Screen(root, "Panel").Closed();
    score.driftParent = panel;
    HudPlate(panel, "Plate").Fill();
    AddLiveCombo(panel, score);
    // It covers the live part, which comes back at once when a new combo begins.
    const auto result = kit::Screen(panel, "Result").Closed();
    score.driftEnd = result;
    const auto cover = kit::Plate(result, "Cover", theme::Glass, theme::Radius).Fill();
    score.scoreCompletedText = kit::Number(cover, "Total", {}, 60).Fill().Centered().Tint(theme::Gold);
    score.feedbackText = kit::Title(root, "Word")
                             .FontSize(36)
                             .Size(344, 44)
                             .Centered()
                             .Tint(theme::Gold)
                             .Shadowed()
                             .At(Align::Bottom, 0, -48)
                             .CenterPivot();
    // The word stands below the panel: 44 high and moved down by 48, its top edge is 4 under the
    // plate.
    score.feedbackSlideDistance = 32;
    score.maxMultiplierColor = score.comboBrokenColor = theme::Bad;
    score.scoreLimitArray = {500, 2000, 5000, 20000};
    // The words are written in the language of the scene.
    for (std::string& word : score.bonusTextArray) word = localization::Translate(word);
    // Like the words in the loop above, this replaces the text in the component by its
    // translation, so it must run once per ScoreUI. A second run would look up words already
    // translated.
    score.comboBrokenText = localization::Translate(score.comboBrokenText);
    return score;
}

MiniMapUI& BuildMap(Object& canvas, Object& safe, GameManger::Map map) {
    const auto root = kit::Group(canvas, "Maps").Fill();
    auto& ui = root.Add<MiniMapUI>();
    ui.canvas = canvas.Get<ui::Canvas>();
    // The list holds just this scene's map, and the type below is read from its first entry, so
    // the list has to be filled first.
    ui.mapsSetting = {MapSettingOf(map)};
    ui.mapType = ui.mapsSetting.front().mapType;
    ui.markSprite = Sprite::Find("hud/ring");

    // Anchored to the bottom left corner with its pivot in the centre, so its position is simply
    // the point on the canvas that it marks. It is created before the full map and is covered when
    // that opens.
    const auto indicator = kit::Picture(root, "Indicator").Size(48).At(Align::BottomLeft).CenterPivot().Inactive();
    ui.D3Cursor = indicator;
    ui.D3CursorText =
        kit::Number(indicator, "Distance", {}, 20).Size(96, 24).Centered().Shadowed().At(Align::Bottom, 0, -26);
    // Both maps get the same ground colour, so the area around the picture looks alike in either
    // view.
    AddSmallMap(safe, ui, Surroundings(map));
    AddFullMap(root, ui, Surroundings(map));
    return ui;
}

}  // namespace content
