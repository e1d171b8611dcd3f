/*
 * Assembles the basic pieces and controls into larger parts such as pages, dialogs, tiles and form
 * rows. The public builders return a struct of the nodes a caller needs later to fill in, recolour
 * or switch on. Children are drawn and laid out in the order they are created, so the order of
 * calls decides what covers what and what comes first in a row or column. Overlays that depend on
 * state, such as selection, lock and lit stars, are built inactive and wait for the caller to show
 * them.
 */
#include "content/kit/ScreenKit.h"

using namespace engine;

namespace kit {
namespace {

ImageNode AccentSlash(Object& parent, Vec2 size) {
    const ImageNode slash = Plate(parent, "Slash", theme::Accent, 1).Size(size.x, size.y);
    slash->slant = theme::Slant;
    return slash;
}

// Leaves the footer clear, since that is where the price or the condition stands.
ImageNode LockCover(Object& tile, float footer) {
    const ImageNode cover = Plate(tile, "Locked", theme::Night.WithAlpha(0.7f), theme::SmallRadius);
    Icon(cover, "lock", 44);
    // Insets run left, top, right, bottom. With a footer of 64 on a tile of 208 by 176, the cover
    // is 200 wide and 104 high.
    return cover.Fill({4, 4, 4, footer + 4}).Inactive();
}

// Dark text on the light colours, where white would not read.
Color InkOn(Color face) {
    constexpr float LightFace = 0.62f;
    // Weighs the channels by how bright the eye finds them and ignores alpha. Yellow scores 0.89
    // and gets dark text; pure green scores 0.59, just under the limit, and keeps the light ink.
    return 0.3f * face.r + 0.59f * face.g + 0.11f * face.b > LightFace ? theme::Night : theme::Ink;
}

}  // namespace

PageParts Page(Object& parent, std::string name, std::string_view title, Backdrop backdrop) {
    // Leaves room for the back button with a margin on either side. The slash starts here and the
    // title one margin further right.
    constexpr float TitleLeft = theme::Margin + theme::Target + theme::Margin;
    const ScreenNode screen = Screen(parent, std::move(name));
    // Created first so that it lies behind the rest of the page. Other backdrops get no scrim, and
    // what is behind the page shows through.
    if (backdrop == Backdrop::Dim) Scrim(screen).Tint(theme::Dusk)->shade = {0.4f, 0.4f, 0.45f, 1.1f};
    // Hangs on the screen and not on the safe area, so the shade reaches the physical edge while
    // the header stays inside the safe bounds.
    EdgeShade(screen, Align::Top, 1.5f * theme::HeaderHeight);

    const RectNode safe = Safe(screen);
    const RectNode body = Group(safe, "Body").Fill({theme::Margin, theme::HeaderHeight, theme::Margin, theme::Margin});
    const ButtonNode back = BackButton(safe);
    AccentSlash(safe, {14, 36}).At(Align::TopLeft, TitleLeft, 34);
    const TextNode heading = Title(safe, "Title", title).FontSize(40).Size(480, theme::Target);
    heading.At(Align::TopLeft, TitleLeft + theme::Margin, theme::Gap);
    // Anchored at the right and as wide as its content, so added items push the row's left end
    // outwards and the right end stays put.
    const RectNode status =
        Row(safe, "Status", 8, Align::Right).At(Align::TopRight, theme::Margin, theme::Gap).FitWidth();
    return {screen, safe, back, heading, status, body};
}

DialogParts Dialog(Object& parent, std::string name, std::string_view title, float width) {
    const ScreenNode screen = Screen(parent, std::move(name));
    const ImageNode scrim = Scrim(screen);
    // The panel is a column that takes its height from its content: title, body and buttons, in
    // the order they are added below.
    const ImageNode panel = Panel(screen, "Panel").Width(width).AsColumn(theme::Margin, 32).FitHeight();
    // Full alpha keeps the scrim and the screen behind from showing through the dialog.
    panel->color = Lerp(theme::Glass, theme::Surface, 0.3f).WithAlpha(1.0f);
    // Floating keeps the crest out of the column. It is 6 high and raised by 3, so it straddles
    // the panel's top edge.
    Plate(panel, "Crest", theme::Accent, Infinity).Floating().Size(120, 6).At(Align::Top, 0, -3);

    const TextNode heading = Title(panel, "Title", title).FontSize(36).Centered();
    const RectNode body = Column(panel, "Body").FitHeight();
    return {screen, scrim, panel, heading, body, Row(panel, "Buttons", theme::Gap, Align::Center)};
}

TabParts Tab(Object& parent, std::string name, std::string_view text, std::string_view icon) {
    const ButtonNode button = Button(parent, std::move(name), text, Style::Secondary, icon).Width(200);
    button->targetGraphic->color = Lerp(theme::Glass, theme::Surface, 0.4f);
    auto& room = button.object().GetOrAdd<ui::LayoutElement>();
    room.roomForTexts = true;
    // A crowded row may narrow its tabs, but not below the smallest size that is still easy to
    // hit.
    room.SetMinWidth(theme::LeastTarget);

    const ImageNode selected = Plate(button, "Selected", theme::Accent, theme::SmallRadius).Fill();
    selected->slant = theme::Slant;
    selected->shade = Color::White.Shaded(0.86f);
    // The plate was added after the icon and label and would cover them. As first child it lies
    // behind them, yet still over the button's face.
    selected.object().SetSiblingIndex(0);
    return {button, selected.Inactive(), LabelOf(button).FontSize(20)};
}

TileParts Tile(Object& parent, std::string name, std::string_view title, Color rarity) {
    return TileOn(parent.AddChild(std::move(name)), title, rarity);
}

// Dresses an object the caller already has. It adds components and children without looking for
// earlier ones, so call it once per root.
TileParts TileOn(Object& root, std::string_view title, Color rarity) {
    constexpr float Footer = 64.0f;
    constexpr float Inset = 12.0f;
    const ImageNode face = Root(root).Size(208, 176).Add<ui::Image>();
    face.Tint(Lerp(theme::Glass, theme::Surface, 0.55f)).Rounded(theme::SmallRadius);
    face->shade = Color::White.Shaded(0.6f);
    face->outlineWidth = 1.0f;
    face->outlineColor = theme::Hairline;

    // Mirrored, so that it is brightest along the stripe and fades upwards.
    const RectNode rising = Group(face, "Rising").Fill({1, 1, 1, Footer});
    rising->transform().SetLocalScale({1, -1, 1});
    // The strength sits on the group and not in the glow's colour, so a caller can retint the
    // returned glow without losing it.
    rising.Add<ui::CanvasGroup>().alpha = 0.55f;
    const ImageNode glow = Plate(rising, "Glow", rarity).Fill();
    glow->shade = Color::White.WithAlpha(0.0f);

    // Braced initialisers run from left to right, so this order is also the drawing order, with
    // the lock cover on top; reordering the struct's fields changes it. Measured from the bottom,
    // the detail takes 7 to 31, the title 31 to 55 and the stripe 61 to 64, which is the top of
    // the footer.
    return {Clickable(face),
            glow,
            Plate(face, "Stripe", rarity).Dock(Align::Bottom, 3, {1, 0, 1, Footer - 3}),
            Picture(face, "Picture").Fill({8, 8, 8, Footer + 4}),
            Label(face, "Title", title).FontSize(20).Dock(Align::Bottom, 24, {Inset, 0, Inset, 31}),
            Caption(face, "Detail").Dock(Align::Bottom, 24, {Inset, 0, Inset, 7}),
            Frame(face, "Selected", theme::Accent, 4, theme::SmallRadius).Inactive(),
            LockCover(face, Footer)};
}

ChipParts Chip(Object& parent, std::string name, std::string_view icon, Color color, std::string_view text) {
    const ImageNode pill = Plate(parent, std::move(name), theme::Glass, Infinity).Height(48);
    pill.AsRow(8, {10, 0, 20, 0}).FitWidth();
    pill->outlineWidth = 1.0f;
    pill->outlineColor = theme::Hairline;
    // The text is shown as it stands, not as a key, and the pill widens with it.
    return {pill, Icon(pill, icon, 30, color), Number(pill, "Amount", text, 22).FitWidth()};
}

MarkParts Tag(Object& parent, std::string name, std::string_view text, Color color) {
    const ImageNode face = Plate(parent, std::move(name), color, 4).Height(28).AsRow(0, {14, 0}).FitWidth();
    face->slant = theme::Slant;
    // The ink is chosen once from the colour given here. Anyone who recolours the face later has
    // to choose the text colour again.
    return {face, Heading(face, "Label", text).FontSize(theme::SmallestText).Height(24).Tint(InkOn(color)).FitWidth()};
}

MarkParts Badge(Object& parent, std::string name, std::string_view text) {
    // Negative offsets push the badge 6 units out over the parent's corner, and Floating keeps it
    // out of the parent's layout.
    const ImageNode face = Circle(parent, std::move(name), theme::Bad, 28).Floating().At(Align::TopRight, -6, -6);
    const TextNode count = Label(face, "Count").FontSize(theme::SmallestText).Centered().Fill();
    count->SetText(text);
    // With a central pivot the badge scales about its middle and not about its anchored corner.
    return {face.CenterPivot(), count};
}

StatParts Stat(Object& parent, std::string name, std::string_view text) {
    const RectNode box = Group(parent, std::move(name)).Size(320, 44);
    // The caption's right inset equals the value's width of 104, so the two never overlap. The bar
    // takes 2 to 12 from the bottom and the caption starts at 16, which leaves a gap of 4.
    return {box, Caption(box, "Label", text).Dock(Align::Top, 28, {0, 0, 104, 0}),
            Number(box, "Value", {}, 20).Aligned(Align::Right).Size(104, 28).At(Align::TopRight),
            Bar(box, "Bar").Dock(Align::Bottom, 10, {0, 0, 0, 2})};
}

StepperParts Stepper(Object& parent, std::string name) {
    const ImageNode face = Plate(parent, std::move(name), theme::Night.WithAlpha(0.55f), theme::Radius);
    face.Size(360, theme::Target);
    return {face, IconButton(face, "Previous", "chevron_left").At(Align::Left),
            IconButton(face, "Next", "chevron_right").At(Align::Right),
            Label(face, "Value").Centered().Fill({theme::Target + 8, 0})};
}

FieldParts Field(Object& parent, std::string name, std::string_view text) {
    constexpr float LabelShare = 0.28f;
    // The 16 extra units of height are the 8 above and below the controls, which leaves them
    // exactly one target high. Of the 800 width the label gets 224 and the controls 576, before
    // insets.
    const ImageNode card = Card(parent, std::move(name)).Size(800, theme::Target + 16);
    return {card, Label(card, "Label", text).Region({0, 0}, {LabelShare, 1}, {theme::Margin, 8, 8, 8}),
            Row(card, "Controls", 8, Align::Right).Region({LabelShare, 0}, {1, 1}, {theme::Gap, 8})};
}

StarParts Stars(Object& parent, std::string name, int count, float size) {
    // Without spacing the row is exactly as wide as its stars: 3 of size 40 make 120 by 40. A
    // count of 0 gives an empty row and no lit stars.
    StarParts stars{Row(parent, std::move(name), 0, Align::Center).Size(size * static_cast<float>(count), size), {}};
    for (int i = 0; i < count; ++i) {
        const ImageNode dim = Icon(stars.row, "star", size, Color::White.WithAlpha(0.2f)).Named("Star");
        // Each lit star is a child of its dim one, so showing it covers the dim star and shifts
        // nothing in the row. The index in lit is the star's place in the row.
        stars.lit.push_back(Icon(dim, "star", size, theme::Gold).Named("Lit").Inactive());
    }
    return stars;
}

}  // namespace kit
