// The pieces that the newer garage's screens share.
#pragma once

#include "content/kit/ScreenKit.h"
#include "content/screens/garage/EachFrame.h"
#include "engine/core/Text.h"
#include "game/garage/GarageFwd.h"

namespace content::garage_screens {

namespace theme = kit::theme;
using kit::Align;
using kit::Axis;
using kit::Style;

inline constexpr float SideWidth = 312, StripHeight = 168, RailWidth = 120;
inline constexpr engine::Color GemColor = engine::Color::Hex(0x5CD6FF);
inline constexpr std::string_view MoneyIcon = "payments", GemIcon = "diamond";

// A shop round the car: a panel down the right side, and left of it a row above the car and a strip below.
struct ShopLayout {
    kit::RectNode page, top, strip;
    kit::ImageNode side;  // a column
};
// With `topOverSide`, the choices at the top run over the side panel too, so that many stay whole targets on a
// narrow screen.
ShopLayout LayOutShop(kit::RectNode page, bool topOverSide = false);
// The tiles of a strip go into the result.
kit::ScrollParts TileStrip(const ShopLayout& shop);
void SideHeading(engine::Object& side, std::string_view text);

// An amount of money behind its icon. The icon goes while the text is no number.
struct PriceParts {
    kit::RectNode row;
    kit::TextNode text;
};
PriceParts PriceTag(engine::Object& parent, float size, Align align = Align::Left);

// The price and the button "Action", at the foot of a side panel.
struct ActionParts {
    kit::TextNode price;
    kit::ButtonNode button;
    kit::TextNode label;
};
ActionParts ActionFooter(engine::Object& side);
kit::ButtonNode ActionButton(engine::Object& side, std::string_view text = {});

// A tile whose name may take two lines and that has no detail line.
kit::TileParts NameTile(engine::Object& root, engine::Color color, float width = 176);
// A small round mark in a tile's top right corner.
kit::ImageNode CornerMark(engine::Object& tile, std::string name, std::string_view icon, engine::Color color);
// One of a row of choices that share its width.
kit::TabParts Choice(engine::Object& row, std::string name, std::string_view text);
// Makes the root of a template the tile of the car, rim and tyre shops.
kit::TileParts ShopTileOn(engine::Object& root, float width);
AxleModeSelectorUI& AxleSelector(engine::Object& parent);
engine::Color ClassColor(std::string_view carClass);
// A flag with a car's class, in that class's colour.
kit::MarkParts ClassTag(engine::Object& parent);

// A tab of the rail down the left side.
struct RailTabParts {
    kit::ButtonNode button;
    kit::ImageNode face, line, icon;
    kit::TextNode label;
};
RailTabParts RailTab(engine::Object& rail, std::string name, std::string_view text, std::string_view icon);

// The dialog's panel fades and drops in whenever the dialog is shown.
kit::DialogParts AnimateOpening(kit::DialogParts dialog);

}  // namespace content::garage_screens
