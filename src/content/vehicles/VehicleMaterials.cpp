/*
 * Makes the materials that every vehicle shares. The functions without a key keep theirs in a
 * static local, the others leave it with Resources under a key, so repeated calls with the same
 * arguments hand out one object, and a change made to it shows on everything that wears it. Coated
 * sets the three surface values that paint, rims and callipers differ in.
 */
#include "content/vehicles/VehicleMaterials.h"

#include "content/vehicles/Catalogue.h"
#include "engine/render/Texture.h"
#include "engine/storage/Resources.h"

using namespace engine;

namespace content {
namespace {

MaterialPtr Coated(std::string name, Color color, float metallic, float smoothness, float coat) {
    MaterialPtr material = Material::Create(Shader::CarPaint, std::move(name), color);
    material->SetFloat("_Metallic", metallic);
    material->SetFloat("_Smoothness", smoothness);
    material->SetFloat("_CoatMask", coat);
    return material;
}

// Dark under the whole vehicle, and fading out round it.
void PaintContactShadow(PixelBuffer& pixels) {
    pixels.Paint([](Vec2 uv) {
        // Both axes run from -1 to 1 across the picture. At uv.x 0.9 the distance is 0.8, so the
        // first share is (0.8 - 0.55) / 0.45, about 0.56. Taking the length of both shares rounds
        // the corners off.
        const Vec2 outside{InverseLerp(0.55f, 1, std::abs(2 * uv.x - 1)),
                           InverseLerp(0.72f, 1, std::abs(2 * uv.y - 1))};
        return Color::White.WithAlpha(SmoothStep(1, 0, outside.Length()));
    });
}

}  // namespace

MaterialPtr PaintMaterial(Color color) {
    // The colour is part of the key, so cars of equal colour share one material.
    return Resources::GetOrMake<Material>("paint/" + color.HexRgb(),
                                          [&] { return Coated("Paint(Color)", color, 0.25f, 0.7f, 1); });
}

MaterialPtr RimMaterial() {
    static const MaterialPtr material = Coated("Paint(Rim)", Color::Hex(0xC8CCD3), 0.8f, 0.75f, 0.3f);
    return material;
}

MaterialPtr CaliperMaterial() {
    static const MaterialPtr material = Coated("Paint(Caliper)", Color::Hex(0xD3201C), 0, 0.5f, 0.3f);
    return material;
}

MaterialPtr TyreMaterial() {
    return Resources::GetOrMake<Material>("paint/tyre", [] {
        MaterialPtr material = Material::Create(Shader::Lit, "Paint(Wheel)");
        material->SetMainTexture(Texture::Find(TyreTextureKey(TyreIds[0])));
        return material;
    });
}

MaterialPtr LampMaterial() {
    static const MaterialPtr material = Material::Create(Shader::Lamp, "Lamps");
    return material;
}

MaterialPtr ContactShadowMaterial() {
    return Resources::GetOrMake<Material>("paint/contactShadow", [] {
        // The darkness is set here; the generated texture is white and gives only the shape
        // through its alpha.
        MaterialPtr material = Material::Create(Shader::Particle, "Contact Shadow", Color::Black.WithAlpha(0.72f));
        material->SetMainTexture(Texture::Generate(32, 64, PaintContactShadow, Texture::Clamped));
        material->decalLayer = 4;
        return material;
    });
}

}  // namespace content
