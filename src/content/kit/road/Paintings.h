// The pictures of the surfaces. All but the signs repeat without a seam.
#pragma once

#include "engine/render/PixelBuffer.h"

namespace kit::paintings {

inline constexpr int SignColumns = 3, SignRows = 12;

// The painters down to Crowd use fixed seeds or hashed cells, so each gives the same picture every
// time.
void Asphalt(engine::PixelBuffer& pixels);
void WornLanes(engine::PixelBuffer& pixels);
void Paving(engine::PixelBuffer& pixels);
void Concrete(engine::PixelBuffer& pixels);
void Grass(engine::PixelBuffer& pixels);
// Varies the alpha too, from 0.7 to 1.
void Ripples(engine::PixelBuffer& pixels);
void Cladding(engine::PixelBuffer& pixels);
void RoofTiles(engine::PixelBuffer& pixels);
// Laid out in pixels, with steps 256 long, so it suits a buffer 256 wide.
void Crowd(engine::PixelBuffer& pixels);

void CurtainWall(engine::PixelBuffer& pixels);
void Offices(engine::PixelBuffer& pixels);
void Flats(engine::PixelBuffer& pixels);
void Brick(engine::PixelBuffer& pixels);
void Plaster(engine::PixelBuffer& pixels);
void Shops(engine::PixelBuffer& pixels);
void Signs(engine::PixelBuffer& pixels);

}  // namespace kit::paintings
