/*
 * Builds a mesh with a quad for each inked glyph when one is first asked for, and keeps it until
 * SetText brings a different text and drops it. The glyph pictures come from the shared atlas,
 * whose pages are matched to material slots.
 */
#include "engine/ui/Text3D.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextLayout.h"

namespace engine::ui {
namespace {

void AddGlyph(Mesh& mesh, const Rect& area, const Rect& uv, Color color, int subMesh) {
    const auto corner = [&](Vec2 share) {
        const Vec2 at = area.min + Scale(area.Size(), share);
        return Vertex{{at.x, at.y, 0.0f}, Vec3::Back, uv.min + Scale(uv.Size(), share), Rgba8::From(color)};
    };
    mesh.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}), subMesh);
}

}  // namespace

void Text3D::SetText(std::string_view markup) {
    if (text == markup) return;
    text = markup;
    mesh = nullptr;
}

const Mesh* Text3D::CurrentMesh() {
    if (mesh) return mesh.get();
    mesh = std::make_shared<Mesh>();
    const TextLayout layout(text, {.typeface = typeface, .size = size, .align = align, .wrap = false});
    for (const PlacedGlyph& placed : layout.Place({}).glyphs) {
        const AtlasGlyph& glyph = GlyphAtlas::Shared().Glyph(typeface, placed.index);
        const Rect area{placed.pen + glyph.area.min * size, placed.pen + glyph.area.max * size};
        AddGlyph(*mesh, area, glyph.uv, placed.color.value_or(color), SlotFor(glyph.page));
    }
    return mesh.get();
}

int Text3D::SlotFor(const TexturePtr& page) {
    // The slot doubles as the quad's submesh. Materials outlive the mesh, so a rebuilt text finds
    // its pages again.
    for (std::size_t slot = 0; slot < materials.size(); ++slot) {
        if (materials[slot]->MainTexture() == page) return static_cast<int>(slot);
    }
    materials.push_back(Material::Create(Shader::Text, "Text"));
    materials.back()->SetMainTexture(page);
    return static_cast<int>(materials.size()) - 1;
}

}  // namespace engine::ui
