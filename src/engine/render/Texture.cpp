/*
 * Holds a picture as pixels, as ink bytes, or as a `paint` function that makes the pixels when
 * they are asked for. Edits widen the range of stale rows and mark the device's copy stale; the
 * device then reads those rows and calls OnUploaded, which ends the round and drops pixels that
 * can be made again. Setting or editing pixels clears `paint`, since it no longer describes the
 * picture. Resources reaches drawings and whole-texture sprites through the two families
 * registered here.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <future>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

SpritePtr WholeTexture(const std::string& key) {
    const TexturePtr texture = Resources::Get<Texture>(key);
    return texture ? Sprite::Create(texture) : nullptr;
}

}  // namespace

// A future from std::async waits in its destructor, so letting go of the last Job blocks until the
// painting has ended.
struct Texture::Job {
    std::future<PixelBuffer> result;
};

TexturePtr Texture::Create(PixelBuffer pixels, TextureSettings settings) {
    auto texture = std::make_shared<Texture>();
    texture->settings = settings;
    texture->SetPixels(std::move(pixels));
    return texture;
}

TexturePtr Texture::CreateInk(int width, int height, TextureSettings settings) {
    auto texture = std::make_shared<Texture>();
    texture->settings = settings;
    texture->width = width;
    texture->height = height;
    texture->ink.assign(static_cast<std::size_t>(width) * height, 0);
    texture->gpu.stale = true;
    texture->staleRows = {0, height};
    return texture;
}

TexturePtr Texture::Generate(int width, int height, std::function<void(PixelBuffer&)> paint, TextureSettings settings) {
    auto texture = std::make_shared<Texture>();
    texture->settings = settings;
    texture->width = width;
    texture->height = height;
    texture->staleRows = {0, height};
    texture->paint = std::move(paint);
    return texture;
}

TexturePtr Texture::FromDrawing(const std::string& key, TextureSettings settings) {
    if (key.find("..") != std::string::npos) return nullptr;
    std::string file = Files::Read(Files::assetFolder + "/art/" + key + ".png").value_or("");
    // Taken before `file` moves into the lambda. Decoding waits until the pixels are needed, and
    // the lambda keeps the encoded bytes so that it can decode again.
    const auto size = PixelBuffer::EncodedSize(file);
    if (!size) return nullptr;
    const auto paint = [file = std::move(file)](PixelBuffer& target) {
        if (std::optional<PixelBuffer> decoded = PixelBuffer::Decode(file)) target = std::move(*decoded);
        target.BleedEdges();
    };
    TexturePtr texture = Generate(size->first, size->second, paint, settings);
    texture->name = key;
    return texture;
}

void Texture::RegisterFamilies() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;
    Resources::RegisterFamily<Texture>("", [](const std::string& key) { return FromDrawing(key, Clamped); });
    Resources::RegisterFamily<Sprite>("", WholeTexture);
}

TexturePtr Texture::Find(std::string_view key) {
    RegisterFamilies();
    return Resources::Get<Texture>(key);
}

void Texture::PaintInBackground() {
    if (IsPainted() || job) return;
    // Captures copies of `paint` and the size, so the other thread does not read this texture's
    // fields.
    const auto work = [paint = paint, width = width, height = height] {
        PixelBuffer painted(width, height);
        paint(painted);
        return painted;
    };
    job = std::make_shared<Job>(Job{std::async(std::launch::async, work)});
}

const PixelBuffer& Texture::Pixels() const {
    if (IsInk()) {
        pixels = PixelBuffer(width, height, Color::White);
        for (std::size_t i = 0; i < ink.size(); ++i) pixels.Data()[i].a = ink[i];
        return pixels;
    }
    // Without `paint` the pixels are already the record. Otherwise the first call paints, or waits
    // for the job, and later ones return what is there.
    if (!paint || std::exchange(hasPixels, true)) return pixels;
    if (job) {
        pixels = std::exchange(job, nullptr)->result.get();
    } else {
        pixels = PixelBuffer(width, height);
        paint(pixels);
    }
    return pixels;
}

PixelBuffer& Texture::EditPixels() {
    return EditRows(0, height);
}

PixelBuffer& Texture::EditRows(int first, int count) {
    Pixels();
    // If `paint` stayed, OnUploaded would drop the edited pixels and the next call would paint the
    // old picture.
    paint = nullptr;
    // A current copy starts the range afresh, a stale one widens it: with rows 10 to 14 stale,
    // EditRows(20, 5) gives 10 to 25, `end` being exclusive.
    if (!std::exchange(gpu.stale, true)) staleRows = {first, first};
    staleRows = {std::min(staleRows.first, first), std::max(staleRows.end, first + count)};
    return pixels;
}

std::uint8_t* Texture::EditInkRows(int first, int count) {
    pixels = {};
    if (!std::exchange(gpu.stale, true)) staleRows = {first, first};
    staleRows = {std::min(staleRows.first, first), std::max(staleRows.end, first + count)};
    return ink.data() + static_cast<std::size_t>(first) * width;
}

void Texture::SetPixels(PixelBuffer newPixels) {
    pixels = std::move(newPixels);
    width = pixels.Width();
    height = pixels.Height();
    paint = nullptr;
    gpu.stale = true;
    staleRows = {0, height};
}

void Texture::OnUploaded() const {
    gpu.stale = false;
    if (IsInk()) pixels = {};
    if (!paint) return;
    pixels = {};
    hasPixels = false;
}

}  // namespace engine
