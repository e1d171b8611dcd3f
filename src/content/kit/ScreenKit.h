// The design system from which every screen is made. Each builder adds a named child to `parent` and returns a Node
// (screen/Node.h) to place; the colours and measures are in screen/Theme.h.
//
//     auto canvas = kit::Canvas(root);
//     auto page = kit::Page(canvas, "Career", "CAREER");
//     page.back.OnClick(&menu, &Menu::Back);
//     menu.coins = kit::Chip(page.status, "Coins", "paid", theme::Gold).text;
//
//     auto levels = kit::ScrollGrid(page.body, "Levels", {208, 176});
//     levels.view.Fill({0, 0, 376, 0});
//     kit::Tile(levels.content, "Level 1", "Harbour run").button.OnClick(&menu, [&menu] { menu.Choose(1); });
//
//     auto card = kit::Panel(page.body, "Details").Dock(Align::Right, 360).AsColumn(theme::Gap, theme::Margin);
//     menu.levelName = kit::Heading(card, "Name");
//     kit::Paragraph(card, "Goal", "Reach the finish in time.").Grow();
//     kit::Button(card, "Play", "PLAY", kit::Style::Primary, "play_arrow").OnClick(&menu, &Menu::Play);
//
// Every `text` is a key of the string tables (one that is missing shows as it is) and follows the language, until code
// writes the label itself. Texts shrink to fit. An `icon` is a name of the Material icon font, such as "settings".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/kit/screen/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "packages/localization/LocalizedString.h"

namespace kit {

using RectNode = Node<engine::ui::RectTransform>;
using TextNode = Node<engine::ui::Text>;
using ImageNode = Node<engine::ui::Image>;
using ButtonNode = Node<engine::ui::Button>;
using SliderNode = Node<engine::ui::Slider>;
using ScreenNode = Node<engine::ui::CanvasGroup>;

// Structure: nothing here is drawn.

Node<engine::ui::Canvas> Canvas(engine::Object& parent, std::string name = "Canvas", int sortingOrder = 0);
// Fills its parent and fades as one.
ScreenNode Screen(engine::Object& parent, std::string name);
// The safe area of a parent that covers the whole screen.
RectNode Safe(engine::Object& parent);
RectNode Group(engine::Object& parent, std::string name);
// Gives the root of a template a rectangle, to place it and to build into it.
RectNode Root(engine::Object& root);
RectNode Row(engine::Object& parent, std::string name, float spacing = theme::Gap, Align align = Align::Left);
RectNode Column(engine::Object& parent, std::string name, float spacing = theme::Gap, Align align = Align::TopLeft);
// Takes up the room left over in a row or a column.
RectNode Spacer(engine::Object& parent);

// Surfaces and pictures. Panels and scrims stop touches; the others let them through.

ImageNode Panel(engine::Object& parent, std::string name);
// A lighter surface, for a list entry or a section of a panel.
ImageNode Card(engine::Object& parent, std::string name);
ImageNode Plate(engine::Object& parent, std::string name, engine::Color color, float cornerRadius = 0);
ImageNode Circle(engine::Object& parent, std::string name, engine::Color color, float diameter);
// An outline that fills its parent. Size it, and set `fill` to Radial, for a gauge.
ImageNode Frame(engine::Object& parent, std::string name, engine::Color color, float width, float cornerRadius);
ImageNode Glow(engine::Object& parent, std::string name, engine::Color color, float diameter);
ImageNode Divider(engine::Object& parent);
// Darkens all of its parent.
ImageNode Scrim(engine::Object& parent, std::string name = "Scrim", float opacity = 0.72f);
// Darkens the Top, Bottom, Left or Right edge of its parent, fading inwards, to keep text legible over the 3D scene.
ImageNode EdgeShade(engine::Object& parent, Align edge, float depth, float opacity = 0.75f);
// Keeps the sprite's shape, and shows nothing without one.
ImageNode Picture(engine::Object& parent, std::string name, engine::SpritePtr sprite = nullptr);
ImageNode Icon(engine::Object& parent, std::string_view icon, float size = 32, engine::Color color = theme::Ink);

// Texts: 240 wide and one line high until placed.

TextNode Title(engine::Object& parent, std::string name, std::string_view text = {});    // 44, black italic
TextNode Heading(engine::Object& parent, std::string name, std::string_view text = {});  // 28, black italic
TextNode Number(engine::Object& parent, std::string name, std::string_view text = {}, float size = 32);
TextNode Label(engine::Object& parent, std::string name, std::string_view text = {});      // 22, bold
TextNode Caption(engine::Object& parent, std::string name, std::string_view text = {});    // 18, muted
TextNode Paragraph(engine::Object& parent, std::string name, std::string_view text = {});  // 20, wraps
// The component that translates a text, added when it has none.
localization::LocalizedString& Localized(TextNode text);

// Controls.

// One Primary on a screen. Ghost is for what lies over the 3D scene.
enum class Style { Secondary, Primary, Positive, Danger, Ghost };

// 240 by 72. Its face is the Image on the same object.
ButtonNode Button(engine::Object& parent, std::string name, std::string_view text, Style style = Style::Secondary,
                  std::string_view icon = {});
// 72 square; its icon follows its size.
ButtonNode IconButton(engine::Object& parent, std::string name, std::string_view icon, Style style = Style::Secondary);
// Named "Back", in the top left corner of a safe area.
ButtonNode BackButton(engine::Object& safeArea);
// Round, see-through and silent, for driving; a PressTrigger added to it tells when it is held.
ButtonNode HudButton(engine::Object& parent, std::string name, std::string_view icon, float diameter = 96);
// Makes any image, with all that is built into it, a button.
ButtonNode Clickable(ImageNode face);
// The parts of a button made here.
TextNode LabelOf(engine::Object& button);
ImageNode IconOf(engine::Object& button);

// 320 by 72, from 0 to 1.
SliderNode Slider(engine::Object& parent, std::string name);
// Display only: 240 by 12, from 0 to 1. Without a track it can lie over another bar.
SliderNode Bar(engine::Object& parent, std::string name, engine::Color color = theme::Accent, bool withTrack = true);
ImageNode FillOf(SliderNode bar);
// The same look for code that writes `fillAmount`.
struct MeterParts {
    ImageNode track, fill;
};
MeterParts Meter(engine::Object& parent, std::string name, engine::Color color = theme::Accent);
Node<engine::ui::Dropdown> Dropdown(engine::Object& parent, std::string name, std::vector<std::string> options = {});

// The view fills its parent until placed; entries go into `content`, which grows with them.
struct ScrollParts {
    Node<engine::ui::ScrollView> view;
    RectNode viewport, content;
};
// Entries are stretched across the direction of scrolling.
ScrollParts ScrollList(engine::Object& parent, std::string name, Axis axis = Axis::Y, float spacing = theme::Gap);
ScrollParts ScrollGrid(engine::Object& parent, std::string name, engine::Vec2 cell, int columns = 0);

// Compounds. Place the first member. Every `selected` and `locked` starts inactive.

// A whole screen: Back and the title at the top left, a right-aligned row for chips at the top right, a body below.
enum class Backdrop { Clear, Dim };  // Clear leaves the 3D scene to be seen and touched
struct PageParts {
    ScreenNode screen;
    RectNode safe;
    ButtonNode back;
    TextNode title;
    RectNode status, body;
};
PageParts Page(engine::Object& parent, std::string name, std::string_view title, Backdrop backdrop = Backdrop::Dim);

// A centred panel over a scrim. It is a column that grows with what is put into `body`; `buttons` is a centred row.
struct DialogParts {
    ScreenNode screen;
    ImageNode scrim, panel;
    TextNode title;
    RectNode body, buttons;
};
DialogParts Dialog(engine::Object& parent, std::string name, std::string_view title, float width = 640);

// 200 by 72: a tab, or one option of several.
struct TabParts {
    ButtonNode button;
    ImageNode selected;
    TextNode label;
};
TabParts Tab(engine::Object& parent, std::string name, std::string_view text, std::string_view icon = {});

// 208 by 176: a picture over a title and a detail line. Give `glow` and `stripe` the rarity's colour.
struct TileParts {
    ButtonNode button;
    ImageNode glow, stripe, picture;
    TextNode title, detail;
    ImageNode selected, locked;
};
TileParts Tile(engine::Object& parent, std::string name, std::string_view title = {},
               engine::Color rarity = theme::Basic);
// Makes the root of a template the tile itself.
TileParts TileOn(engine::Object& root, std::string_view title = {}, engine::Color rarity = theme::Basic);

// An amount behind its icon, on a dark pill 48 high that grows with it.
struct ChipParts {
    ImageNode pill, icon;
    TextNode text;
};
ChipParts Chip(engine::Object& parent, std::string name, std::string_view icon, engine::Color color,
               std::string_view text = "0");

struct MarkParts {
    ImageNode face;
    TextNode text;
};
// A small slanted flag that grows with its text: "NEW", a class, a rarity.
MarkParts Tag(engine::Object& parent, std::string name, std::string_view text, engine::Color color = theme::Accent);
// A red count on the top right corner of its parent.
MarkParts Badge(engine::Object& parent, std::string name = "Badge", std::string_view text = {});

// 320 by 44: a name and a value over a bar.
struct StatParts {
    RectNode box;
    TextNode label, value;
    SliderNode bar;
};
StatParts Stat(engine::Object& parent, std::string name, std::string_view text);

// 360 by 72: a value between the buttons "Previous" and "Next".
struct StepperParts {
    ImageNode face;
    ButtonNode previous, next;
    TextNode value;
};
StepperParts Stepper(engine::Object& parent, std::string name);

// A line of a form, 88 high: its name on the left and a right-aligned row for its controls.
struct FieldParts {
    ImageNode card;
    TextNode label;
    RectNode controls;
};
FieldParts Field(engine::Object& parent, std::string name, std::string_view text);

// A row of dim stars, each with an inactive gold one over it.
struct StarParts {
    RectNode row;
    std::vector<ImageNode> lit;
};
StarParts Stars(engine::Object& parent, std::string name, int count = 3, float size = 32);

}  // namespace kit
