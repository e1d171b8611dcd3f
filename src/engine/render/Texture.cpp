#include "engine/render/Texture.h"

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

TexturePtr Texture::Create(PixelBuffer pixels, TextureSettings settings) {
    auto texture = std::make_shared<Texture>();
    texture->settings = settings;
    texture->SetPixels(std::move(pixels));
    return texture;
}

TexturePtr Texture::Generate(int width, int height, std::function<void(PixelBuffer&)> paint, TextureSettings settings) {
    auto texture = std::make_shared<Texture>();
    texture->settings = settings;
    texture->width = width;
    texture->height = height;
    texture->paint = std::move(paint);
    return texture;
}

TexturePtr Texture::FromDrawing(const std::string& key, TextureSettings settings) {
    if (key.find("..") != std::string::npos) return nullptr;
    std::optional<PixelBuffer> pixels = PixelBuffer::Load(Files::assetFolder + "/art/" + key + ".png");
    if (!pixels) return nullptr;
    const int width = pixels->Width(), height = pixels->Height();
    const auto paint = [loaded = std::move(*pixels)](PixelBuffer& target) {
        target = loaded;
        target.BleedEdges();
    };
    TexturePtr texture = Generate(width, height, paint, settings);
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

const PixelBuffer& Texture::Pixels() const {
    if (paint) {
        pixels = PixelBuffer(width, height);
        std::exchange(paint, nullptr)(pixels);
    }
    return pixels;
}

PixelBuffer& Texture::EditPixels() {
    Pixels();
    gpu.stale = true;
    return pixels;
}

void Texture::SetPixels(PixelBuffer newPixels) {
    pixels = std::move(newPixels);
    width = pixels.Width();
    height = pixels.Height();
    paint = nullptr;
    gpu.stale = true;
}

}  // namespace engine
