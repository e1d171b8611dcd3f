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
    // White throughout, with only its alpha kept, in a quarter of the room on both sides: for glyphs. It starts clear.
    static std::shared_ptr<Texture> CreateInk(int width, int height, TextureSettings settings = {});
    // `paint` gets a transparent buffer and runs when the pixels are first needed, which may be never. They are
    // dropped once the graphics device has its copy, so it runs again for whoever asks for them after that.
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
    // Whether it can be drawn without being painted first.
    bool IsPainted() const { return !paint || hasPixels || !gpu.stale; }
    // Starts painting on another thread, for a `paint` that touches nothing of the game.
    void PaintInBackground();
    // For an ink texture, a copy made for the asking.
    const PixelBuffer& Pixels() const;
    // The changes show from the next drawn frame on; ask again for each later round of changes.
    PixelBuffer& EditPixels();
    // The same, for changes to just these rows: the others are not sent to the graphics device again.
    PixelBuffer& EditRows(int first, int count);
    void SetPixels(PixelBuffer newPixels);

    bool IsInk() const { return !ink.empty(); }
    // An ink texture's alpha, a byte a pixel, row by row from the bottom.
    const std::vector<std::uint8_t>& Ink() const { return ink; }
    // Like EditRows, for an ink texture: the rows from `first` on.
    std::uint8_t* EditInkRows(int first, int count);

    // For the graphics device: the rows that its copy lacks, and word that it has them now.
    struct Rows {
        int first = 0, end = 0;
    };
    Rows StaleRows() const { return staleRows; }
    void OnUploaded() const;

    mutable GpuSlot gpu;

private:
    struct Job;

    int width = 0;
    int height = 0;
    mutable PixelBuffer pixels;
    std::vector<std::uint8_t> ink;
    mutable bool hasPixels = false;
    mutable Rows staleRows;
    std::function<void(PixelBuffer&)> paint;  // empty once the pixels are the only record of the picture
    mutable std::shared_ptr<Job> job;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
