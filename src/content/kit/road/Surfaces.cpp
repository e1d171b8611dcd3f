/*
 * Gives each surface its material and the size of its tile, and each sign its place in the shared
 * sign texture. The materials are made together on the first request and kept in the order of the
 * enum, so a surface's number is its index. Later requests return the same material, which all
 * users therefore share.
 */
#include "content/kit/road/Surfaces.h"

#include "content/kit/Materials.h"
#include "content/kit/road/Paintings.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace kit {
namespace {

MaterialPtr Painted(int width, int height, std::function<void(PixelBuffer&)> paint, float smoothness = 0) {
    MaterialPtr material = Material::Create(Shader::Lit, "Surface");
    const TexturePtr texture = Texture::Generate(width, height, std::move(paint));
    // Painting is started ahead of use only while graphics run, so materials can also be made
    // without them.
    if (Graphics::IsRunning()) texture->PaintInBackground();
    material->SetMainTexture(texture);
    material->SetFloat("_Smoothness", smoothness);
    // Shine and metal go together: water at 0.72 gets 0.36, and surfaces that name no smoothness
    // get zero for both.
    material->SetFloat("_Metallic", smoothness / 2);
    return material;
}

// Sets no texture, so the colour is left to the vertices, as with the tint that road markings are
// given.
MaterialPtr Decal(Shader shader, BlendMode blend, int layer) {
    MaterialPtr material = Material::Create(shader, "Decal");
    material->blend = blend;
    material->decalLayer = layer;
    return material;
}

MaterialPtr Make(Surface surface) {
    using namespace paintings;
    switch (surface) {
        case Surface::Road: return Painted(256, 256, WornLanes);
        case Surface::Asphalt: return Painted(256, 256, Asphalt);
        case Surface::Paving: return Painted(256, 256, Paving);
        case Surface::Concrete: return Painted(256, 256, Concrete);
        case Surface::Grass: return Painted(256, 256, Grass);
        case Surface::Water: return Painted(256, 256, Ripples, 0.72f);
        case Surface::Marking: return Decal(Shader::Lit, BlendMode::Opaque, 1);
        case Surface::Stain: return Decal(Shader::Unlit, BlendMode::Alpha, 2);
        case Surface::Glow: return materials::Glow();
        case Surface::Plain: return materials::Matte();
        case Surface::Gloss: return materials::Gloss();
        case Surface::Cladding: return Painted(128, 128, Cladding);
        case Surface::RoofTiles: return Painted(128, 128, RoofTiles);
        case Surface::Crowd: return Painted(256, 256, Crowd);
        case Surface::Signs: return Painted(1024, 1024, Signs);
        case Surface::CurtainWall: return Painted(256, 256, CurtainWall, 0.8f);
        case Surface::Offices: return Painted(512, 512, Offices);
        case Surface::Flats: return Painted(512, 512, Flats);
        case Surface::Brick: return Painted(512, 512, Brick);
        case Surface::Plaster: return Painted(512, 512, Plaster);
        case Surface::Shops: return Painted(2048, 256, Shops);
    }
    // Reached only by a number outside the enum. Without a default case, a compiler can warn when
    // a new surface has no material here.
    return nullptr;
}

}  // namespace

MaterialPtr MaterialOf(Surface surface) {
    // All at once, so that none is painted in the frame in which it first comes into view.
    static const std::vector<MaterialPtr> made = [] {
        std::vector<MaterialPtr> all;
        // Shops has to stay the last surface. One declared after it would not be made, and the
        // lookup below would throw.
        for (int each = 0; each <= static_cast<int>(Surface::Shops); ++each) all.push_back(Make(Surface{each}));
        return all;
    }();
    return made.at(static_cast<int>(surface));
}

// Metres that one repeat of the texture covers. Road needs 8, two lanes of 4 m, or the painted
// wheel tracks would drift off the lanes.
float TileSizeOf(Surface surface) {
    switch (surface) {
        case Surface::Road: return 8;
        case Surface::Asphalt: return 9;
        case Surface::Concrete: return 12;
        case Surface::Grass: return 18;
        case Surface::Water: return 40;
        case Surface::Crowd: return 9;
        case Surface::Paving: return 5;
        default: return 3;
    }
}

// Counts along the rows as the painter of the signs does, so both must keep the same grid: with 4
// columns, index 13 would be column 1 of row 3. The margin, about 2 pixels of 1024, keeps
// filtering from drawing in the neighbouring board.
Rect UvOf(Sign sign) {
    using paintings::SignColumns, paintings::SignRows;
    const int index = static_cast<int>(sign);
    const Vec2 size{1.0f / SignColumns, 1.0f / SignRows}, margin{0.002f, 0.002f};
    const Vec2 corner{index % SignColumns * size.x, index / SignColumns * size.y};
    return {corner + margin, corner + size - margin};
}

}  // namespace kit
