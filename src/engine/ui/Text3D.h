// A line or two of text in the 3D scene, in the object's xy plane and readable from its -z side.
#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/TextStyle.h"

namespace engine::ui {

// The fields take effect when it is first drawn and with each change of text.
class Text3D : public Renderer {
public:
    Typeface typeface = Typeface::Bold;
    float size = 1.0f;            // metres per em
    Align align = Align::Center;  // which of its points lies at the object's origin
    Color color = Color::White;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view markup);

    const Mesh* CurrentMesh() override;

private:
    int SlotFor(const TexturePtr& page);

    std::string text;
    MeshPtr mesh;
};

}  // namespace engine::ui
