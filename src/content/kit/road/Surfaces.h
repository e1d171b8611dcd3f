// What the world is made of. Most textures are pale, and take their colour from the vertices.
#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace kit {

enum class Surface {
    // The ground, which casts no shadow.
    Road,  // asphalt with wheel tracks, two lanes to a tile
    Asphalt,
    Paving,
    Concrete,
    Grass,
    Water,
    Marking,  // paint on any of those
    Stain,    // rubber, oil and soft shade, as strong as its alpha
    Glow,
    // What stands on it.
    Plain,
    Gloss,
    Cladding,  // ribbed sheet metal
    RoofTiles,
    Crowd,
    Signs,
    // Facades: a tile is FacadeBays wide and as many storeys high.
    CurtainWall,
    Offices,
    Flats,
    Brick,
    Plaster,
    Shops,  // ShopRows different storeys of ShopCount fronts
};

inline constexpr int FacadeBays = 4, ShopCount = 8, ShopRows = 2;
inline constexpr float BayWidth = 3.2f, StoreyHeight = 3.3f, ShopWidth = 8, ShopHeight = 4.4f;

// The boards of Surface::Signs, each four times as wide as high. The first AdvertCount are adverts.
enum class Sign {
    Slipangle = 0,
    Start = 10,
    Chevrons,
    Depot,
    Market,
    Stadium,
    Harbour,
    Parts,
    BayA,
    BayB,
    BayC,
    Ring,
    Hazard,
    Tyres,
    Door
};
inline constexpr int AdvertCount = 10;

engine::MaterialPtr MaterialOf(Surface surface);
// m
float TileSizeOf(Surface surface);
inline bool CastsShadow(Surface surface) {
    return surface >= Surface::Plain;
}
engine::Rect UvOf(Sign sign);
inline Sign Advert(int index) {
    return static_cast<Sign>(engine::Wrap(index, AdvertCount));
}

}  // namespace kit
