// Keeps the distance fields of the glyphs and icons in use in one texture, so that a screen draws in a few batches.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Sprite.h"
#include "engine/ui/text/Font.h"

namespace engine::ui {

struct AtlasGlyph {
    TexturePtr page;
    Rect uv;
    Rect area;  // em from the pen
};

class GlyphAtlas {
public:
    static GlyphAtlas& Shared();

    const AtlasGlyph& Glyph(Typeface typeface, unsigned index);
    // Null for an unknown name. Its pixels come with the next DrawPendingIcons.
    SpritePtr Icon(std::string_view name);
    void DrawPendingIcons();

    bool Holds(const TexturePtr& texture) const;

private:
    struct Cell {
        TexturePtr page;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        Rect Uv(int inset) const;
    };

    GlyphAtlas();
    void AddPage();
    Cell Reserve(int width, int height);
    static void Draw(const Cell& cell, const Bitmap& coverage, int left, int top);

    std::vector<TexturePtr> pages;
    int cursorX = 0;
    int shelfY = 0;
    int shelfHeight = 0;

    std::unordered_map<unsigned, AtlasGlyph> glyphs;
    std::map<std::string, SpritePtr, std::less<>> icons;
    std::vector<std::pair<unsigned, Cell>> pendingIcons;
};

}  // namespace engine::ui
