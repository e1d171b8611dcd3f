// Pictures of models on their own: the items in the shops, the map from above.
#pragma once

#include <optional>

#include "engine/core/Template.h"
#include "engine/render/Environment.h"
#include "engine/render/Texture.h"
#include "engine/render/Viewpoint.h"

namespace engine {

struct PictureSettings {
    int width = 256;
    int height = 256;
    // Where the camera looks. It stands so that the model just fills the picture, but for the margin.
    Vec3 viewEuler{14, 215, 0};
    float margin = 0.05f;          // of the picture, on each side
    std::optional<Pose> camera{};  // stands here instead
    Lens lens{.fieldOfView = 26};
    LayerMask layers = AllLayers;
    Color background = Color::Clear;
    Atmosphere atmosphere = Studio();
    Vec3 lightEuler{32, 35, 0};  // relative to the camera's heading
    Color lightColor = Color::Hex(0xFFF4E6);

    static Atmosphere Studio();
};

class Picture {
public:
    // A texture that is rendered when it is first shown. The model is built under an inactive object, so none of its
    // callbacks run: the builder itself must leave it as it should look. Without graphics it stays the background.
    static TexturePtr Of(Builder model, const PictureSettings& settings = {});
    // Renders at once the enabled renderers below an object that no inactive object hides, the object itself aside.
    static PixelBuffer Take(Object& model, const PictureSettings& settings = {});
};

}  // namespace engine
