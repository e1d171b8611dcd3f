#include "content/screens/missions/GameHud.h"

#include "content/screens/classic/MissionScreen.h"
#include "content/screens/classic/Overlays.h"
#include "content/screens/classic/PlayerHud.h"
#include "content/screens/classic/SettingsScreen.h"
#include "content/screens/classic/Widgets.h"
#include "content/screens/missions/HudParts.h"
#include "engine/core/Lists.h"
#include "engine/ui/Layout.h"
#include "game/classic/core/notifications/GameNotificationManager.h"
#include "game/classic/core/notifications/NotificationItem.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/classic/menu/missions/TaskPanel.h"
#include "game/missions/hud/CarWidgets.h"
#include "game/missions/hud/GameUIManager.h"
#include "game/missions/hud/MiniMapUI.h"
#include "game/missions/score/ScoreUI.h"

using namespace engine;
using kit::Align;
using kit::Style;
namespace theme = kit::theme;

namespace content {
namespace {

constexpr float ButtonPitch = theme::Target + 8;
constexpr float BelowMinimap = theme::Gap + MinimapSize + 8;

// The lane that toasts keep to: below the wallets, right of an event's rows and left of the minimap and the buttons
// under it, so that a toast covers no control and nothing that a run shows at any aspect.
constexpr float LaneTop = theme::Gap + WalletHeight + 8, LaneLeft = theme::Margin + EventRowsWidth + theme::Gap,
                LaneRight = theme::Margin + MinimapSize + theme::Gap;
constexpr float MissionToastWidth = 424, MissionToastCorner = 2, ToastHeight = 64, ToastSpacing = 8;

// Centres the toasts on the screen where the lane has room for that, and in the lane where it has not, as wide as
// the lane allows. The mission's toast comes under those that are open.
class ToastLane : public Component {
public:
    Ref<ui::RectTransform> safe, toasts, missionToast;
    Ref<PanelOpen> driving;

    void OnLateUpdate() override {
        const float room = safe->Width() - LaneLeft - LaneRight;
        const float width = std::min(ToastWidth, room);
        toasts->SetAnchoredPosition({Across(width), -LaneTop});
        toasts->SetSize(ui::Axis::X, width);
        int open = 0;
        for (const Ref<GameNotificationItem>& toast : Toasts()) {
            if (!toast) continue;
            // One that opened before the lane was measured, or that overshoots as it opens, keeps to it too.
            toast->maxWidth = width;
            if (toast->layoutElement->PreferredWidth() > width) toast->layoutElement->SetPreferredWidth(width);
            auto& message = toast->messageText->rect();
            if (message.Width() != width - ToastMessageInset) message.SetSize(ui::Axis::X, width - ToastMessageInset);
            open += toast->object().IsActiveSelf() ? 1 : 0;
        }
        PlaceMissionToast(std::min(MissionToastWidth, room), open);
    }

private:
    // The toasts among the lane's children, in their order. The pool adds a child now and then, and only then are
    // they looked for again.
    const std::vector<Ref<GameNotificationItem>>& Toasts() {
        const Object& lane = toasts->object();
        bool same = Count(children) == lane.ChildCount();
        for (int i = 0; same && i < lane.ChildCount(); ++i) same = children[i].Get() == &lane.Child(i);
        if (same) return found;
        children = lane.Children();
        found.clear();
        for (const Ref<Object>& child : children) {
            if (const auto toast = child->Get<GameNotificationItem>()) found.push_back(toast);
        }
        return found;
    }

    // While the driving controls are away, as under an event's result, the corner over the wallets is free.
    void PlaceMissionToast(float width, int open) const {
        missionToast->SetSize(ui::Axis::X, width);
        if (!driving->Active()) {
            missionToast->SetAnchoredPosition({safe->Width() / 2 - theme::Margin - width / 2, -MissionToastCorner});
            return;
        }
        missionToast->SetAnchoredPosition(
            {Across(width), -LaneTop - static_cast<float>(open) * (ToastHeight + ToastSpacing)});
    }

    // From the middle of the screen to the middle of a toast so wide.
    float Across(float width) const {
        const float middle = safe->Width() / 2;
        return std::clamp(middle, LaneLeft + width / 2, safe->Width() - LaneRight - width / 2) - middle;
    }

    std::vector<Ref<Object>> children;
    std::vector<Ref<GameNotificationItem>> found;
};

kit::ButtonNode InTopRow(kit::ButtonNode button, int place) {
    return button.At(Align::TopLeft, theme::Margin + ButtonPitch * static_cast<float>(place), theme::Gap).CenterPivot();
}

kit::ImageNode AddDrawer(Object& safe, std::string name) {
    const auto drawer = kit::Panel(safe, std::move(name)).Height(theme::Target + 16).AsRow(8, 8).FitWidth();
    drawer->color = theme::Glass.WithAlpha(1);
    return drawer.Inactive();
}

void AddBeamButton(Object& drawer, Object& safe, vehicle_physics::ScreenInputProvider& input) {
    const auto button = kit::IconButton(drawer, "Lights", "highlight");
    auto& beam = button.Add<HighLowBeam>();
    button.OnClick(&beam, &HighLowBeam::Click);
    beam.lowObj = kit::Frame(button, "Low", theme::Gold, 4, theme::Radius).Inactive();
    beam.highObj = kit::Frame(button, "High", theme::Info, 4, theme::Radius).Inactive();
    input.lowBeam = beam.low = safe.AddChild("LowBeam").Add<vehicle_physics::ScreenButton>();
    input.highBeam = beam.high = safe.AddChild("HighBeam").Add<vehicle_physics::ScreenButton>();
}

// What is needed less often: the lights and the music.
void AddDrawers(Object& safe, GameUIManager& shell, const DrivingControls& controls) {
    InTopRow(kit::IconButton(safe, "More", "more_horiz", Style::Ghost), 1)
        .OnClick(&shell, &GameUIManager::AdvancedPanelButton);
    const auto more = AddDrawer(safe, "Drawer").At(Align::TopLeft, theme::Margin + 2 * ButtonPitch - 4, 8);
    AddBeamButton(more, safe, *controls.provider);
    kit::IconButton(more, "MusicButton", "music_note").OnClick(&shell, &GameUIManager::MusicButton);
    shell.advancedPanel = more;

    const auto music = AddDrawer(more, "MusicDrawer").Floating().At(Align::TopLeft, 2 * ButtonPitch + 12, 0);
    MusicControls(music);
    shell.musicPanel = music;
}

void AddTrailerButton(Object& safe, GameUIManager& shell) {
    auto& trailer = safe.Add<TrailerButton>();
    const auto button =
        kit::IconButton(safe, "Uncouple", "link_off", Style::Ghost).OnClick(&trailer, &TrailerButton::OnDetechTrailer);
    trailer.trailerButton = button.At(Align::TopRight, theme::Margin + ButtonPitch, BelowMinimap).CenterPivot();
    shell.trailerConnectButtonRect = button;
}

// Gives the badge of the missions' button.
NotificationItem& AddDrivingHud(Object& canvas, GameUIManager& shell, GameManger::Map map) {
    const auto base = kit::Screen(canvas, "Base");
    shell.basePanel = base.Add<PanelOpen>();
    const auto safe = kit::Safe(base);

    const auto dashboard = kit::Group(safe, "Instruments").Fill();
    BuildDashboard(dashboard);
    shell.carUIElements = shell.vehicleUIElements = {dashboard};
    BuildWallet(safe);
    shell.scoreUI = BuildScorePanel(safe);

    using enum GameUIManager::UIMode;
    const PlayerHud player = AddPlayerHud(safe, shell, map == GameManger::Map::Hangar ? Vehicle : Car);
    InTopRow(kit::IconButton(safe, "Pause", "pause", Style::Ghost), 0).OnClick(&shell, &GameUIManager::PausePanel);
    // Those that not every mode has come last, so that the row has no gaps.
    InTopRow(player.exit, 2);
    InTopRow(player.camera, 3);
    InTopRow(player.reset, 4);
    safe.Add<ToastLane>().toasts = BuildToasts(safe).rect();
    AddDrawers(safe, shell, player.controls);
    AddTrailerButton(safe, shell);

    shell.mapUI = BuildMap(canvas, safe, map);
    shell.mapUI->miniParent->Get<ui::Button>()->onClick.Bind(&shell, &GameUIManager::MapButton);
    const auto missions = kit::IconButton(safe, "Missions", "assignment", Style::Ghost);
    missions.At(Align::TopRight, theme::Margin, BelowMinimap)
        .CenterPivot()
        .OnClick(&shell, &GameUIManager::MissionPanel);
    return CountBadge(missions);
}

void AddPauseDialog(Object& canvas, GameUIManager& shell) {
    const auto dialog = kit::Dialog(canvas, "PausePanel", "PAUSED", 440);
    dialog.panel.object().SetParent(dialog.scrim.Named("Background"), Keep::LocalPose);
    dialog.buttons.Inactive();
    const auto add = [&](std::string name, std::string_view text, Style style, std::string_view icon, auto action) {
        return kit::Button(dialog.body, std::move(name), text, style, icon).OnClick(&shell, action);
    };
    add("Continue", "CONTINUE", Style::Primary, "play_arrow", &GameUIManager::ContinueButton);
    shell.taskRestartButton = add("Restart", "RESTART", Style::Secondary, "replay", &GameUIManager::RestartCurrentTask);
    add("Settings", "SETTINGS", Style::Secondary, "settings", &GameUIManager::SettingButton);
    add("MainMenu", "MAIN_MENU", Style::Secondary, "home", &GameUIManager::MainMenuButton);
    shell.pausePanel = Fading(dialog.screen);
}

}  // namespace

GameUIManager& BuildGameHud(Object& root, GameManger::Map map) {
    auto& shell = root.Add<GameUIManager>();
    const auto canvas = kit::Canvas(root);
    NotificationItem& badge = AddDrivingHud(canvas, shell, map);

    const auto event = kit::Screen(canvas, "Events");
    shell.missionBasePanel = event.Add<PanelOpen>();
    BuildEventPanels(event);
    // The full map covers a running event's rows.
    shell.mapUI->object().SetAsLastSibling();

    AddPauseDialog(canvas, shell);
    shell.settingPanel = BuildSettingsScreen(canvas);
    TaskPanel& missions = BuildMissionScreen(canvas);
    missions.menuButtonNotification = badge;
    // Clear of the score at the top and of what an event's result says.
    const auto holder = kit::RectNode(ui::RectTransform::Of(*missions.notificationPanel->object().Parent()));
    holder.At(Align::Top);
    Object& safe = *canvas.object().Find("Base/Safe");
    auto& lane = *safe.Get<ToastLane>();
    lane.safe = ui::RectTransform::Of(safe);
    lane.missionToast = holder.rect();
    lane.driving = shell.basePanel;
    shell.taskPanel = missions.panelOpen;

    // It lies over the pause button, which is out of use whenever there is something to go back from.
    const auto back = kit::Screen(canvas, "Navigation");
    kit::BackButton(kit::Safe(back)).OnClick(&shell, &GameUIManager::BackButtonClick);
    shell.backButtonObj = Fading(back);
    BuildItemsPopup(canvas, true);
    return shell;
}

}  // namespace content
