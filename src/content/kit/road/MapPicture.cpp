/*
 * Draws map areas and roads given in metres into a square texture, with each call painting over
 * the last.
 */
#include "content/kit/road/MapPicture.h"

using namespace engine;

namespace kit {

TexturePtr MapPicture::Of(Rect bounds, std::function<void(MapPicture&)> draw) {
    constexpr int Size = 1024;
    // Holds copies of the bounds and the drawing function, because it runs after Of has returned.
    const auto paint = [bounds, draw](PixelBuffer& pixels) {
        MapPicture picture(pixels, bounds);
        picture.Fill(Land);
        draw(picture);
    };
    return Texture::Generate(Size, Size, paint, Texture::Clamped);
}

void MapPicture::Area(const Path& outline, Color color) {
    std::vector<Vec2> corners;
    // Dropping points that stray less than half a pixel changes nothing visible.
    for (const Vec3 point : Thinned(outline, 0.5f / PixelsPerMetre())) corners.push_back(PixelOf(point));
    // A closed path ends where it starts, and the polygon needs that corner once.
    if (Distance(corners.front(), corners.back()) < 1) corners.pop_back();
    pixels.FillPolygon(corners, color);
}

void MapPicture::Area(Rect area, Color color) {
    pixels.FillRect(PixelOf(OnGround(area.min)), area.Size() * PixelsPerMetre(), color);
}

void MapPicture::Road(const Path& path, float width, Color color) {
    for (std::size_t i = 1; i < path.size(); ++i)
        pixels.StrokeLine(PixelOf(path[i - 1]), PixelOf(path[i]), width * PixelsPerMetre(), color);
}

}  // namespace kit
