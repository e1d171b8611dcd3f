// A picture that materials and the interface draw with. Texture coordinate (0, 0) is its bottom left corner.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/GpuSlot.h"
#include "engine/render/PixelBuffer.h"

namespace engine {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Bilinear, Point };

struct TextureSettings {
    TextureWrap wrap = TextureWrap::Repeat;
    TextureFilter filter = TextureFilter::Bilinear;
    bool mipmaps = true;
};

class Texture {
public:
    // Clamped and without mipmaps: for pixels that are shown at about their own size.
    static constexpr TextureSettings Flat{TextureWrap::Clamp, TextureFilter::Bilinear, false};
    static constexpr TextureSettings Clamped{TextureWrap::Clamp, TextureFilter::Bilinear, true};

    static std::shared_ptr<Texture> Create(PixelBuffer pixels, TextureSettings settings = {});
    // `paint` gets a transparent buffer and runs when the pixels are first needed, which may be never.
    static std::shared_ptr<Texture> Generate(int width, int height, std::function<void(PixelBuffer&)> paint,
                                             TextureSettings settings = {});
    // Resources::Get, which also answers for the drawings: assets/art/icons/coin.svg is "icons/coin".
    static std::shared_ptr<Texture> Find(std::string_view key);
    // A new texture of that picture, for one that should not be clamped as Find has it; null when there is none.
    static std::shared_ptr<Texture> FromDrawing(const std::string& key, TextureSettings settings);

    // Lets Resources answer for drawings, and for textures as sprites. Find does this itself.
    static void RegisterFamilies();

    std::string name;
    TextureSettings settings;

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsPainted() const { return !paint; }
    const PixelBuffer& Pixels() const;
    // The changes show from the next drawn frame on; ask again for each later round of changes.
    PixelBuffer& EditPixels();
    void SetPixels(PixelBuffer newPixels);

    mutable GpuSlot gpu;

private:
    int width = 0;
    int height = 0;
    mutable PixelBuffer pixels;
    mutable std::function<void(PixelBuffer&)> paint;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
