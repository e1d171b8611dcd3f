// Every screen, reached by touch, fits the screen it is on: targets a thumb can hit, text that can be read, nothing
// overlapping, clipped or outside the safe area, from 4:3 to 21:9 and in both languages. The menu's car stays in sight
// between its panels, and the driving controls keep to the thumbs' corners.
#include <fmt/core.h>

#include "Journey.h"
#include "engine/core/App.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "game/classic/core/inventory/InventoryManager.h"
#include "game/classic/menu/missions/TaskPanel.h"
#include "game/missions/tasks/TaskManager.h"
#include "game/vehicle/loading/SceneCarLoader.h"
#include "support/Harness.h"
#include "support/Playtest.h"
#include "support/Touches.h"

using namespace engine;
using namespace test;

namespace {

// At 720 pixels high a target needs 64.8 pixels and text 15.84; at 768 it is 69.12 and about 16.9.
// Being fractions, the limits hold for every size in Views().
constexpr float LeastTarget = 0.09f, LeastText = 0.022f;  // of the screen's height

// The game is started once for a walk and its stops run in order in that same game, so each stop
// begins on the screen the one before it left. Moving or removing a stop changes what the later
// taps find.
struct Walk {
    std::string name;
    std::string scene;
    std::string ads = "ok";
    // Each is played, and then the screen is measured.
    std::vector<std::string> stops;
};

// A size in pixels with a language. The name goes into the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct View {
    std::string name;
    Vec2 size;
    std::string language;
};

// Long enough for fades, slides and car loads.
constexpr std::string_view Settle = "\nwait 0.8";

// Makes one stop for each tap, so that every page opened is measured on its own. The prefix is
// repeated before each tap: "tap Back\nwait 0.7\n" with "Career" and "Special" goes back before
// either list is opened, giving "tap Back\nwait 0.7\ntap Career\nwait 0.8" as the first stop.
std::vector<std::string> Opening(std::string_view prefix, std::initializer_list<std::string_view> taps) {
    std::vector<std::string> stops;
    for (const std::string_view tap : taps) stops.push_back(fmt::format("{}tap {}{}", prefix, tap, Settle));
    return stops;
}

// Strings the lists together in the order given. A list that holds nothing but ToMenu is a stop
// too, so the menu itself is measured before the first tap.
std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A stop of its own: the running event's clock runs out, for its result screen.
const std::string RunOutTheClock = "# the clock runs out";

// These end without a line break, so whatever is added to them has to start with one. The extra
// wait lets the scene come to rest after it has been reached.
const std::string ToMenu = "until scene Menu\nwait 1.5";
const std::string ToGarage = "until scene GarageScene\nuntil text \"STORE\"\nwait 1.5";

// Steps joined into one stop are measured only at its end, as on the way from the menu to the
// city; steps that each need measuring must be separate strings. The lone "wait 10" in Store
// measures what follows the purchase a second time, ten seconds later.
std::vector<Walk> Walks() {
    return {
        {"Title", "0", "ask", {"wait 1", "tap Accept\nwait 0.5"}},
        {"MenuLists", "Menu", "ok",
         Joined(
             {{ToMenu}, Opening("", {"Play", "FreeDrive"}), Opening("tap Back\nwait 0.7\n", {"Career", "Special"})})},
        {"Store", "Menu", "ok",
         Joined({{ToMenu + "\ntap Store" + std::string(Settle)},
                 Opening("", {"ForYou", "Specials", "Cars", "Coins", "Money", "Keys", "Other", "Cases"}),
                 {"tap Buy2\nwait 2", "wait 10"}})},
        {"InventoryAndMissions", "Menu", "ok",
         Joined({{ToMenu},
                 Opening("", {"Inventory", "Cars", "Parts", "Rims", "Wheels", "Keys", "Wallet"}),
                 Opening("tap Back\nwait 0.7\n", {"Missions"}),
                 Opening("", {"Weekly", "Achievements"})})},
        {"Customize", "Menu", "ok",
         Joined({{ToMenu}, Opening("", {"Customize", "BodyParts", "Wheels", "Rims", "Color", "Vinyl"})})},
        {"Settings", "Menu", "ok", Joined({{ToMenu}, Opening("", {"Settings", "Controls", "Sound", "Language"})})},
        {"City",
         "Menu",
         "ok",
         {ToMenu + "\ntap Play\ntap FreeDrive\ntap City\nuntil scene City\nwait 2", "tap Pause\nwait 0.8",
          "tap Continue\nwait 0.5\ntap Map\nwait 0.8"}},
        {"Event",
         "Menu",
         "ok",
         {ToMenu + "\ntap Play\ntap Career\ntap \"Level 1\"\nuntil scene RacingTrack\nwait 6", RunOutTheClock}},
        {"Hangar", "Menu", "ok", {ToMenu + "\ntap Play\ntap Special\ntap \"Level 1\"\nuntil scene Hangar\nwait 3"}},
        {"GarageStore", "GarageScene", "ok",
         Joined(
             {{ToGarage, "tap FirstCar\nwait 1"}, Opening("", {"ForYou", "Special", "Warehouse", "Coin", "Money"})})},
        {"GarageCustomize", "GarageScene", "ok",
         Joined({{ToGarage + "\ntap FirstCar\nwait 1\ntap Side/Action\nwait 1\ntap Back\nwait 1"},
                 Opening("", {"Customize", "Body", "Wheels", "Rim", "Color", "Vinils"}),
                 Opening("tap Back\nwait 0.8\n", {"Inventory"})})},
    };
}

// The three shapes are about 1.33, 1.78 and 2.33 wide for each unit of height, each in both
// languages. ScreenFits runs every walk in every view, so one more view adds a whole run of all
// the walks.
std::vector<View> Views() {
    return {{"Square", {1024, 768}, "English"},      {"Wide", {1280, 720}, "English"},
            {"Widest", {1680, 720}, "English"},      {"SquareTurkish", {1024, 768}, "Turkish"},
            {"WideTurkish", {1280, 720}, "Turkish"}, {"WidestTurkish", {1680, 720}, "Turkish"}};
}

// What spoils one stop, in a line each.
std::vector<std::string> Faults(const ScreenFit& fit) {
    // Starts from the faults the measurement found itself and adds the two size limits, which are
    // kept here.
    std::vector<std::string> faults = fit.faults;
    // Only the smallest target is known, so one line is added however many are too small, and
    // enlarging that one can bring up the next. A size exactly at the limit passes; 0.085 is
    // reported as "8.5 % high".
    if (fit.smallestTarget < LeastTarget)
        faults.push_back(fmt::format("{} is {:.1f} % high", fit.smallestTargetPath, fit.smallestTarget * 100));
    if (fit.smallestText < LeastText)
        faults.push_back(fmt::format("{} is {:.1f} % high", fit.smallestTextPath, fit.smallestText * 100));
    return faults;
}

// The last line of a stop's script that names where it went.
std::string Place(const std::string& stop) {
    // Read from the end, because a stop may pass through several screens and the failure belongs
    // to the last. ToMenu followed by "\ntap Store\nwait 0.8" gives "tap Store", while ToGarage
    // gives "until scene GarageScene", as its wait and its text line are passed over.
    const std::vector<std::string> lines = Split(stop, '\n');
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (!line->starts_with("wait") && !line->starts_with("until text")) return *line;
    }
    // Reached when a stop does nothing but wait, such as "wait 10", which then names itself.
    return stop;
}

// Takes a walk and a view together, so each pair is a test with a game of its own.
class ScreenFits : public testing::TestWithParam<std::tuple<Walk, View>> {};

TEST_P(ScreenFits, EveryStop) {
    const auto& [walk, view] = GetParam();
    StartGame({.size = view.size, .language = view.language, .ads = walk.ads, .scene = walk.scene});
    // Both start at the full height of the screen, so the first measurement replaces them. They
    // serve the printed summary alone; the limits are checked stop by stop in Faults().
    float leastTarget = 1, leastText = 1;
    int faults = 0;
    for (const std::string& stop : walk.stops) {
        // Compared as a whole string and never played as a script: the clock is set from code, and
        // then the game runs on to the result by itself.
        if (stop == RunOutTheClock) {
            // An assertion, since the next line goes through the task. It ends the whole walk, as
            // later stops would be measured on the wrong screen.
            ASSERT_TRUE(TaskManager::Instance->currentTask);
            TaskManager::Instance->currentTask->currentTimeSecond = 0.1f;
            Play("wait 2");
        } else {
            Play(stop);
        }
        // Measured after every stop, once its waits are over; measuring earlier would catch pages
        // halfway through a slide or fade.
        const ScreenFit fit = MeasureFit();
        leastTarget = std::min(leastTarget, fit.smallestTarget);
        leastText = std::min(leastText, fit.smallestText);
        // Failures are added without stopping, so one run lists the faults of all the stops.
        for (const std::string& fault : Faults(fit)) {
            ADD_FAILURE() << Place(stop) << ": " << fault;
            ++faults;
        }
    }
    // Printed for passing walks too, to show how near the smallest target and text came to their
    // limits.
    fmt::print("fit {} {}x{} {}: target {:.1f} %, text {:.1f} %, {} faults\n", walk.name, view.size.x, view.size.y,
               view.language, leastTarget * 100, leastText * 100, faults);
}

// Every walk is paired with every view: eleven walks in six views make 66 tests.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenFits, testing::Combine(testing::ValuesIn(Walks()), testing::ValuesIn(Views())),
                         [](const auto& info) {
                             // Gives names such as Title_Square. The test library accepts only
                             // letters, digits and underscores here, and no name twice.
                             return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
                         });

class RichWallets : public testing::TestWithParam<View> {};

// The widest balances the wallets show leave every page's title and the player's card beside them whole.
TEST_P(RichWallets, LeaveTheHeadersRoom) {
    // Eight digits, written with two separators when grouped in thousands.
    constexpr int Largest = 99'999'999;
    StartGame({.size = GetParam().size, .language = GetParam().language, .scene = "Menu"});
    Play(ToMenu);
    for (const char* type : {"MONEY", "KA COIN"}) {
        InventoryManager& inventory = *InventoryManager::Instance;
        // Adds the difference, so the balance ends at Largest whatever the player starts with:
        // from 500 it adds 99,999,499.
        inventory.AddItem(type, Largest - inventory.GetAmount(type), false);
    }
    // Past the toast of the missions that so much money completes.
    Play("wait 3");
    // A page that is tapped open is left again with Back, so the next tap always starts from Home.
    for (const char* page : {"", "Store", "Inventory", "Customize", "Missions", "Play"}) {
        if (*page) Play(fmt::format("tap {}{}", page, Settle));
        RunFrames(2);
        // Takes only the faults of the measurement; the least sizes in Faults() are left to
        // ScreenFits.
        for (const std::string& fault : MeasureFit().faults) ADD_FAILURE() << (*page ? page : "Home") << ": " << fault;
        if (*page) Play(fmt::format("tap Back{}", Settle));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, RichWallets, testing::ValuesIn(Views()),
                         [](const auto& info) { return info.param.name; });

// Across the screen, in pixels, from the left.
struct Span {
    // Starts inside out, so the first point measured sets both ends.
    float from = Infinity, to = -Infinity;
};

// An interface object gives the corners of its own rectangle. Anything else is taken as a world
// object: the boxes of all its renderers are merged and the result is projected through the main
// camera, so the camera must have come to rest before this is called.
Span Across(const Object& object) {
    Span span;
    if (const auto rect = object.Get<ui::RectTransform>()) {
        for (const Vec3& corner : rect->WorldCorners())
            span = {std::min(span.from, corner.x), std::max(span.to, corner.x)};
        return span;
    }
    Bounds bounds;
    for (const Ref<Renderer>& part : object.GetAllInChildren<Renderer>()) bounds.Include(part->WorldBounds());
    // The three bits of the number choose the low or high side of each axis: corner 5, binary 101,
    // has the greatest x, the least y and the greatest z. All eight are needed, since which of
    // them is outermost on the screen depends on the angle of view.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z};
        const float x = Camera::Main()->WorldToScreen(point).x;
        span = {std::min(span.from, x), std::max(span.to, x)};
    }
    return span;
}

class MenuCamera : public testing::TestWithParam<View> {};

// The box round the car reaches further than the car itself, when it is seen at an angle.
TEST_P(MenuCamera, KeepsTheCarBetweenTheSidePanels) {
    // Worth 76.8 pixels on a screen 1280 wide, and allowed at either end of the car.
    constexpr float BoxOvershoot = 0.06f;  // of the screen's width
    StartGame({.size = GetParam().size, .language = GetParam().language, .scene = "Menu"});
    Play(ToMenu + "\ntap Customize\nwait 2");
    const Span car = Across(*SceneCarLoader::Instance->spawnedCar);
    const Span left = Across(*FindObject("PerformanceTab/Types")), right = Across(*FindObject("CarStats/Panel"));
    const float slack = BoxOvershoot * GetParam().size.x;
    // The slack is taken off the box, not the panel. With a left panel ending at 300 on a 1280
    // screen, the box may begin anywhere beyond 223.2.
    EXPECT_GT(car.from + slack, left.to) << car.from << " " << left.to;
    EXPECT_LT(car.to - slack, right.from) << car.to << " " << right.from;
}

// Home has nothing beside the car, so a narrow screen need not shrink it as much as the screens with side panels do.
TEST_P(MenuCamera, ShowsTheCarLargeAtHome) {
    constexpr float LeastAcross = 0.75f;  // of the screen's height
    StartGame({.size = GetParam().size, .language = GetParam().language, .scene = "Menu"});
    Play(ToMenu);
    const Span car = Across(*SceneCarLoader::Instance->spawnedCar);
    // Measured against the height, so the car must span more than 576 pixels on the 768 high
    // screen and more than 540 on both 720 high ones, however wide they are.
    EXPECT_GT((car.to - car.from) / GetParam().size.y, LeastAcross);
    // No slack is given here: even the box, larger than the car, has to lie inside the screen.
    EXPECT_TRUE(car.from > 0 && car.to < GetParam().size.x) << car.from << " " << car.to;
}

// The language changes nothing here.
std::vector<View> Sizes() {
    // Filtered from Views() so that a new size is picked up here as well, provided it has an
    // English entry.
    std::vector<View> views = Views();
    std::erase_if(views, [](const View& view) { return view.language != "English"; });
    return views;
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuCamera, testing::ValuesIn(Sizes()),
                         [](const auto& info) { return info.param.name; });

// In pixels, with y up.
Rect ScreenBox(const Object& object) {
    // Inside out at first, as in Span, so the first corner sets both its sides. The object must
    // have a RectTransform.
    Rect box{{Infinity, Infinity}, {-Infinity, -Infinity}};
    for (const Vec3& corner : object.Get<ui::RectTransform>()->WorldCorners()) {
        box.min = {std::min(box.min.x, corner.x), std::min(box.min.y, corner.y)};
        box.max = {std::max(box.max.x, corner.x), std::max(box.max.y, corner.y)};
    }
    return box;
}

Rect ScreenBox(const std::string& name) {
    const Ref<Object> object = FindObject(name);
    // Throwing ends the test with the name that was not found, where going on would have nothing
    // to measure.
    if (!object) throw std::runtime_error(name + " is missing");
    return ScreenBox(*object);
}

class DrivingHud : public testing::TestWithParam<View> {};

TEST_P(DrivingHud, LeavesEachThumbItsSideAndTheMiddleClear) {
    constexpr float FarFromThumbs = 0.4f;  // of the screen's height
    const Vec2 screen = GetParam().size;
    StartGame({.size = screen, .language = GetParam().language, .scene = "Menu"});
    Play(ToMenu + "\ntap Play\ntap FreeDrive\ntap City\nuntil scene City\nwait 2");
    // Judges the middle of a control, not its edges. For the steering on a 1280 by 720 screen that
    // middle must lie left of 640 and below 360, y being counted from the bottom.
    const auto lowIn = [&](const std::string& name, float from, float to) {
        const Vec2 middle = ScreenBox(name).Center();
        EXPECT_TRUE(middle.x > from * screen.x && middle.x < to * screen.x && middle.y < screen.y / 2) << name;
    };
    for (const char* steering : {"Arrows/Left", "Arrows/Right"}) lowIn(steering, 0, 0.5f);
    for (const char* pedal : {"Throttle", "Brake", "Handbrake"}) lowIn(pedal, 0.5f, 1);
    for (const char* away : {"Safe/Reset", "Safe/Exit"}) {
        for (const char* thumb : {"Arrows/Left", "Arrows/Right", "Throttle", "Brake", "Handbrake"}) {
            // From middle to middle, at least 288 pixels on a 720 high screen and 307.2 on a 768
            // high one, for each pairing of the two buttons with the five thumb controls.
            EXPECT_GT(Distance(ScreenBox(away).Center(), ScreenBox(thumb).Center()), FarFromThumbs * screen.y)
                << away << " is near " << thumb;
        }
    }
    // The central third both ways: on 1280 by 720 it runs from about (427, 240) to (853, 480).
    const Rect middle{screen / 3, screen * (2.0f / 3)};
    for (const char* name :
         {"Arrows/Left", "Arrows/Right", "Throttle", "Brake", "Handbrake", "Driving/Horn", "Safe/Reset", "Safe/Exit",
          "Safe/Camera", "Safe/Pause", "Safe/More", "Safe/Map", "Safe/Missions"}) {
        const Rect box = ScreenBox(name);
        // The length shared with the middle, negative when the two are apart. A box from 400 to
        // 430 across shares about 3.3 pixels with a middle that starts at 426.7.
        const float across = std::min(box.max.x, middle.max.x) - std::max(box.min.x, middle.min.x);
        const float up = std::min(box.max.y, middle.max.y) - std::max(box.min.y, middle.min.y);
        // Both lengths must pass one pixel to count, so a control may lie beside or below the
        // middle, or touch its edge after rounding.
        EXPECT_FALSE(across > 1 && up > 1) << name << " reaches into the middle";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, DrivingHud, testing::ValuesIn(Sizes()),
                         [](const auto& info) { return info.param.name; });

class PaintPicker : public testing::TestWithParam<View> {};

// Its sliders long enough to set a colour with a thumb, and the picker low, under the columns beside the car.
TEST_P(PaintPicker, KeepsLongSlidersUnderTheSideColumns) {
    // 180 pixels on a 720 high screen and 192 on a 768 high one.
    constexpr float LeastTrack = 0.25f;  // of the screen's height
    StartGame({.size = GetParam().size, .language = GetParam().language, .scene = "Menu"});
    Play(ToMenu + "\ntap Customize\nwait 0.8\ntap Color\nwait 1");
    const Rect picker = ScreenBox("ColorTab/Picker");
    for (const char* slider : {"Sliders/Hue/Track", "Sliders/Saturation/Track", "Sliders/Brightness/Track"})
        EXPECT_GT(ScreenBox(slider).Width() / GetParam().size.y, LeastTrack) << slider;
    for (const char* column : {"ColorTab/Targets", "ColorTab/Settings"})
        EXPECT_FALSE(picker.Overlaps(ScreenBox(column))) << column;
}

INSTANTIATE_TEST_SUITE_P(Screens, PaintPicker, testing::ValuesIn(Sizes()),
                         [](const auto& info) { return info.param.name; });

class LevelLists : public testing::TestWithParam<View> {};

// The cards reach across the list at every aspect, with no empty column beside them, and keep their words clear of
// their pictures.
TEST_P(LevelLists, FillTheirRows) {
    StartGame({.size = GetParam().size, .language = GetParam().language, .scene = "Menu"});
    Play(ToMenu + "\ntap Play");
    for (const char* list : {"CareerLevels", "SpecialLevels"}) {
        // The name is made a std::string because comparing two char pointers would compare
        // addresses, not letters.
        Play(fmt::format("tap {}\nwait 1", list == std::string("CareerLevels") ? "Career" : "Special"));
        // Starts from the list's own name, because both lists have a "Level 1" and the cards
        // measured must belong to the one just opened.
        const std::string path = fmt::format("{}/Safe/Body/Panel/Inside/Levels/List/Viewport", list);
        const Rect view = ScreenBox(path), first = ScreenBox(path + "/Content/Level 1");
        float right = first.max.x;
        // Follows the first row to its last card. With y up, a card in the next row has a lower
        // bottom edge and ends the loop, leaving the right edge of the card before it. The list
        // must hold more cards than one row takes, since ScreenBox() throws on a missing one.
        for (int level = 2; ScreenBox(path + fmt::format("/Content/Level {}", level)).min.y >= first.min.y; ++level)
            right = ScreenBox(path + fmt::format("/Content/Level {}", level)).max.x;
        EXPECT_NEAR(right, view.max.x, 2) << list;
        EXPECT_NEAR(first.min.x, view.min.x, 2) << list;
        EXPECT_LE(ScreenBox(path + "/Content/Level 1/Name").max.x,
                  ScreenBox(path + "/Content/Level 1/Picture").min.x + 1)
            << list;
        // Returns to the page with both buttons, which the next round's tap needs.
        Play("tap Back\nwait 0.7");
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelLists, testing::ValuesIn(Views()),
                         [](const auto& info) { return info.param.name; });

class StyleSelector : public testing::TestWithParam<View> {};

// A style's dot is seen whole between the two arrows, or not at all: none peeps out under one of them.
TEST_P(StyleSelector, ShowsItsDotsBetweenItsArrows) {
    StartGame({.size = GetParam().size, .language = GetParam().language, .scene = "Menu"});
    Play(ToMenu + "\ntap Customize\nwait 0.8\ntap BodyParts\nwait 1");
    // Looked at once as the page opens and once after a step to the next part, which may move the
    // dots.
    for (int step = 0; step < 2; ++step) {
        const Rect window = ScreenBox("Variants/Dots/Viewport");
        const Ref<Object> dots = FindObject("Variants/Dots/Viewport/Content");
        // With fewer than two dots the loop below would prove next to nothing.
        ASSERT_GT(dots->ChildCount(), 1);
        for (const Ref<Object>& slot : dots->Children()) {
            const Rect dot = ScreenBox(slot->Child(0));
            // A dot wholly outside the window is not seen, so it may lie under an arrow; one that
            // is even partly inside may not.
            if (!window.Overlaps(dot)) continue;
            for (const char* arrow : {"Variants/PreviousPart", "Variants/NextPart"})
                EXPECT_FALSE(dot.Overlaps(ScreenBox(arrow))) << "a dot peeps out under " << arrow;
        }
        Play("tap NextPart\nwait 1");
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, StyleSelector, testing::ValuesIn(Sizes()),
                         [](const auto& info) { return info.param.name; });

class InventoryActions : public testing::TestWithParam<View> {};

// An entry's three actions fit their words over it and hide what it says while they are open; closed, it reads again.
TEST_P(InventoryActions, CoverTheEntryWholeAndGiveItBack) {
    StartGame({.size = GetParam().size, .language = GetParam().language, .scene = "Menu"});
    Play(ToMenu + "\ntap Inventory\nwait 1\ntap \"Sorano Pipit\"\nwait 0.5");
    EXPECT_FALSE(SeesText("Pipit"));
    // Measured while the actions are open, so that their own words are among what is checked.
    for (const std::string& fault : MeasureFit().faults) ADD_FAILURE() << fault;
    Play("tap Actions/Use\nwait 0.5");
    EXPECT_TRUE(SeesText("Sorano Pipit"));
}

INSTANTIATE_TEST_SUITE_P(Screens, InventoryActions, testing::ValuesIn(Views()),
                         [](const auto& info) { return info.param.name; });

class Toasts : public testing::TestWithParam<View> {};

// A guided event's instruction and a mission's toast at once, over the hangar's run.
TEST_P(Toasts, CoverNoControlNorAnEventsRows) {
    StartGame({.size = GetParam().size, .language = GetParam().language, .scene = "Menu"});
    Play(ToMenu + "\ntap Play\ntap Special\ntap \"Level 1\"\nuntil scene Hangar\nwait 1");
    // Set straight on the panel, so no mission has to be brought to that point by driving.
    FindObject("MissionPanel")->Get<TaskPanel>()->SetNotification("Drive 10 km");
    Play("wait 0.5");
    const Rect toast = ScreenBox("Toasts/Toast(Clone)"), mission = ScreenBox("MissionToast/Holder");
    EXPECT_FALSE(toast.Overlaps(mission));
    for (const char* name : {"Run/Safe/Info", "Safe/Wallet", "Safe/Combo", "Safe/Map", "Safe/Missions", "Safe/Pause",
                             "Safe/More", "Safe/Exit", "Safe/Camera", "Safe/Reset", "Safe/Uncouple"}) {
        // Not every view of the run needs each of these, and ScreenBox() would throw on a missing
        // one. A control that is renamed must be renamed here too, or it drops out of the check.
        if (!FindObject(name)) continue;
        const Rect other = ScreenBox(name);
        EXPECT_FALSE(toast.Overlaps(other)) << "the toast covers " << name;
        EXPECT_FALSE(mission.Overlaps(other)) << "the mission's toast covers " << name;
    }
}

// One that slides in as the event ends stands clear of its result, whole, while the result holds the game still.
TEST_P(Toasts, StandClearOfAnEventsResult) {
    StartGame({.size = GetParam().size, .language = GetParam().language, .scene = "Menu"});
    Play(ToMenu + "\ntap Play\ntap Career\ntap \"Level 1\"\nuntil scene RacingTrack\nwait 6");
    TaskManager::Instance->currentTask->currentTimeSecond = 0.1f;
    // Given right after the clock is cut to a tenth of a second and before any more frames run, so
    // the toast is on its way in when the result opens.
    FindObject("MissionPanel")->Get<TaskPanel>()->SetNotification("Drive 10 km");
    Play("wait 1.5");
    // Without an open result the comparison below would mean nothing, so the test stops here.
    ASSERT_TRUE(FindObject("Event/Result/Panel")->IsActive());
    const Rect toast = ScreenBox("MissionToast/Holder/Slide"), result = ScreenBox("Event/Result/Panel");
    EXPECT_FALSE(toast.Overlaps(result));
    // With y up, a top edge above the screen's height is one that sticks out over the top.
    EXPECT_LE(toast.max.y, Screen::Size().y) << "the toast is held half off the screen";
    EXPECT_TRUE(MeasureFit().faults.empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, Toasts, testing::ValuesIn(Views()), [](const auto& info) { return info.param.name; });

}  // namespace
