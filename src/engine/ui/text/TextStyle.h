// How a text is set: its face, size, alignment and what it does when it runs out of room.
#pragma once

namespace engine::ui {

enum class Typeface { Regular, Bold, Display, Icons };

// In reading order, so that the column is the value modulo 3 and the row the value over 3.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// 0 at the left, 1 at the right.
constexpr float HorizontalShare(Align align) {
    return static_cast<float>(static_cast<int>(align) % 3) / 2.0f;
}
// 0 at the bottom, 1 at the top.
constexpr float VerticalShare(Align align) {
    return static_cast<float>(2 - static_cast<int>(align) / 3) / 2.0f;
}

struct TextStyle {
    Typeface typeface = Typeface::Regular;
    float size = 24.0f;    // units per em
    float minSize = 0.0f;  // above 0, a text that does not fit shrinks down to this
    Align align = Align::Left;
    bool wrap = true;
    bool tabularDigits = false;  // digits of one width, for numbers that keep changing
    float letterSpacing = 0.0f;  // em
    float lineHeight = 1.21f;    // em

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine::ui
