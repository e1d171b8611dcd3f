// Draws a map from above, in the colours of the interface.
#pragma once

#include "content/kit/road/Paths.h"
#include "engine/render/Texture.h"

namespace kit {

// A short-lived brush that exists only while the function given to Of runs; that function must not
// keep a reference to it. Later calls cover earlier ones, so areas go before the roads that cross
// them.
class MapPicture {
public:
    static constexpr engine::Color Land = engine::Color::Hex(0x1E2530), Green = engine::Color::Hex(0x24402F),
                                   Water = engine::Color::Hex(0x173A56), Built = engine::Color::Hex(0x364050),
                                   Lot = engine::Color::Hex(0x596478), Street = engine::Color::Hex(0xAEB7C6),
                                   Highway = engine::Color::Hex(0xF0D9A8);

    // It is drawn when it is first shown.
    static engine::TexturePtr Of(engine::Rect bounds, std::function<void(MapPicture&)> draw);

    void Fill(engine::Color color) { pixels.Fill(color); }
    void Area(const Path& outline, engine::Color color);
    void Area(engine::Rect area, engine::Color color);
    void Road(const Path& path, float width, engine::Color color);

private:
    MapPicture(engine::PixelBuffer& pixels, engine::Rect bounds) : pixels(pixels), bounds(bounds) {}
    // The width alone sets the scale, so bounds should be square: 2048 m across 1024 pixels gives
    // 0.5, and anything further up than 2048 m falls outside.
    float PixelsPerMetre() const { return pixels.Width() / bounds.Width(); }
    engine::Vec2 PixelOf(engine::Vec3 point) const { return (point.XZ() - bounds.min) * PixelsPerMetre(); }

    // Borrowed from the texture's painting call, not owned.
    engine::PixelBuffer& pixels;
    engine::Rect bounds;
};

}  // namespace kit
