/*
 * Puts the classic components on plain kit parts, so that the other screens need not repeat the
 * wiring. Each function adds its component to the object given or to one it creates, and returns
 * the component or the row for the caller to wire further.
 */
#include "content/screens/classic/Widgets.h"

#include "game/classic/core/audio/MusicPlayer.h"
#include "game/classic/core/notifications/NotificationItem.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/classic/core/widgets/SelectedHelper.h"

using namespace engine;
namespace theme = kit::theme;

namespace content {

std::vector<Color> palette::Colors() {
    // Must keep the order of the enum in the header, which indexes this list: palette::Good is 5
    // and has to find theme::Good in the sixth place.
    return {theme::Accent,  theme::Ink,  theme::Muted, theme::Night,
            theme::Surface, theme::Good, theme::Bad,   theme::Gold};
}

PanelOpen& Fading(kit::ScreenNode screen) {
    return screen.Closed().Add<PanelOpen>();
}

SelectedHelper& Selectable(Object& entry, Object& highlight) {
    auto& helper = entry.Add<SelectedHelper>();
    helper.selectOpen = {highlight};
    return helper;
}

NotificationItem& CountBadge(Object& button, Ref<NotificationItem> parent) {
    const kit::MarkParts mark = kit::Badge(button);
    auto& badge = mark.face.Add<NotificationItem>();
    badge.notificationText = mark.text;
    badge.notificationPoint = mark.face.Add<ui::CanvasGroup>();
    // Starts out invisible but active, so the badge component on the same object is not switched
    // off with it.
    badge.notificationPoint->alpha = 0;
    badge.parentNotificationItem = std::move(parent);
    return badge;
}

kit::RectNode MusicControls(Object& parent) {
    const auto row = kit::Row(parent, "Music", 8, ui::Align::Center).Height(theme::Target).FitWidth();
    auto& music = row.Add<MusicPlayerUI>();
    kit::IconButton(row, "PreviousTrack", "skip_previous").OnClick(&music, &MusicPlayerUI::Previous);
    // Keeps the icon inside the button, not the button, since that is the image to change between
    // the two sprites below.
    music.pausePlay =
        kit::IconOf(kit::IconButton(row, "PlayPause", "pause").OnClick(&music, &MusicPlayerUI::PausePlay));
    kit::IconButton(row, "NextTrack", "skip_next").OnClick(&music, &MusicPlayerUI::Next);
    music.pause = ui::IconSprite("pause");
    music.play = ui::IconSprite("play_arrow");
    return row;
}

}  // namespace content
