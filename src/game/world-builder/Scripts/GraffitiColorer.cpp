/*
 * Reads a colour and an optional opacity from the object's name and leaves the renderer alone if
 * either the mark or a valid colour is missing.
 */
#include "game/world-builder/Scripts/GraffitiColorer.h"

#include "engine/core/Text.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace Dorvu {

void GraffitiColorer::ForceUpdate() {
    const std::string& name = object().Name();
    const std::size_t mark = name.find('#');
    const Ref<Renderer> renderer = Get<Renderer>();
    if (!renderer || mark == std::string::npos) return;

    // "Wall#FF8800_50*2" is cut to "#FF8800_50", then split into "#FF8800" and "50".
    const std::vector<std::string> nameParts = Split(Split(name.substr(mark), '*').front(), '_');
    const std::optional<Color> color = Color::Parse(nameParts.front());
    if (!color) return;
    const std::optional<float> percent = nameParts.size() > 1 ? ParseFloat(nameParts[1]) : std::nullopt;
    // A missing or unreadable percentage means fully opaque.
    renderer->EditBlock().SetColor("_Graffiti_Color", color->WithAlpha(percent ? *percent * 0.01f : 1));
}

}  // namespace Dorvu
