// The screen kit's parts with the classic generation's components on them.
#pragma once

#include "content/kit/ScreenKit.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

namespace content {

// The indices of ColorManager's palette.
namespace palette {
enum : int { Accent, Ink, Muted, Night, Surface, Good, Bad, Gold };
std::vector<engine::Color> Colors();
}  // namespace palette

// Makes a screen a fading panel that starts hidden.
PanelOpen& Fading(kit::ScreenNode screen);
// A helper on `entry` that shows `highlight` while it is selected.
SelectedHelper& Selectable(engine::Object& entry, engine::Object& highlight);
// A count on the corner of `button`, which adds to `parent`'s.
NotificationItem& CountBadge(engine::Object& button, engine::Ref<NotificationItem> parent = {});
// A row of the music player's buttons: "PreviousTrack", "PlayPause" and "NextTrack".
kit::RectNode MusicControls(engine::Object& parent);

}  // namespace content
