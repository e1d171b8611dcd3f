/*
 * Builds the elementary parts of a screen: canvases, layout groups, images and text. Builders that
 * add a child go through Group, which names the object and hands it to Root for its RectTransform,
 * and return a typed node that the caller keeps chaining on. Images pass through Plate and text
 * through Lettering, so a change in either reaches the builders on top of them. Text given to
 * Lettering is a localization key, while Number writes its text as it stands.
 */
#include "content/kit/ScreenKit.h"

using namespace engine;

namespace kit {
namespace {

constexpr float TextWidth = 240.0f;
constexpr float GridStep = 8.0f;

// The box height is the font size times the default line height, rounded up to the 8-unit grid so
// that stacked texts stay aligned. With a factor of 1.2, for instance, size 22 needs 26.4 and gets
// 32.
TextNode Lettering(Object& parent, std::string name, std::string_view text, ui::Typeface typeface, float size) {
    const float lineHeight = std::ceil(size * ui::TextStyle{}.lineHeight / GridStep) * GridStep;
    const TextNode node = Group(parent, std::move(name)).Size(TextWidth, lineHeight).Add<ui::Text>();
    node->style = {.typeface = typeface, .size = size, .minSize = theme::SmallestText};
    node->color = theme::Ink;
    // Empty text adds no LocalizedString, which leaves the caller free to set plain text that no
    // key will replace.
    if (!text.empty()) Localized(node).SetKey(std::string(text));
    return node;
}

}  // namespace

Node<ui::Canvas> Canvas(Object& parent, std::string name, int sortingOrder) {
    auto& canvas = Group(parent, std::move(name)).Add<ui::Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.referenceSize = {theme::CanvasWidth, theme::CanvasHeight};
    canvas.FitToScreen();
    return canvas;
}

// The CanvasGroup on the root gives the whole screen a single alpha, so it can be faded without
// touching its children.
ScreenNode Screen(Object& parent, std::string name) {
    return Group(parent, std::move(name)).Fill().Add<ui::CanvasGroup>();
}

RectNode Safe(Object& parent) {
    const RectNode safe = Group(parent, "Safe").Fill();
    safe.Add<ui::SafeArea>();
    return safe;
}

RectNode Group(Object& parent, std::string name) {
    return Root(parent.AddChild(std::move(name)));
}

// Works on an object that already exists, which is why TileOn and StyleOptionList use it instead
// of Group.
RectNode Root(Object& root) {
    return ui::RectTransform::Of(root);
}

RectNode Row(Object& parent, std::string name, float spacing, Align align) {
    return Group(parent, std::move(name)).Size(TextWidth, theme::Target).AsRow(spacing, {}, align);
}

// Only the width is fixed here. The height is left to the caller, as when Dialog adds FitHeight.
RectNode Column(Object& parent, std::string name, float spacing, Align align) {
    return Group(parent, std::move(name)).Width(TextWidth).AsColumn(spacing, {}, align);
}

// Has no size of its own, so whatever room it takes in a row or column comes from Grow.
RectNode Spacer(Object& parent) {
    return Group(parent, "Spacer").Size(0).Grow();
}

ImageNode Panel(Object& parent, std::string name) {
    const ImageNode panel = Plate(parent, std::move(name), theme::Glass, theme::Radius);
    panel->shade = Color::White.Shaded(0.72f);
    panel->outlineWidth = 1.0f;
    panel->outlineColor = theme::Hairline;
    // Taps on the panel stop here instead of reaching what lies beneath, such as the scrim of a
    // dialog.
    panel->raycastTarget = true;
    return panel;
}

ImageNode Card(Object& parent, std::string name) {
    return Plate(parent, std::move(name), theme::Surface.WithAlpha(0.55f), theme::SmallRadius);
}

ImageNode Plate(Object& parent, std::string name, Color color, float cornerRadius) {
    return ImageNode(Group(parent, std::move(name)).Add<ui::Image>()).Tint(color).Rounded(cornerRadius);
}

// An infinite radius rounds the corners as far as the size allows: equal sides give a circle,
// unequal ones a pill.
ImageNode Circle(Object& parent, std::string name, Color color, float diameter) {
    return Plate(parent, std::move(name), color, Infinity).Size(diameter);
}

ImageNode Frame(Object& parent, std::string name, Color color, float width, float cornerRadius) {
    // Floating keeps the frame out of the parent's layout, so it can cover the parent without
    // taking a place in its row or column.
    const ImageNode frame = Plate(parent, std::move(name), color, cornerRadius).Floating().Fill();
    frame->hollow = true;
    frame->outlineWidth = width;
    return frame;
}

// The rect is only half the given diameter and the softness supplies the rest. A glow of 200 is a
// node 100 wide with a softness of 100, which matters when it is placed by its edges.
ImageNode Glow(Object& parent, std::string name, Color color, float diameter) {
    const ImageNode glow = Circle(parent, std::move(name), color, diameter / 2.0f);
    glow->softness = diameter / 2.0f;
    return glow;
}

ImageNode Divider(Object& parent) {
    return Plate(parent, "Divider", theme::Hairline).Size(TextWidth, 2);
}

ImageNode Scrim(Object& parent, std::string name, float opacity) {
    // The negative inset pushes the scrim one unit past each edge, so no bright line shows at the
    // border.
    const ImageNode scrim = Plate(parent, std::move(name), theme::Night.WithAlpha(opacity)).Fill(-1);
    scrim->raycastTarget = true;
    return scrim;
}

// An image's gradient can only fade downwards or rightwards, so the other two edges are mirrored.
ImageNode EdgeShade(Object& parent, Align edge, float depth, float opacity) {
    // The pivot has to be central before the scale below is applied, since mirroring about an edge
    // would flip the shade out of its place.
    const ImageNode shade = Plate(parent, "Shade", theme::Night.WithAlpha(opacity)).Dock(edge, depth, -1).CenterPivot();
    shade->shade = Color::White.WithAlpha(0.0f);
    shade->shadeSideways = edge == Align::Left || edge == Align::Right;
    // Right gives (-1, 1, 1), Bottom gives (1, -1, 1), and Top and Left stay unmirrored.
    shade->transform().SetLocalScale({edge == Align::Right ? -1.0f : 1.0f, edge == Align::Bottom ? -1.0f : 1.0f, 1.0f});
    return shade;
}

// The sprite may be null: the image then stays hidden until one is assigned, instead of showing a
// white box. The white tint leaves the sprite's own colours unchanged.
ImageNode Picture(Object& parent, std::string name, SpritePtr sprite) {
    const ImageNode picture = Plate(parent, std::move(name), Color::White);
    picture->sprite = std::move(sprite);
    picture->keepAspect = picture->hideWithoutSprite = true;
    return picture;
}

// The object is named "Icon", and IconOf finds it by that name.
ImageNode Icon(Object& parent, std::string_view icon, float size, Color color) {
    return Picture(parent, "Icon", ui::IconSprite(icon)).Size(size).Tint(color);
}

TextNode Title(Object& parent, std::string name, std::string_view text) {
    return Lettering(parent, std::move(name), text, ui::Typeface::Display, 44);
}

TextNode Heading(Object& parent, std::string name, std::string_view text) {
    return Lettering(parent, std::move(name), text, ui::Typeface::Display, 28);
}

TextNode Number(Object& parent, std::string name, std::string_view text, float size) {
    // Passing no text keeps Localized out, so the amount set below is shown literally and not
    // looked up as a key.
    const TextNode number = Lettering(parent, std::move(name), {}, ui::Typeface::Display, size);
    // Digits of equal width keep a changing number from jittering.
    number->style.tabularDigits = true;
    number->style.wrap = false;
    number->style.letterSpacing = -0.03f;
    number->SetText(text);
    return number;
}

TextNode Label(Object& parent, std::string name, std::string_view text) {
    return Lettering(parent, std::move(name), text, ui::Typeface::Bold, 22);
}

TextNode Caption(Object& parent, std::string name, std::string_view text) {
    return Lettering(parent, std::move(name), text, ui::Typeface::Regular, 18).Tint(theme::Muted);
}

TextNode Paragraph(Object& parent, std::string name, std::string_view text) {
    const TextNode paragraph = Lettering(parent, std::move(name), text, ui::Typeface::Regular, 20);
    // Set after Lettering has sized the box from the default line height, so the height is chosen
    // anew below. Top-left alignment lets longer text run downwards from a fixed first line.
    paragraph->style.lineHeight = 1.35f;
    return paragraph.Aligned(Align::TopLeft).Height(theme::Target).Tint(Lerp(theme::Ink, theme::Muted, 0.4f));
}

// Reuses the component if the text already has one, so repeated calls do not stack up. The
// returned reference belongs to the text's object and must not outlive it.
localization::LocalizedString& Localized(TextNode text) {
    auto& localized = text.object().GetOrAdd<localization::LocalizedString>();
    localized.label = *text;
    return localized;
}

}  // namespace kit
