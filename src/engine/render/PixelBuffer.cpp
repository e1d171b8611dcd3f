/*
 * Keeps an image as rows of four-byte pixels, bottom row first, and loads, saves, paints and
 * shrinks it. The smooth shapes all pass through FillShape, which turns a distance to the outline
 * into coverage and hands it to BlendPixel. Reading beyond the border gives the nearest pixel
 * while writing there does nothing, so shapes may hang over the edge. Halved and BleedEdges lean
 * on that reading rule for odd and one-pixel sizes.
 */
#include "engine/render/PixelBuffer.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

#include "engine/math/Bounds.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr int Channels = 4;

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // The lower limit keeps a segment whose ends coincide from dividing by zero; t is then 0 and
    // the distance is that to the point.
    const float t = Dot(point - from, along) / std::max(along.LengthSquared(), TinyLength);
    return Distance(point, Lerp(from, to, t));
}

// Negative inside.
float DistanceToPolygon(Vec2 point, const std::vector<Vec2>& corners) {
    float distance = Infinity;
    bool inside = false;
    // Starting from the last corner brings in the edge that closes the polygon.
    Vec2 from = corners.back();
    for (const Vec2 to : corners) {
        distance = std::min(distance, DistanceToSegment(point, from, to));
        // One end counts as above only when strictly higher, so a corner shared by two edges is
        // not counted twice.
        const bool spans = (from.y > point.y) != (to.y > point.y);
        // Counts the edges that pass on one side of the point, and an odd number means inside.
        // Where a polygon overlaps itself, the part covered twice is therefore outside.
        if (spans && (Cross(to - from, point - from) > 0) == (to.y > from.y)) inside = !inside;
        from = to;
    }
    return inside ? -distance : distance;
}

// Averages colours by their alpha, so that invisible ones have no say.
class ColorMean {
public:
    void Add(Color color) {
        weighted = weighted + color.Shaded(color.a);
        count++;
    }
    bool IsVisible() const { return weighted.a > 0; }
    Color Value() const {
        // One opaque red pixel and three clear ones give pure red at alpha 0.25, not a darkened
        // red. With nothing visible there is no alpha to divide by, so the sum is returned as it
        // is.
        return IsVisible() ? weighted.Shaded(1 / weighted.a).WithAlpha(weighted.a / count) : weighted;
    }

private:
    Color weighted = Color::Clear;
    float count = 0;
};

}  // namespace

// Negative sizes become zero. The pixel count reads the members through this, as the parameters of
// the same name are not limited, and so needs width and height to be initialised before pixels.
PixelBuffer::PixelBuffer(int width, int height, Color fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * this->height, Rgba8::From(fill)) {}

std::optional<PixelBuffer> PixelBuffer::Load(const std::string& path) {
    const std::optional<std::string> bytes = Files::Read(path);
    return bytes ? Decode(*bytes) : std::nullopt;
}

std::optional<PixelBuffer> PixelBuffer::Decode(std::string_view bytes) {
    int width = 0, height = 0;
    // The library keeps this switch outside the call, so it is set before each load. It puts the
    // bottom row first.
    stbi_set_flip_vertically_on_load(true);
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                             static_cast<int>(bytes.size()), &width, &height, nullptr, Channels);
    if (!decoded) return std::nullopt;
    PixelBuffer image(width, height);
    // Channels asks for four bytes a pixel whatever the file holds, which lets the result be
    // copied as Rgba8.
    std::copy_n(reinterpret_cast<const Rgba8*>(decoded), image.pixels.size(), image.Data());
    stbi_image_free(decoded);
    return image;
}

std::optional<std::pair<int, int>> PixelBuffer::EncodedSize(std::string_view bytes) {
    std::pair<int, int> size;
    // Reads the image's header without decoding its pixels.
    const bool known = stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                             static_cast<int>(bytes.size()), &size.first, &size.second, nullptr);
    return known ? std::optional(size) : std::nullopt;
}

bool PixelBuffer::SavePng(const std::string& path) const {
    std::string bytes;
    // The encoder may deliver its output in several pieces, so each is appended.
    const auto append = [](void* text, void* data, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
    };
    stbi_flip_vertically_on_write(true);
    // The file is written only once encoding has succeeded, so a failure there leaves an existing
    // file alone.
    return !IsEmpty() && stbi_write_png_to_func(append, &bytes, width, height, Channels, Data(), width * Channels) &&
           Files::Write(path, bytes);
}

Color PixelBuffer::Pixel(int x, int y) const {
    // An empty image has no nearest pixel to fall back on.
    if (IsEmpty()) return Color::Clear;
    return pixels[Clamp(y, 0, height - 1) * width + Clamp(x, 0, width - 1)].ToColor();
}

void PixelBuffer::SetPixel(int x, int y, Color color) {
    if (x >= 0 && x < width && y >= 0 && y < height) pixels[y * width + x] = Rgba8::From(color);
}

void PixelBuffer::BlendPixel(int x, int y, Color color, float coverage) {
    const float opacity = color.a * coverage;
    // Also keeps the division below from being zero by zero when the pixel underneath is clear.
    if (opacity <= 0) return;
    const Color below = Pixel(x, y);
    const float alpha = opacity + below.a * (1 - opacity);
    // Alpha 0.5 over alpha 0.5 gives 0.75, and the new colour gets 0.5 / 0.75, two thirds of the
    // mix. Over a clear pixel its share is 1, so the hidden colour there does not show through.
    SetPixel(x, y, Lerp(below, color, opacity / alpha).WithAlpha(alpha));
}

void PixelBuffer::Fill(Color color) {
    std::fill(pixels.begin(), pixels.end(), Rgba8::From(color));
}

void PixelBuffer::Paint(const std::function<Color(Vec2 uv)>& colorAt) {
    for (int y = 0; y < height; y++) {
        // Samples at pixel centres: a width of 4 gives u = 0.125, 0.375, 0.625 and 0.875.
        for (int x = 0; x < width; x++) SetPixel(x, y, colorAt({(x + 0.5f) / width, (y + 0.5f) / height}));
    }
}

void PixelBuffer::SetRect(int x, int y, int rectWidth, int rectHeight, Color color) {
    for (int row = y; row < y + rectHeight; row++) {
        // Replaces what was there, alpha included, whereas FillRect blends over it.
        for (int column = x; column < x + rectWidth; column++) SetPixel(column, row, color);
    }
}

// The distance is in pixels and negative inside. A pixel whose centre lies on the outline is half
// covered, and half a pixel further in or out it is fully covered or untouched.
template <typename Distance>
void PixelBuffer::FillShape(Vec2 low, Vec2 high, Color color, Distance distanceAt) {
    const int right = std::min(CeilToInt(high.x), width - 1);
    const int top = std::min(CeilToInt(high.y), height - 1);
    // Starts a pixel early to catch the soft rim. Limiting the loops to the image keeps a huge
    // shape from costing more than the image's own pixels.
    for (int y = std::max(FloorToInt(low.y - 1), 0); y <= top; y++) {
        for (int x = std::max(FloorToInt(low.x - 1), 0); x <= right; x++) {
            BlendPixel(x, y, color, Clamp01(0.5f - distanceAt(Vec2{x + 0.5f, y + 0.5f})));
        }
    }
}

void PixelBuffer::FillRect(Vec2 corner, Vec2 size, Color color, float cornerRadius) {
    const Vec2 center = corner + size * 0.5f;
    const Vec2 core = size * 0.5f - Vec2{cornerRadius, cornerRadius};
    FillShape(corner, corner + size, color, [&](Vec2 point) {
        // Measures from an inner box that is smaller by the radius on each side, then takes the
        // radius off, which rounds the corners. For a 10 by 10 square with radius 2, the centre
        // gives -3 - 2 = -5, its true depth.
        const Vec2 beyond = Vec2{std::abs(point.x - center.x), std::abs(point.y - center.y)} - core;
        return Max(beyond, Vec2{}).Length() + std::min(std::max(beyond.x, beyond.y), 0.0f) - cornerRadius;
    });
}

void PixelBuffer::FillCircle(Vec2 center, float radius, Color color) {
    const Vec2 reach{radius, radius};
    // With a radius of half the side, the inner box shrinks to a point and the rectangle becomes a
    // circle.
    FillRect(center - reach, reach * 2, color, radius);
}

void PixelBuffer::StrokeLine(Vec2 from, Vec2 to, float thickness, Color color) {
    const Vec2 reach{thickness, thickness};
    FillShape(Min(from, to) - reach, Max(from, to) + reach, color,
              [&](Vec2 point) { return DistanceToSegment(point, from, to) - thickness * 0.5f; });
}

void PixelBuffer::FillPolygon(const std::vector<Vec2>& corners, Color color) {
    // Both the box and DistanceToPolygon need at least one corner.
    if (corners.empty()) return;
    Rect box{corners[0], corners[0]};
    for (const Vec2 corner : corners) box = {Min(box.min, corner), Max(box.max, corner)};
    FillShape(box.min, box.max, color, [&](Vec2 point) { return DistanceToPolygon(point, corners); });
}

void PixelBuffer::Draw(const PixelBuffer& source, int x, int y, Color tint) {
    for (int row = 0; row < source.height; row++) {
        for (int column = 0; column < source.width; column++) {
            // Source pixels that land outside are dropped, so x and y may be negative.
            BlendPixel(x + column, y + row, source.Pixel(column, row) * tint);
        }
    }
}

PixelBuffer PixelBuffer::Halved() const {
    // A width of 5 becomes 2 and its last column is left out. A width of 1 stays 1, and the same
    // column is read twice.
    PixelBuffer half(std::max(width / 2, 1), std::max(height / 2, 1));
    for (int y = 0; y < half.height; y++) {
        for (int x = 0; x < half.width; x++) {
            ColorMean mean;
            for (int corner = 0; corner < 4; corner++) mean.Add(Pixel(x * 2 + corner % 2, y * 2 + corner / 2));
            half.SetPixel(x, y, mean.Value());
        }
    }
    return half;
}

// Gives invisible pixels the colour of visible ones nearby and leaves their alpha at 0, so that
// filtering across an edge does not mix in a stray colour.
void PixelBuffer::BleedEdges() {
    const auto isInvisible = [](Rgba8 pixel) { return pixel.a == 0; };
    if (pixels.size() <= 1 || std::none_of(pixels.begin(), pixels.end(), isInvisible)) return;
    PixelBuffer coarse = Halved();
    // The half-size copy is filled first, so colour crosses gaps of any width. The recursion ends
    // at a single pixel or once no pixel is invisible.
    coarse.BleedEdges();
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            // With an odd width of 5, x = 4 asks for column 2 of a copy that has two, and Pixel
            // answers with column 1.
            if (isInvisible(pixels[y * width + x])) SetPixel(x, y, coarse.Pixel(x / 2, y / 2).WithAlpha(0));
        }
    }
}

}  // namespace engine
