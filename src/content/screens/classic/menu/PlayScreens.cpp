/*
 * Builds the pages that lead to a drive: a choice of modes, a choice of maps and two lists of
 * levels. The cards for modes and maps share one layout and differ in what lies in their picture.
 * Each page's panel is stored in the MenuUIManager, and pressing a card calls one of that
 * manager's methods, so this code builds the pages but never switches between them.
 */
#include "content/kit/road/MapPicture.h"
#include "content/maps/Maps.h"
#include "content/screens/classic/menu/MenuKit.h"
#include "content/screens/classic/menu/MenuScreens.h"
#include "content/screens/missions/LevelList.h"
#include "game/classic/menu/shell/MenuUIManager.h"

using namespace engine;
using ui::Align;
namespace theme = kit::theme;

namespace content {
namespace {

// The footer comes off the card's height: with a margin of 8 at the top, the picture's window is
// 536 - 8 - 160 = 368 high.
constexpr float CardHeight = 536, FooterHeight = 160;

struct ChoiceCard {
    kit::ButtonNode button;
    kit::RectNode picture;  // square, and cropped by the card
};

kit::RectNode CardRow(Object& body) {
    // Both vertical anchors lie at the middle of the body, so an inset of minus half the height on
    // either side gives a centred row 536 high.
    constexpr float Half = CardHeight / 2;
    return kit::Row(body, "Choices", theme::Margin).Region({0, 0.5f}, {1, 0.5f}, {0, -Half}).Stretched();
}

// The text "<key>_ABOUT" describes it.
ChoiceCard AddChoice(Object& row, std::string name, const std::string& key, std::string_view icon,
                     const SpritePtr& art) {
    // Larger than the window's height of 368, so the mask cuts the square down to the window's
    // shape.
    constexpr float PictureSide = 560;
    // No base width, so the cards of a row share it evenly.
    const auto card = kit::Clickable(kit::Panel(row, std::move(name)).Size(0, CardHeight).Grow());
    card->pressedScale = 0.98f;
    const auto window = kit::Group(card, "Window").Fill({8, 8, 8, FooterHeight});
    window.Add<ui::Mask>().cornerRadius = theme::SmallRadius;
    const auto picture = kit::Group(window, "Picture").Size(PictureSide);
    kit::Picture(picture, "Art", art).Fill();

    const auto footer = kit::Group(card, "Footer").Dock(Align::Bottom, FooterHeight, {theme::Margin, 0});
    kit::Icon(footer, icon, 40, theme::Accent).At(Align::TopLeft, 0, 20);
    // The left inset of 52 clears the icon, which is 40 wide, by 12.
    kit::Title(footer, "Title", key).FontSize(34).Dock(Align::Top, 48, {52, 16, 0, 0});
    kit::Paragraph(footer, "About", key + "_ABOUT").Fill({0, 72, 0, 8});
    return {card, picture};
}

kit::ButtonNode AddMode(Object& row, std::string name, const std::string& key, std::string_view icon,
                        const std::string& art, const std::string& vehicle) {
    const ChoiceCard card = AddChoice(row, std::move(name), key, icon, Sprite::Find("menu/" + art));
    // A child of the picture and added after its art, so the vehicle stands in front of the scene
    // and is cropped along with it.
    kit::Picture(card.picture, "Vehicle", Sprite::Find("pictures/car/" + vehicle))
        .Size(352, 198)
        .At(Align::Center, 0, -76);
    return card.button;
}

kit::ButtonNode AddMap(Object& row, std::string name, const std::string& key, std::string_view icon,
                       const MapData& map) {
    const ChoiceCard card = AddChoice(row, std::move(name), key, icon, Sprite::Find(map.minimap));
    // The whole map shows, however wide the card.
    card.picture.Fill().Add<ui::Image>().color = kit::MapPicture::Land;
    return card.button;
}

Ref<PanelOpen> AddLevels(Object& parent, std::string name, std::string_view title, GameManger::GameType gameType) {
    const MenuPage page = AddPage(parent, std::move(name), title, kit::Backdrop::Dim);
    // The panel reaches 12 beyond the body on each side and the inner group comes back by the same
    // 12, so the list lines up with the body while the panel frames it.
    BuildLevelList(kit::Group(kit::Panel(page.body, "Panel").Fill(-12), "Inside").Fill(12), gameType);
    return page.panel;
}

}  // namespace

// Fills four panel fields of `menu`: modSelect, mapSelectPanel, careerSelect and specialSelect.
void BuildPlayScreens(Object& parent, MenuUIManager& menu) {
    const MenuPage modes = AddPage(parent, "Modes", "PLAY", kit::Backdrop::Dim);
    menu.modSelect = modes.panel;
    const auto modeRow = CardRow(modes.body);
    AddMode(modeRow, "FreeDrive", "MODE_FREE", "explore", "mode_free", "regent")
        .OnClick(&menu, &MenuUIManager::MapSelectButtonClick);
    AddMode(modeRow, "Career", "MODE_CAREER", "emoji_events", "mode_career", "vespera")
        .OnClick(&menu, &MenuUIManager::CareerButtonClick);
    AddMode(modeRow, "Special", "MODE_SPECIAL", "local_shipping", "mode_special", "truck")
        .OnClick(&menu, &MenuUIManager::SpecialButtonClick);

    // Carries the title of the free mode, since these maps are what its card leads to.
    const MenuPage maps = AddPage(parent, "Maps", "MODE_FREE", kit::Backdrop::Dim);
    menu.mapSelectPanel = maps.panel;
    const auto mapRow = CardRow(maps.body);
    AddMap(mapRow, "City", "MAP_CITY", "location_city", CityData()).OnClick(&menu, &MenuUIManager::CityMap);
    AddMap(mapRow, "DriftTrack", "MAP_DRIFT", "gesture", DriftTrackData()).OnClick(&menu, &MenuUIManager::DriftTrack);
    AddMap(mapRow, "RacingTrack", "MAP_RACING", "sports_score", RacingTrackData())
        .OnClick(&menu, &MenuUIManager::RacingTrack);

    menu.careerSelect = AddLevels(parent, "CareerLevels", "MODE_CAREER", GameManger::GameType::Career);
    menu.specialSelect = AddLevels(parent, "SpecialLevels", "MODE_SPECIAL", GameManger::GameType::Special);
}

}  // namespace content
