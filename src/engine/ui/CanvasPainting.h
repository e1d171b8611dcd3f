// Paints every visible widget of every canvas, back to front.
#pragma once

#include "engine/render/Overlay.h"

namespace engine::ui {

// What is inactive or faded out is skipped with everything below it.
void PaintCanvases(Overlay& overlay);

}  // namespace engine::ui
