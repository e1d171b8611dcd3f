// The names of the widgets, for headers that only refer to them.
#pragma once

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class LayoutElement;
class RectTransform;
class ScrollView;
class Slider;
class Text;
}  // namespace engine::ui

class LocalizationHelper;
class NotificationItem;
class PanelOpen;
class SelectedHelper;
