/*
 * Opens each typeface once and keeps it for the life of the program, with HarfBuzz to shape text
 * and FreeType to draw glyphs from the same file. The glyph indices that Shape returns are those
 * that Rasterize takes. One mutex covers the opening of fonts and all drawing; Shape does not take
 * it, as it leaves FreeType alone and has its own buffer for each call.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/core/FatalError.h"
#include "engine/storage/Files.h"

namespace engine::ui {
namespace {

// By Typeface.
constexpr std::array FileNames{"Inter-Medium.otf", "Inter-Bold.otf", "Inter-BlackItalic.otf",
                               "MaterialIcons-Regular.ttf"};

// Signs are lettered on other threads.
std::mutex freeTypeInUse;

// Call with freeTypeInUse held: the check and the creation are not guarded here.
FT_Library FreeType() {
    static FT_Library library = nullptr;
    if (!library) FT_Init_FreeType(&library);
    return library;
}

}  // namespace

Font& Font::Of(Typeface typeface) {
    // Never destroyed, since such a thread may still be at work when the program ends.
    static auto& fonts = *new std::array<std::unique_ptr<Font>, FileNames.size()>;
    const std::lock_guard lock(freeTypeInUse);
    const auto index = static_cast<std::size_t>(typeface);
    // The enum's value picks the file, so FileNames must keep the order of Typeface. If the
    // constructor throws, the entry stays null and the next call tries again.
    if (!fonts[index]) fonts[index].reset(new Font(FileNames[index]));
    return *fonts[index];
}

Font::Font(const char* fileName) {
    const std::string path = Files::assetFolder + "/fonts/" + fileName;
    if (FT_New_Face(FreeType(), path.c_str(), 0, &outlines) != 0) throw FatalError("Cannot read font " + path);

    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(file, 0);
    shaper = hb_font_create(face);
    unitsPerEm = static_cast<float>(hb_face_get_upem(face));
    // The font holds a reference to the face, and the face one to the blob, so these calls give up
    // only the local references.
    hb_face_destroy(face);
    hb_blob_destroy(file);
}

Font::~Font() {
    hb_font_destroy(shaper);
    FT_Done_Face(outlines);
}

std::vector<ShapedGlyph> Font::Shape(std::string_view text, bool tabularDigits) const {
    if (text.empty()) return {};
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    const hb_feature_t tabular{HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    // The feature is always passed, but a count of 0 makes HarfBuzz ignore it.
    hb_shape(shaper, buffer.get(), &tabular, tabularDigits ? 1 : 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // A new HarfBuzz font is scaled to its units per em, so an advance of 1024 in a face of 2048
    // units becomes 0.5 em.
    const auto inEm = [this](hb_position_t units) { return static_cast<float>(units) / unitsPerEm; };
    std::vector<ShapedGlyph> shaped(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph index, and `cluster` the byte offset at which
        // the glyph's text begins.
        shaped[i] = {glyphs[i].codepoint, glyphs[i].cluster, inEm(places[i].x_advance), inEm(places[i].x_offset),
                     inEm(places[i].y_offset)};
    }
    return shaped;
}

GlyphBitmap Font::Rasterize(unsigned glyph, int pixelsPerEm) const {
    // The pixel size and the glyph slot belong to the shared face, so the lock must last until the
    // pixels are copied out.
    const std::lock_guard lock(freeTypeInUse);
    FT_Set_Pixel_Sizes(outlines, 0, pixelsPerEm);
    if (FT_Load_Glyph(outlines, glyph, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return {};

    const FT_Bitmap& source = outlines->glyph->bitmap;
    Bitmap coverage{static_cast<int>(source.width), static_cast<int>(source.rows), {}};
    for (int row = 0; row < coverage.height; ++row) {
        // `pitch` is the distance between rows in bytes and may exceed the width, so rows are
        // copied singly to leave no padding.
        std::copy_n(source.buffer + row * source.pitch, coverage.width, std::back_inserter(coverage.pixels));
    }
    return {std::move(coverage), outlines->glyph->bitmap_left, outlines->glyph->bitmap_top};
}

}  // namespace engine::ui
