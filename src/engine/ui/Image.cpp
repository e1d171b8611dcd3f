/*
 * Paints sprites, plain shapes and textures into their rectangles. Image::Paint settles the area
 * and picks a whole, straight or radial fill. The partial fills set clip lines and then call
 * PaintWhole, so the picture is cut off and not squeezed. The icon functions at the end get their
 * sprites from the shared GlyphAtlas.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Painter.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine::ui {
namespace {

constexpr float HalfTurn = 180.0f;

void PaintPicture(Painter& painter, const Shape& shape, const Brush& brush) {
    const bool plainRect = shape.cornerRadius <= 0.0f && shape.slant == 0.0f && shape.softness <= 0.0f;
    if (brush.texture && plainRect) {
        painter.FillRect(shape.area, brush);
    } else {
        painter.FillShape(shape, brush);
    }
}

// The borders shrink together where the area is too small for them.
void PaintSliced(Painter& painter, const Rect& area, const Sprite& sprite, Brush brush) {
    const Vec2 low{sprite.border.x, sprite.border.y};
    const Vec2 high{sprite.border.z, sprite.border.w};
    // At least 1, so that an axis without borders does not divide by zero.
    const Vec2 borders = Max(low + high, {1.0f, 1.0f});
    // Borders of 20 and 20 in an area 30 wide give 0.75, so each is drawn 15 wide and the middle
    // vanishes. One factor serves both axes, which keeps the corners in proportion.
    const float squeeze = std::min({1.0f, area.Width() / borders.x, area.Height() / borders.y});
    const Vec2 texel{brush.uv.Width() / sprite.Size().x, brush.uv.Height() / sprite.Size().y};

    const std::array cuts{area.min, area.min + low * squeeze, area.max - high * squeeze, area.max};
    // Not squeezed like the cuts: a narrowed border still shows its whole part of the texture.
    const std::array uvs{brush.uv.min, brush.uv.min + Scale(low, texel), brush.uv.max - Scale(high, texel),
                         brush.uv.max};
    // A gradient would start over in each of the nine pieces, so they are painted in one colour.
    brush.to = brush.from;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            brush.uv = {{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}};
            painter.FillRect({{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}}, brush);
        }
    }
}

// Degrees run clockwise from the top: 0 points up and 90 to the right.
Vec2 ClockHand(float degrees) {
    return {std::sin(degrees * DegToRad), std::cos(degrees * DegToRad)};
}

}  // namespace

void Image::Paint(Painter& painter) const {
    const Rect area = DrawnArea();
    if ((!sprite && hideWithoutSprite) || area.Width() <= 0.0f || area.Height() <= 0.0f) return;
    // A fill of 1 or more needs no clipping. At 0 or below, none of the branches runs and nothing
    // is painted.
    if (fill == Fill::None || fillAmount >= 1.0f) {
        PaintWhole(painter, area);
    } else if (fillAmount > 0.0f && fill == Fill::Radial) {
        PaintRadialFill(painter, area);
    } else if (fillAmount > 0.0f) {
        PaintStraightFill(painter, area);
    }
}

Rect Image::DrawnArea() const {
    const Rect area = rect().LocalRect();
    if (!sprite || !keepAspect) return area;
    const Vec2 natural = Max(sprite->Size(), {1.0f, 1.0f});
    // The smaller ratio fits the whole sprite in: 100 by 50 in an area of 200 by 200 is drawn 200
    // by 100, centred.
    const Vec2 half = natural * std::min(area.Width() / natural.x, area.Height() / natural.y) / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

void Image::PaintWhole(Painter& painter, const Rect& area) const {
    const Shape shape{area, cornerRadius, slant, softness};
    Brush brush{color, color * shade, shadeSideways};
    // A hollow image is its outline alone, drawn with the main colour and shade; the sprite and
    // outlineColor play no part.
    if (hollow) {
        painter.OutlineShape(shape, outlineWidth, brush);
        return;
    }
    if (sprite) {
        brush.texture = sprite->texture;
        brush.uv = {sprite->uvMin, sprite->uvMax};
    }
    // Sliced sprites take only the area, so cornerRadius, slant and softness affect just their
    // outline.
    if (color.a > 0.0f && sprite && sprite->border != Vec4{}) {
        PaintSliced(painter, area, *sprite, brush);
    } else if (color.a > 0.0f) {
        PaintPicture(painter, shape, brush);
    }
    // Outside the tests of color.a, so a clear image can still have an outline.
    if (outlineWidth > 0.0f) painter.OutlineShape(shape, outlineWidth, {outlineColor});
}

void Image::PaintStraightFill(Painter& painter, const Rect& area) const {
    const Painter::ClipScope scope(painter);
    const Vec2 edge = Lerp(area.min, area.max, fillAmount);
    // What lies left of the line's direction is kept. A line pointing up keeps the left part, and
    // one pointing left keeps the part below, so fills grow from the left or from the bottom. At
    // 0.25 an area from 0 to 200 is cut at 50.
    painter.ClipToLeftOf(edge, edge + (fill == Fill::Horizontal ? Vec2{0.0f, 1.0f} : Vec2{-1.0f, 0.0f}));
    PaintWhole(painter, area);
}

// A wedge is convex up to a half turn, so a wider one is painted as two.
void Image::PaintRadialFill(Painter& painter, const Rect& area) const {
    // From 0 with an amount of 0.75 the end is 270, which gives wedges from 0 to 180 and from 180
    // to 270. At 0.5 the second would start at the end, and the loop stops.
    const float end = fillStartAngle + fillAmount * 2.0f * HalfTurn;
    for (const float start : {fillStartAngle, fillStartAngle + HalfTurn}) {
        if (start >= end) break;
        // One scope for each wedge, so the cuts of the first do not limit the second.
        const Painter::ClipScope scope(painter);
        // The line runs against the starting hand, so that its left side is the clockwise one. The
        // next line runs along the end hand and keeps what comes before it.
        painter.ClipToLeftOf(area.Center(), area.Center() - ClockHand(start));
        painter.ClipToLeftOf(area.Center(), area.Center() + ClockHand(std::min(end, start + HalfTurn)));
        PaintWhole(painter, area);
    }
}

void RawImage::Paint(Painter& painter) const {
    if (texture)
        PaintPicture(painter, {rect().LocalRect(), cornerRadius}, {.from = color, .texture = texture, .uv = uvRect});
}

SpritePtr IconSprite(std::string_view name) {
    SpritePtr sprite = GlyphAtlas::Shared().Icon(name);
    // Logged here only: the family below gives null for an unknown name without a message of its
    // own.
    if (!sprite) Log::Error("[Interface] No icon is named \"{}\"", name);
    return sprite;
}

void RegisterIconSprites() {
    // Static, so the lambda can use it without a capture long after this function has returned.
    static constexpr std::string_view Prefix = "icon/";
    Resources::RegisterFamily<Sprite>(std::string(Prefix), [](const std::string& key) {
        // The atlas knows icons by bare name, so "icon/star" is looked up as "star".
        return GlyphAtlas::Shared().Icon(key.substr(Prefix.size()));
    });
}

}  // namespace engine::ui
