// A line or two of text in the 3D scene, in the object's xy plane and readable from its -z side.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/text/TextStyle.h"

namespace engine::ui {

// The fields take effect with the next change of text, or when it is enabled.
class Text3D : public Component {
public:
    Typeface typeface = Typeface::Bold;
    float size = 1.0f;            // metres per em
    Align align = Align::Center;  // which of its points lies at the object's origin
    Color color = Color::White;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view markup);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Rebuild();

    std::string text;
};

}  // namespace engine::ui
