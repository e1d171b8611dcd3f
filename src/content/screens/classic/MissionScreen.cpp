/*
 * Builds the mission page with its three lists and toast, and the popup that shows received items.
 * BuildMissionScreen makes the page and its TaskPanel first, then AddList adds a tab and a page
 * per list and returns the parts that the panel keeps. Rows, rewards and received items are
 * templates, described once here and copied by the components that fill them. The toast hangs from
 * the canvas beside the page, so it can appear while the page is closed.
 */
#include "content/screens/classic/MissionScreen.h"

#include "content/screens/classic/menu/MenuKit.h"
#include "game/classic/core/notifications/NotificationItem.h"
#include "game/classic/core/widgets/LocalizationHelper.h"
#include "game/classic/menu/inventory/ItemAddInfoPanel.h"
#include "game/classic/menu/missions/TaskPanel.h"
#include "packages/localization/LocalizedString.h"

using namespace engine;
using ui::Align;
namespace theme = kit::theme;

namespace content {
namespace {

constexpr float TabWidth = 216, StateWidth = 152;

void BuildReward(Object& root) {
    const auto face = kit::Root(root).Size(132, 80);
    kit::Plate(face, "Face", theme::Night.WithAlpha(0.55f), theme::SmallRadius).Fill();
    auto& reward = root.Add<TaskUIItem>();
    reward.inventorySetting = &ItemSetting();
    reward.coloredImage = {kit::Plate(face, "Stripe", theme::Basic, 2).Dock(Align::Bottom, 3, {10, 0})};
    reward.icon = kit::Picture(face, "Icon").Size(44).At(Align::TopLeft, 6, 6);
    // The left inset clears the icon: 6 before it, 44 for the icon and 4 after it.
    reward.itemAmountText = kit::Number(face, "Amount", {}, 22).Dock(Align::Top, 44, {54, 6, 4, 0});
    reward.itemText =
        kit::Caption(face, "Name").FontSize(theme::SmallestText).Centered().Dock(Align::Bottom, 24, {2, 0, 2, 5});
}

void BuildMissionRow(Object& root) {
    // Two reward tiles of 132 with 8 between them make the 272. The name stops short of the
    // rewards and the state box with three gaps, so a long name can't run under them; with a gap
    // of 12 that is 460 from the right.
    constexpr float RewardsWidth = 272, TextRight = StateWidth + RewardsWidth + 3 * theme::Gap;
    const auto card = kit::Root(root).Height(104);
    kit::Card(card, "Face").Fill();
    auto& row = root.Add<TaskItem>();
    row.missionName = kit::Label(card, "Name").Fill({theme::Margin, 8, TextRight, 8});
    row.missionNameLoc = LocalizationHelper::AddTo(row.missionName->object());
    // The rewards are copies of a template too, added to the row's content once the mission is
    // known.
    row.taskUIItem = Template("Reward", BuildReward);
    row.content = kit::Row(card, "Rewards", 8, Align::Right)
                      .Dock(Align::Right, RewardsWidth, {0, 0, StateWidth + 2 * theme::Gap, 0});

    const auto state = [&](std::string name) {
        // The three states are docked on the same spot and the row gets a reference to each, so it
        // has to show one at a time.
        return kit::Screen(card, std::move(name)).Dock(Align::Right, StateWidth, theme::Gap);
    };
    const auto progress = state("Progress");
    row.status = progress;
    row.progressText = kit::Number(progress, "Count", {}, 22).Centered().Dock(Align::Top, 44);
    row.progressSlider = kit::Bar(progress, "Bar").Dock(Align::Bottom, 12, {0, 0, 0, 12});

    const auto claim = state("Claimable");
    row.claimObj = claim;
    const auto button = kit::Button(claim, "Claim", "CLAIM", kit::Style::Positive).Fill();
    // The badge sits on the claim button, so it is hidden together with the claimable state.
    row.notificationItem = CountBadge(button.OnClick(&row, &TaskItem::CompletedButton));

    const auto done = state("Done").AsRow(8, {}, Align::Center);
    row.completedObj = done;
    kit::Icon(done, "check_circle", 32, theme::Good);
    kit::Heading(done, "Label", "CLAIMED").FontSize(22).Tint(theme::Good).FitWidth();
}

// A translated word that code puts into other texts.
LocalizationHelper& Word(Object& parent, const std::string& key) {
    // The helper sits on an empty child named after the key, so the word is translated but not
    // drawn by itself.
    auto& word = LocalizationHelper::AddTo(parent.AddChild(key));
    word.SetKey(key);
    return word;
}

// What AddList hands back for the panel's fields; the view is the whole page, with counter and
// timer, and not just the scrolling part.
struct MissionList {
    Ref<Object> view, content;
    Ref<ui::Text> timer;
    Ref<NotificationItem> badge;
};

MissionList AddList(TaskPanel& missions, Object& tabs, Object& pages, const std::string& name, std::string_view text,
                    std::string_view icon, TaskPanel::TaskTabCounter& counter, void (TaskPanel::*open)() const) {
    // The tab joins the selector in the order of the calls, and its click runs the given method on
    // the panel.
    const auto tab = AddTab(missions.leftSelector, tabs, name, text, icon).OnClick(&missions, open);
    const auto page = kit::Group(pages, name + "List").Fill();
    // The counter is passed by reference, so its text and label are written straight into the
    // panel.
    counter.text = kit::Heading(page, "Counter").FontSize(24).Size(360, 40).At(Align::TopLeft, 8);
    counter.completedLabel = Word(tabs, "MISSIONS_COMPLETED").baseLocalizedString;
    const auto timer =
        kit::Caption(page, "Timer").FontSize(20).Aligned(Align::Right).Size(480, 40).At(Align::TopRight, 8);
    // Digits of equal width keep a running countdown from shifting sideways.
    timer->style.tabularDigits = true;
    const kit::ScrollParts list = kit::ScrollList(page, "Missions", ui::Axis::Y, 8);
    // Leaves room for the 40 high line of counter and timer, and 8 below it.
    list.view.Fill({0, 48, 0, 0});
    return {page, list.content, timer, CountBadge(tab)};
}

// Low enough to sit in the margin above a dialog in the middle of the screen.
void AddToast(TaskPanel& missions, Object& canvas, float top) {
    constexpr float Width = 424, Height = 60;
    // The holder keeps the place on the screen, while the "Slide" child inside it can move and
    // fade. The name "MissionToast" is searched for by the menu scene, so it can't be changed here
    // alone.
    const auto holder =
        kit::Group(kit::Safe(canvas).Named("MissionToast"), "Holder").Size(Width, Height).At(Align::Top, 0, top);
    const auto toast = kit::Screen(holder, "Slide");
    missions.notificationPanel = Fading(toast);
    // The glass is made fully opaque, since the toast can lie over any screen's content.
    const auto face = kit::Panel(toast, "Toast").Fill().Tint(theme::Glass.WithAlpha(1));
    face->outlineWidth = 2;
    face->outlineColor = theme::Good;
    // The whole face is the button, so a tap on the icon or the text counts as well.
    kit::Clickable(face).OnClick(&missions, &TaskPanel::MissionNotificationClick);
    kit::Icon(face, "emoji_events", 40, theme::Gold).At(Align::Left, theme::Gap);
    kit::Heading(face, "Title", "MISSION_COMPLETED")
        .FontSize(18)
        .Tint(theme::Good)
        .Dock(Align::Top, 24, {68, 5, 16, 0});
    missions.notificationNameText = kit::Label(face, "Name").FontSize(20).Dock(Align::Bottom, 28, {68, 0, 16, 5});
}

void BuildReceivedItem(Object& root) {
    const kit::TileParts tile = StillTile(root);
    auto& row = root.Add<ItemInfoPanelItem>();
    row.setting = &ItemSetting();
    row.itemName = tile.title.Centered();
    row.amount = AsAmount(tile.detail).Centered();
    row.icon = tile.picture;
    // Two images are listed, so the item's colour goes to the glow and the stripe alike.
    row.cloredicon = {tile.glow, tile.stripe};
}

}  // namespace

TaskPanel& BuildMissionScreen(Object& canvas, float toastTop) {
    const MenuPage page = AddPage(canvas, "MissionPanel", "MISSIONS", kit::Backdrop::Dim);
    // The panel component has to exist before the lists are made, because they write into its
    // selector and counters and bind their clicks to it.
    auto& missions = page.screen.Add<TaskPanel>();
    missions.taskSetting = &Assets::Require<MissionSetting>(MissionSetting::Path);
    missions.panelOpen = page.panel;
    missions.taskItem = Template("Mission", BuildMissionRow);
    // These words are kept as helpers and not as plain strings, so the panel can put the
    // translation into the texts it composes.
    missions.days = Word(page.screen, "MISSIONS_DAYS");
    missions.refreshTime = Word(page.screen, "MISSIONS_RESET");

    const auto tabs = kit::Column(page.body, "Tabs", 8).Dock(Align::Left, TabWidth);
    // The left inset is the tab column plus a margin, so the lists begin beside the tabs.
    const auto panel = kit::Panel(page.body, "Lists").Fill({TabWidth + theme::Margin, 0, 0, 0});
    const auto pages = kit::Group(panel, "Pages").Fill(theme::Gap);
    // The three pages fill the same area, one over the other, so the panel has to show one at a
    // time.
    const MissionList daily =
        AddList(missions, tabs, pages, "Daily", "DAILY", "today", missions.dailyCounter, &TaskPanel::OpenDaily);
    const MissionList weekly = AddList(missions, tabs, pages, "Weekly", "WEEKLY", "date_range", missions.weeklyCounter,
                                       &TaskPanel::OpenWeekly);
    const MissionList all = AddList(missions, tabs, pages, "Achievements", "ACHIEVEMENTS", "emoji_events",
                                    missions.allCounter, &TaskPanel::OpenAll);
    // From here on the panel finds its parts through these fields. The tabs' names play no part in
    // that, but each list must go to the fields of its own kind.
    missions.ScrollDaily = daily.view;
    missions.dailyContent = daily.content;
    missions.dailyTimmer = daily.timer;
    missions.dailyNotification = daily.badge;
    missions.ScrollWeekly = weekly.view;
    missions.weeklyContent = weekly.content;
    missions.weeklyTimmer = weekly.timer;
    missions.weeklyNotification = weekly.badge;
    missions.ScrollAll = all.view;
    missions.allContent = all.content;
    missions.allNotification = all.badge;

    // Added to the canvas after the page, so the toast lies over the mission page as well.
    AddToast(missions, canvas, toastTop);
    return missions;
}

ItemAddInfoPanel& BuildItemsPopup(Object& canvas, bool isGame) {
    const kit::DialogParts dialog = kit::Dialog(canvas, "ItemsReceived", "ITEMS_RECEIVED", 952);
    auto& popup = dialog.screen.Add<ItemAddInfoPanel>();
    popup.thisPanel = Fading(dialog.screen);
    // The flag is stored on the popup as given; the menu scene passes false.
    popup.isGame = isGame;
    popup.itemInfoPanelItem = Template("Item", BuildReceivedItem);
    // The row is centred, so a single item stands in the middle and further ones spread to both
    // sides.
    popup.content = kit::Row(dialog.body, "Items", theme::Gap, Align::Center).Height(176);
    kit::Button(dialog.buttons, "Collect", "COLLECT", kit::Style::Primary)
        .OnClick(&popup, &ItemAddInfoPanel::ComfirmButton);
    return popup;
}

}  // namespace content
