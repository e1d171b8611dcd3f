/*
 * Puts together the panels, tiles, tabs and price rows of the garage's screens from the plainer
 * nodes of the kit. The builders create objects under a given parent or root and hand back the
 * nodes, which callers then wire into the game's components; ShopTileOn and AxleSelector add such
 * a component themselves. Price rows and class tags are refreshed each frame from their own text,
 * so code that writes the text need not touch the icon or the colour.
 */
#include "content/screens/garage/GarageWidgets.h"

#include <cctype>

#include "engine/ui/CanvasGroup.h"
#include "game/garage/effects/UIPopupAnimator.h"
#include "game/garage/shops/AxleModeSelectorUI.h"
#include "game/garage/shops/ShopEntry.h"

using namespace engine;

namespace content::garage_screens {
namespace {

// Its animator must be added before it, so that the animator is ready when this is first switched on.
class OpenWhenShown : public Component {
public:
    // OnEnable uses this unchecked, so it must be set before the panel is switched on.
    Ref<UIPopupAnimator> animator;

    void OnEnable() override { animator->Show(); }
};

}  // namespace

ShopLayout LayOutShop(kit::RectNode page, bool topOverSide) {
    const kit::Padding besideSide{0, 0, SideWidth + theme::Gap, 0};
    // With the top row over the side panel, the row's right margin shrinks to 4 and the panel
    // starts theme::Target + 8 down, 8 clear of the row. Otherwise the row stops SideWidth +
    // theme::Gap + 4 short of the right edge and the panel takes the full height.
    const float topRight = topOverSide ? 4 : besideSide.right + 4, sideTop = topOverSide ? theme::Target + 8 : 0;
    return {page, kit::Row(page, "Top", 8).Dock(Align::Top, theme::Target, {4, 0, topRight, 0}),
            kit::Group(page, "Strip").Dock(Align::Bottom, StripHeight, besideSide),
            kit::Panel(page, "Side")
                .Tint(theme::Glass.WithAlpha(0.96f))
                .Dock(Align::Right, SideWidth, {0, sideTop, 0, 0})
                .AsColumn(topOverSide ? 4 : 8, topOverSide ? 12 : theme::Gap)};
}

kit::ScrollParts TileStrip(const ShopLayout& shop) {
    return kit::ScrollList(shop.strip, "Tiles", Axis::X, 8);
}

void SideHeading(Object& side, std::string_view text) {
    kit::Heading(side, "Heading", text).FontSize(24).Height(32);
}

PriceParts PriceTag(Object& parent, float size, Align align) {
    const auto row = kit::Row(parent, "Price", 6, align).Height(size * 1.25f);
    const auto icon = kit::Icon(row, MoneyIcon, size * 1.1f, theme::Money);
    const auto text = kit::Number(row, "Amount", {}, size).FitWidth();
    OnEachFrame(row, [icon, text] {
        // The first character decides: "1200" shows the icon, while "Owned", "-5" and an empty
        // text, which starts with its terminator, hide it. The cast is needed because isdigit is
        // undefined for negative values, and bytes outside ASCII are negative where char is
        // signed.
        const bool isAmount = std::isdigit(static_cast<unsigned char>(text->GetText().c_str()[0])) != 0;
        icon.object().SetActive(isAmount);
        text->color = isAmount ? theme::Ink : theme::Muted;
    });
    return {row, text};
}

kit::ButtonNode ActionButton(Object& side, std::string_view text) {
    return kit::Button(side, "Action", text, Style::Primary);
}

ActionParts ActionFooter(Object& side) {
    // The spacer takes the column's free height and so pushes the price and button to the foot.
    // Call this after adding the panel's other rows, or they land below the button.
    kit::Spacer(side);
    const PriceParts price = PriceTag(side, 28, Align::Center);
    const auto button = ActionButton(side);
    return {price.text, button, kit::LabelOf(button)};
}

kit::TileParts NameTile(Object& root, Color color, float width) {
    const kit::TileParts tile = kit::TileOn(root, {}, color);
    tile.button.Size(width, StripHeight);
    tile.detail.Inactive();
    // The band of 52 and the wrapping go together: they leave room for two lines at size 18.
    tile.title.FontSize(18).Centered().Dock(Align::Bottom, 52, {8, 0, 8, 5})->style.wrap = true;
    return tile;
}

kit::ImageNode CornerMark(Object& tile, std::string name, std::string_view icon, Color color) {
    const auto mark = kit::Circle(tile, std::move(name), color, 32).At(Align::TopRight, 8, 8);
    kit::Icon(mark, icon, 22);
    // Starts switched off, so a new tile carries no mark until something turns it on.
    return mark.Inactive();
}

kit::TabParts Choice(Object& row, std::string name, std::string_view text) {
    const kit::TabParts choice = kit::Tab(row, std::move(name), text);
    // Starting from no width and growing, the choices split the row evenly, however long their
    // texts are.
    choice.button.Width(0).Grow();
    choice.label.FontSize(18).Fill({12, 8});
    return choice;
}

kit::TileParts ShopTileOn(Object& root, float width) {
    const kit::TileParts tile = kit::TileOn(root);
    tile.button.Width(width);
    const PriceParts price = PriceTag(root, 18);
    price.row.Dock(Align::Bottom, 24, {12, 0, 12, 7});

    auto& view = root.Add<CarShopItemUI>();
    view.button = tile.button;
    view.icon = tile.picture;
    view.selectGround = tile.selected;
    view.title = tile.title.FontSize(18);
    view.sub = tile.detail.FontSize(theme::SmallestText).Aligned(Align::Right);
    view.priceText = price.text;
    return tile;
}

Color ClassColor(std::string_view carClass) {
    const std::pair<std::string_view, Color> colors[] = {
        {"C", theme::Common}, {"B", theme::Rare}, {"A", theme::Epic}, {"S", theme::Bad}, {"GT", theme::Legendary}};
    // The match is exact and case-sensitive: "GT" gives theme::Legendary, while "gt" or an empty
    // class falls through to theme::Basic.
    for (const auto& [name, color] : colors) {
        if (name == carClass) return color;
    }
    return theme::Basic;
}

kit::MarkParts ClassTag(Object& parent) {
    const kit::MarkParts tag = kit::Tag(parent, "Class", {}, theme::Basic);
    tag.text.Tint(theme::Night);
    OnEachFrame(tag.face, [tag] { tag.face->color = ClassColor(tag.text->GetText()); });
    return tag;
}

AxleModeSelectorUI& AxleSelector(Object& parent) {
    // The three choices share 376 less two gaps of 8, which makes 120 each.
    const auto row = kit::Row(parent, "Axles", 8).Size(376, theme::Target);
    auto& selector = row.Add<AxleModeSelectorUI>();
    selector.allButton = Choice(row, "AllAxles", "GARAGE_ALL").button;
    selector.frontButton = Choice(row, "Front", "GARAGE_FRONT").button;
    selector.rearButton = Choice(row, "Rear", "GARAGE_REAR").button;
    selector.selectedColor = theme::Accent;
    selector.normalColor = Lerp(theme::Glass, theme::Surface, 0.4f);
    selector.selectedTextColor = selector.normalTextColor = theme::Ink;
    return selector;
}

RailTabParts RailTab(Object& rail, std::string name, std::string_view text, std::string_view icon) {
    const auto face = kit::Plate(rail, std::move(name), theme::Glass, theme::SmallRadius).Height(92);
    face->outlineWidth = 1;
    face->outlineColor = theme::Hairline;
    // The line starts in the colour of the face, so it does not stand out until a caller recolours
    // it, as AddCategory does for a selected tab.
    return {kit::Clickable(face), face, kit::Plate(face, "Line", theme::Glass, 2).Dock(Align::Left, 4, {0, 16}),
            kit::Icon(face, icon, 38).At(Align::Top, 0, 14),
            kit::Label(face, "Label", text)
                .FontSize(theme::SmallestText)
                .Centered()
                .Dock(Align::Bottom, 24, {6, 0, 4, 10})};
}

kit::DialogParts AnimateOpening(kit::DialogParts dialog) {
    auto& animator = dialog.panel.Add<UIPopupAnimator>();
    animator.canvasGroup = dialog.panel.Add<ui::CanvasGroup>();
    dialog.panel.Add<OpenWhenShown>().animator = animator;
    return dialog;
}

}  // namespace content::garage_screens
