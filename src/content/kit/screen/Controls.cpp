/*
 * Builds the controls a player touches or reads: buttons, sliders, bars, dropdowns and scroll
 * areas. Each starts from a plate, adds the engine component to it and then points that component
 * at the graphics it drives. Buttons share Clickable for this, and Slider and Bar share AddFill.
 * Child names are part of the contract, since LabelOf and IconOf look up "Label" and "Icon" by
 * name.
 */
#include "content/kit/ScreenKit.h"

using namespace engine;

namespace kit {
namespace {

constexpr Vec2 ButtonSize{240.0f, theme::Target};
constexpr Vec2 BarSize{240.0f, 12.0f};
constexpr float FormControlWidth = 320.0f;
constexpr float IconSize = 32.0f;

Color FaceColor(Style style) {
    switch (style) {
        case Style::Primary: return Color::Hex(0xFF8324);
        case Style::Positive: return theme::Good;
        case Style::Danger: return theme::Bad;
        case Style::Ghost: return theme::Night.WithAlpha(0.5f);
        // Leaves the switch for the return below, so Secondary and any value without a case get
        // the surface colour. With no default label, a compiler can warn when a new style is not
        // handled.
        case Style::Secondary: break;
    }
    return theme::Surface;
}

ImageNode Face(Object& parent, std::string name, Style style) {
    const bool quiet = style == Style::Secondary || style == Style::Ghost;
    const ImageNode face = Plate(parent, std::move(name), FaceColor(style), theme::SmallRadius);
    // The primary shade keeps red almost full and cuts green and blue, so the orange deepens
    // instead of greying.
    face->shade = style == Style::Primary ? Color{0.98f, 0.62f, 0.3f} : Color::White.Shaded(0.74f);
    face->outlineWidth = quiet ? 1.0f : 1.5f;
    face->outlineColor = Color::White.WithAlpha(quiet ? 0.16f : 0.28f);
    return face;
}

void AddCenteredIcon(Object& face, std::string_view icon) {
    // Anchored by fractions, the icon spans 52 percent of the face and follows its size: a face of
    // 100 gives an icon of 52.
    Icon(face, icon).Region({0.24f, 0.24f}, {0.76f, 0.76f});
}

void AddFill(SliderNode slider, ImageNode track, Color color) {
    // Anchored to the track's left edge with no width of its own. The slider stretches it through
    // fillRect.
    const ImageNode fill = Plate(track, "Fill", color, Infinity).Region({0, 0}, {0, 1});
    fill->shade = Color::White.Shaded(0.85f);
    slider->fillRect = fill;
}

// The dropdown calls this for a row of its list. The option's text is display text, so it is set
// directly and not used as a key. Rows that are not chosen are transparent but still take taps,
// because Clickable makes the face a raycast target.
ui::Button& AddOption(Object& list, const std::string& text, bool chosen) {
    const Color color = chosen ? theme::Accent : Color::Clear;
    const ButtonNode option = Clickable(Plate(list, text, color, theme::SmallRadius).Height(theme::Target));
    Label(option, "Label").Fill({theme::Gap, 0})->SetText(text);
    return *option;
}

void StyleOptionList(Object& list) {
    // Floating keeps the backdrop from counting as a row. It has to be added before the options,
    // or it would cover them.
    const ImageNode backdrop = Panel(list, "Backdrop").Floating().Fill();
    backdrop->color = Lerp(theme::Glass, theme::Surface, 0.5f).WithAlpha(1.0f);
    Root(list).AsColumn(0, 8);
}

ScrollParts Scroller(Object& parent, std::string name, Axis axis) {
    const ImageNode area = Plate(parent, std::move(name), Color::Clear).Fill();
    // The area is invisible but must catch touches, so that a drag starting between two items
    // still scrolls.
    area->raycastTarget = true;
    const RectNode viewport = Group(area, "Viewport").Fill();
    viewport.Add<ui::Mask>();
    // Starts with no extent along the scroll axis, docked at the left or top. Fit then lets it
    // grow with its children, while the mask cuts off what leaves the viewport.
    const RectNode content = Group(viewport, "Content").Dock(axis == Axis::X ? Align::Left : Align::Top, 0);
    placement::Fit(*content, axis);

    auto& view = area.Add<ui::ScrollView>();
    view.viewport = viewport;
    view.content = content;
    view.horizontal = axis == Axis::X;
    view.vertical = axis == Axis::Y;
    return {view, viewport, content};
}

}  // namespace

ButtonNode Button(Object& parent, std::string name, std::string_view text, Style style, std::string_view icon) {
    const ImageNode face = Face(parent, std::move(name), style).Size(ButtonSize.x, ButtonSize.y);
    face->slant = theme::Slant;
    // At a label's height the slant cuts less than this off either end, so narrow buttons keep room for words.
    Padding room{12, 8};
    if (!icon.empty()) {
        Icon(face, icon, IconSize).At(Align::Left, theme::Margin);
        // The label's room begins 4 units after the icon, so the text is centred in what remains
        // and not on the whole button.
        room.left = theme::Margin + IconSize + 4;
    }
    Heading(face, "Label", text).FontSize(style == Style::Primary ? 26 : 22).Centered().Fill(room);
    return Clickable(face);
}

ButtonNode IconButton(Object& parent, std::string name, std::string_view icon, Style style) {
    const ImageNode face = Face(parent, std::move(name), style).Size(theme::Target).Rounded(theme::Radius);
    AddCenteredIcon(face, icon);
    return Clickable(face);
}

ButtonNode BackButton(Object& safeArea) {
    // The central pivot makes the press effect shrink the button towards its middle and not
    // towards the corner it is anchored to.
    return IconButton(safeArea, "Back", "arrow_back").At(Align::TopLeft, theme::Margin, theme::Gap).CenterPivot();
}

ButtonNode HudButton(Object& parent, std::string name, std::string_view icon, float diameter) {
    const ImageNode face = Circle(parent, std::move(name), theme::Night.WithAlpha(0.42f), diameter);
    face->outlineWidth = 2.0f;
    face->outlineColor = Color::White.WithAlpha(0.45f);
    AddCenteredIcon(face, icon);
    // Clickable sets its own pressedScale, so the changes below have to come after it.
    const ButtonNode button = Clickable(face);
    button->silent = true;
    // The tint multiplies the face's colours, so an alpha of 2 lifts the face from 0.42 to 0.84
    // and the ring from 0.45 to 0.9.
    button->pressedTint = Lerp(theme::Accent, Color::White, 0.15f).WithAlpha(2.0f);  // the ring turns solid
    button->pressedScale = 0.92f;
    return button;
}

// Turns any image into a button: it receives touches, and the button tints that same image. Call
// it once per face, since it adds a Button each time.
ButtonNode Clickable(ImageNode face) {
    face->raycastTarget = true;
    auto& button = face.Add<ui::Button>();
    button.targetGraphic = face;
    button.pressedScale = 0.96f;
    return button;
}

// Needs a child named "Label" that carries a Text. Buttons made by IconButton or HudButton have
// none.
TextNode LabelOf(Object& button) {
    return *button.Find("Label")->Get<ui::Text>();
}

// Needs a child named "Icon", which Button creates only when it is given an icon name.
ImageNode IconOf(Object& button) {
    return *button.Find("Icon")->Get<ui::Image>();
}

SliderNode Slider(Object& parent, std::string name) {
    constexpr float Knob = 36.0f;
    const ImageNode area = Plate(parent, std::move(name), Color::Clear).Size(FormControlWidth, theme::Target);
    area->raycastTarget = true;
    const SliderNode slider = area.Add<ui::Slider>();
    // White leaves the handle's colour unchanged while it is dragged.
    slider->pressedTint = Color::White;

    // The region has no height, so the inset of -5 makes the track 10 thick. Half a knob is left
    // free at each end: of a width of 320 the knob's centre travels 284, and the knob never leaves
    // the area.
    const ImageNode track = Plate(area, "Track", theme::Track, Infinity).Region({0, 0.5f}, {1, 0.5f}, {Knob / 2, -5});
    AddFill(slider, track, theme::Accent);
    const ImageNode handle = Circle(track, "Handle", theme::Ink, Knob).At(Align::Left);
    // Puts the middle of the knob on the slider's value instead of its left edge.
    handle.rect().SetPivot({0.5f, 0.5f});
    Circle(handle, "Dot", theme::Accent, 14);
    slider->handleRect = handle;
    slider->targetGraphic = handle;
    return slider;
}

SliderNode Bar(Object& parent, std::string name, Color color, bool withTrack) {
    // Without a visible track the plate is still made, only transparent, because the fill needs it
    // as parent.
    const ImageNode track = Plate(parent, std::move(name), withTrack ? theme::Track : Color::Clear, Infinity);
    const SliderNode bar = track.Size(BarSize.x, BarSize.y).Add<ui::Slider>();
    bar->interactable = false;
    // The bar is a slider switched off for input. White keeps it from looking disabled.
    bar->disabledTint = Color::White;
    AddFill(bar, track, color);
    return bar;
}

// Works for what Slider and Bar return, since AddFill sets fillRect for both. Meter hands out its
// fill directly.
ImageNode FillOf(SliderNode bar) {
    return *bar->fillRect->Get<ui::Image>();
}

MeterParts Meter(Object& parent, std::string name, Color color) {
    const ImageNode track = Plate(parent, std::move(name), theme::Track, Infinity).Size(BarSize.x, BarSize.y);
    const ImageNode fill = Plate(track, "Fill", color, Infinity).Fill();
    // The fill's rect keeps the full width and the image shows only part of it, so a meter needs
    // no slider.
    fill->fill = ui::Fill::Horizontal;
    return {track, fill};
}

Node<ui::Dropdown> Dropdown(Object& parent, std::string name, std::vector<std::string> options) {
    const ImageNode face = Face(parent, std::move(name), Style::Secondary).Size(FormControlWidth, theme::Target);
    face->raycastTarget = true;
    Icon(face, "expand_more", IconSize, theme::Accent).At(Align::Right, theme::Gap);

    auto& dropdown = face.Add<ui::Dropdown>();
    dropdown.targetGraphic = face;
    // The right inset keeps long captions clear of the arrow.
    dropdown.caption = Label(face, "Label").Fill({theme::Margin, 0, theme::Margin + IconSize, 0});
    dropdown.styleList = StyleOptionList;
    dropdown.addRow = AddOption;
    // Called last, so the caption and both list callbacks are in place when the options arrive.
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

ScrollParts ScrollList(Object& parent, std::string name, Axis axis, float spacing) {
    const ScrollParts parts = Scroller(parent, std::move(name), axis);
    // Lines up from the top left, so a list shorter than its viewport begins at the start and not
    // in the middle.
    placement::Line(*parts.content, axis, spacing, {}, Align::TopLeft);
    parts.content.Stretched();
    return parts;
}

ScrollParts ScrollGrid(Object& parent, std::string name, Vec2 cell, int columns) {
    // The number of columns is fixed, so further cells add rows and only vertical scrolling is
    // needed: 10 cells in 4 columns make 3 rows.
    const ScrollParts parts = Scroller(parent, std::move(name), Axis::Y);
    parts.content.AsGrid(cell, columns);
    return parts;
}

}  // namespace kit
