// One font file: turns text into positioned glyphs and glyphs into bitmaps.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/text/DistanceField.h"
#include "engine/ui/text/TextStyle.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace engine::ui {

// Lengths are in em.
struct ShapedGlyph {
    unsigned index = 0;
    unsigned firstByte = 0;  // of the text that it stands for
    float advance = 0.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
};

struct GlyphBitmap {
    Bitmap coverage;
    int left = 0;  // pixels from the pen to the first column
    int top = 0;   // pixels from the baseline up to the first row
};

class Font {
public:
    // Opens the file on first use; throws when it cannot be read.
    static Font& Of(Typeface typeface);

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    // Applies kerning and ligatures to UTF-8 text.
    std::vector<ShapedGlyph> Shape(std::string_view text, bool tabularDigits = false) const;
    GlyphBitmap Rasterize(unsigned glyph, int pixelsPerEm) const;

private:
    explicit Font(const char* fileName);

    FT_FaceRec_* outlines = nullptr;
    hb_font_t* shaper = nullptr;
    float unitsPerEm = 1.0f;
};

}  // namespace engine::ui
