// Turns a coverage bitmap into a signed distance field, which stays crisp at any size.
#pragma once

#include <cstdint>
#include <vector>

namespace engine::ui {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // one byte each, top row first
};

// The result has half the size of `coverage`, whose sides must be even. 128 lies on the outline; 255 and 0 lie `spread`
// result pixels inside and outside it.
Bitmap HalfSizeDistanceField(const Bitmap& coverage, float spread);

}  // namespace engine::ui
