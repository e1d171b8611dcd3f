/*
 * Builds the menu page for career or special levels: two progress bars on top and a scrolling grid
 * of cards below. BuildLevelList creates the CareerPanel and gives it the game type and settings
 * first, because AddLevel reads both from the panel. AddLevel joins a level's setup with the event
 * plan of its map, then adds the picture, texts, result and lock to the card and stores the
 * changing parts in a CareerMissionButton. The buttons are collected in the panel in level order.
 */
#include "content/screens/missions/LevelList.h"

#include <algorithm>

#include "content/events/EventPlan.h"
#include "content/kit/ScreenKit.h"
#include "engine/core/Lists.h"
#include "engine/render/Texture.h"
#include "engine/storage/Prefs.h"
#include "game/classic/core/loading/SceneLoad.h"
#include "game/classic/core/widgets/LocalizationHelper.h"
#include "game/missions/career/CareerPanel.h"

using namespace engine;
using kit::Align;
namespace theme = kit::theme;

namespace content {
namespace {

constexpr Vec2 CareerCard{292, 160}, SpecialCard{600, 248};
constexpr float ProgressHeight = 64;
// Indexed by the level's place in the special list, so that list may not be longer than this
// table. The first two levels need no stars, the third needs 3 and the fourth 6.
constexpr int StarsToOpenSpecial[] = {0, 0, 3, 6};

// The shape of a course, white on clear.
SpritePtr RouteSketch(GameManger::Map map, const std::string& routeName) {
    constexpr int Side = 192, Steps = 120;
    constexpr float Border = 14;
    // Map and name are captured as copies, so the painter stays valid if the texture runs it after
    // this function has returned.
    const auto paint = [map, routeName](PixelBuffer& pixels) {
        const MapRoute& route = DataOf(map).Route(routeName);
        // The bounds start from the first point and not from zero, which would stretch them to the
        // world's origin. The route must therefore have at least one point.
        Bounds bounds{route.points.front(), route.points.front()};
        for (const Vec3 point : route.points) bounds.Include(point);
        // The longer side decides the scale for both axes, so the course keeps its shape. The
        // drawing gets 192 - 28 = 164 pixels: a route 820 long and 400 wide is scaled by 0.2 to
        // 164 by 80. Height is ignored.
        const float scale = (Side - 2 * Border) / std::max(bounds.Size().x, bounds.Size().z);
        const auto at = [&](int step) {
            const Vec3 offset =
                (route.PoseAtShare(static_cast<float>(step) / Steps).position - bounds.Center()) * scale;
            return Vec2{Side / 2.0f + offset.x, Side / 2.0f + offset.z};
        };
        // Clear white rather than clear black, so that half-covered edge pixels stay white and
        // take on the tint without a dark seam.
        pixels.Fill(Color::White.WithAlpha(0));
        // Step + 1 reaches 120 in the last round, which is share 1, the end of the route. The dot
        // marks the start; its radius of 12 still fits in the border of 14.
        for (int step = 0; step < Steps; ++step) pixels.StrokeLine(at(step), at(step + 1), 8, Color::White);
        pixels.FillCircle(at(0), 12, Color::White);
    };
    return Sprite::Create(Texture::Generate(Side, Side, paint, Texture::Clamped));
}

void AddPicture(Object& card, const CareerSetting::CareerSetup& level, const EventPlan& plan, float side) {
    const Color color = LookOf(plan.kind).color;
    const auto frame = kit::Group(card, "Picture").Size(side).At(Align::Right, 12, 0);
    kit::Glow(frame, "Glow", color.WithAlpha(0.22f), side);
    // These two kinds are shown by a picture of cargo or a truck. The others draw their route,
    // tinted in the colour of the event.
    if (plan.kind == EventKind::Hangar || plan.kind == EventKind::Delivery) {
        const bool isHangar = plan.kind == EventKind::Hangar;
        kit::Picture(frame, "Model", Sprite::Find(isHangar ? "pictures/cargo/3" : "pictures/car/truck")).Fill();
    } else {
        kit::Picture(frame, "Route", RouteSketch(level.map, plan.route)).Fill(8).Tint(color);
    }
    if (!level.OverrideCar) return;
    // A level that prescribes its car shows it in front of the picture. The region is 0.7 of the
    // frame high and sticks out by 0.15: with a side of 96 that is 67 high, 14 of it outside.
    kit::Picture(frame, "Car", Sprite::Find("pictures/car/" + level.carType)).Region({0, -0.15f}, {1, 0.55f});
}

void AddLock(Object& card, CareerMissionButton& level) {
    // Hidden at first. It docks to the same edge of the card as the result, so the two would
    // overlap if both were shown.
    const auto lock = kit::Row(card, "Lock", 8).Dock(Align::Bottom, 32, {20, 0, 16, 14}).Inactive();
    kit::Icon(lock, "lock", 26);
    // The reason follows from requestLevel, so AddLevel has to set that field before it calls
    // this.
    const bool byLevel = level.requestLevel != CareerMissionButton::NoLevel;
    level.lockText = LocalizationHelper::AddTo(
        kit::Label(lock, "Reason", byLevel ? "LOCK_WIN_LEVEL" : "LOCK_NEED_STARS").FontSize(18).Grow());
    level.lockPanel = lock;
}

void AddResult(Object& card, CareerMissionButton& level, bool hasScore) {
    const auto bottom = kit::Group(card, "Result").Dock(Align::Bottom, 56, {20, 0, 16, 12});
    const auto stars = kit::Stars(bottom, "Stars", 3, 26);
    stars.row.At(Align::TopLeft);
    level.star1 = stars.lit[0];
    level.star2 = stars.lit[1];
    level.star3 = stars.lit[2];
    const auto best = kit::Caption(bottom, "Best", "BEST_SCORE").Width(170);
    best.At(Align::BottomLeft).FontSize(theme::SmallestText);
    // Only the text is switched off. The stars beside it remain, and the component still gets the
    // label.
    best->SetEnabled(hasScore);
    level.bestScoreText = best;
    level.bestScore = LocalizationHelper::AddTo(best);
    level.bottom = bottom;
}

void AddLevel(Object& grid, CareerPanel& panel, int index) {
    const CareerSetting::CareerSetup& setup = panel.careerSetting->GetCareerSetup(index);
    // Two different numbers are in play: index is the place in this list, setup.levelIndex the
    // place among the events of the level's map.
    const EventPlan& plan = EventsOf(setup.map).at(setup.levelIndex);
    const EventLook look = LookOf(plan.kind);
    const bool isCareer = panel.gameType == GameManger::GameType::Career;
    const std::string number = std::to_string(index + 1);

    const auto face = kit::Plate(grid, "Level " + number, Lerp(theme::Night, look.color, 0.16f), theme::Radius);
    face->shade = Color::White.Shaded(0.55f);
    face->outlineWidth = 2;
    face->outlineColor = look.color.WithAlpha(0.8f);
    const auto card = kit::Clickable(face);
    card->disabledTint = Color::White.Shaded(0.62f);
    auto& level = card.Add<CareerMissionButton>();
    level.levelIndex = index;
    level.button = card;
    if (isCareer) {
        // A career level asks for the one before it: "Level 5" has index 4 and requests index 3.
        // The first gets -1.
        level.requestLevel = index - 1;
    } else {
        level.requiredStartLevel = StarsToOpenSpecial[index];
    }
    card.OnClick(&level, &CareerMissionButton::ButtonClick);
    // A level on the hangar map has a click handler of its own that loads the Hangar scene.
    if (setup.map == GameManger::Map::Hangar) {
        card.OnClick(&level, [] { SceneLoad::Instance->LoadScene(SceneLoad::Hangar); });
    }

    // The picture's side plus its margin of 12 has to fit in pictureRoom below: 96 + 12 = 108 for
    // career cards, and 216 + 12 = 228 of 240 for special ones. Change these numbers together.
    AddPicture(card, setup, plan, isCareer ? 96 : 216);
    const auto head = kit::Row(card, "Head", 10).Dock(Align::Top, 32, {20, 14, 16, 0});
    kit::Number(head, "Number", number, 26).FitWidth().Tint(look.color);
    kit::Tag(head, "Kind", look.label, look.color);
    // The words keep clear of the picture however wide the row makes the card.
    const float pictureRoom = isCareer ? 108 : 240;
    kit::Heading(card, "Name", plan.name).FontSize(isCareer ? 22 : 34).Dock(Align::Top, 40, {20, 50, pictureRoom, 0});
    if (!isCareer) {
        kit::Paragraph(card, "About", plan.name + "_ABOUT")
            .Dock(Align::Top, 80, {20, 96, pictureRoom, 0})
            .Tint(theme::Muted);
    }
    // A cargo event has no score worth showing.
    const bool isScored = plan.kind == EventKind::Race || plan.IsDrift();
    // The score is looked up by game type and list index, so reordering the levels would show old
    // scores on other cards.
    AddResult(card, level, isScored && Prefs::Has(CareerSetting::CareerData::Key(panel.gameType, index)));
    AddLock(card, level);
    panel.careerMissionButtons.emplace_back(level);
}

kit::StatParts AddProgress(Object& row, std::string name, std::string_view text, std::string_view icon, Color color) {
    kit::Icon(row, icon, 36, color);
    const auto stat = kit::Stat(row, std::move(name), text);
    stat.box.Grow();
    kit::FillOf(stat.bar).Tint(color);
    return stat;
}

}  // namespace

CareerPanel& BuildLevelList(Object& body, GameManger::GameType gameType) {
    const bool isCareer = gameType == GameManger::GameType::Career;
    const auto root = kit::Group(body, "Levels").Fill();
    auto& panel = root.Add<CareerPanel>();
    panel.gameType = gameType;
    panel.careerSetting =
        &Assets::Require<CareerSetting>(isCareer ? CareerSetting::CareerPath : CareerSetting::SpecialPath);

    // The bars are one gap lower than ProgressHeight, while the list starts at the full height,
    // which leaves that gap between them.
    const auto progress = kit::Row(root, "Progress").Dock(Align::Top, ProgressHeight - theme::Gap, {8, 0});
    const auto stars = AddProgress(progress, "Stars", "STARS", "star", theme::Gold);
    panel.CareerSlider = stars.bar;
    panel.CareerText = stars.value;
    // The city is the only map with gifts, so one bar stands for both it and the total.
    const auto gifts = AddProgress(progress, "Gifts", "CITY_GIFTS", "card_giftcard", theme::Money);
    // Both slider fields point to the same bar, and both text fields below to the same label.
    panel.allGiftSlider = panel.GiftSliderCity = gifts.bar;
    panel.allGiftText = panel.GiftTextCityMap = gifts.value;

    const Vec2 card = isCareer ? CareerCard : SpecialCard;
    const auto list = kit::ScrollGrid(root, "List", card);
    list.view.Fill({0, ProgressHeight, 0, 0});
    list.content->Get<ui::GridLayout>()->stretch = true;
    // Ascending order matters: it makes the button at place i in careerMissionButtons belong to
    // level i.
    for (int index = 0; index < Count(panel.careerSetting->CareerSettings); ++index)
        AddLevel(list.content, panel, index);
    return panel;
}

}  // namespace content
