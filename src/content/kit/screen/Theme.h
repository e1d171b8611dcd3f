// The colours and measures of every screen. A canvas is at least 960 by 720 units, so that a measure is the same share
// of the screen's height at every aspect from 4:3 to 21:9; spacing is on a grid of 8.
#pragma once

#include "engine/math/Color.h"

namespace kit::theme {

inline constexpr engine::Color Accent = engine::Color::Hex(0xFF6A13);
inline constexpr engine::Color Ink = engine::Color::Hex(0xF6F7FB);             // text and icons
inline constexpr engine::Color Muted = engine::Color::Hex(0xA3ACC2);           // secondary text
inline constexpr engine::Color Night = engine::Color::Hex(0x0B0E17);           // scrims, and text on light colours
inline constexpr engine::Color Dusk = engine::Color::Hex(0x222C4E, 0.82f);     // behind a page
inline constexpr engine::Color Glass = engine::Color::Hex(0x131826, 0.88f);    // panels
inline constexpr engine::Color Surface = engine::Color::Hex(0x2B3349, 0.95f);  // what lies on a panel
inline constexpr engine::Color Track = engine::Color::Hex(0xFFFFFF, 0.14f);    // the empty part of a bar
inline constexpr engine::Color Hairline = engine::Color::Hex(0xFFFFFF, 0.12f);

inline constexpr engine::Color Good = engine::Color::Hex(0x2FCB72);
inline constexpr engine::Color Bad = engine::Color::Hex(0xF2424F);
inline constexpr engine::Color Info = engine::Color::Hex(0x3BA7FF);
inline constexpr engine::Color Gold = engine::Color::Hex(0xFFC531);  // coins and stars
inline constexpr engine::Color Money = engine::Color::Hex(0x63E08E);

inline constexpr engine::Color Basic = engine::Color::Hex(0x9AA5B8);
inline constexpr engine::Color Common = engine::Color::Hex(0x4CD07D);
inline constexpr engine::Color Rare = engine::Color::Hex(0x3BA7FF);
inline constexpr engine::Color Epic = engine::Color::Hex(0xB45CFF);
inline constexpr engine::Color Legendary = engine::Color::Hex(0xFFB81F);

inline constexpr float Gap = 16.0f;          // between neighbours
inline constexpr float Margin = 24.0f;       // to the edge of the screen or of a panel
inline constexpr float Target = 72.0f;       // the least height of anything touched
inline constexpr float LeastTarget = 66.0f;  // what a target squeezed for room keeps: over 9 % of the height
inline constexpr float Radius = 16.0f;
inline constexpr float SmallRadius = 10.0f;
inline constexpr float Slant = 0.166f;  // that of the italic headings
inline constexpr float SmallestText = 16.0f;
inline constexpr float HeaderHeight = 104.0f;                        // of a page
inline constexpr float CanvasWidth = 960.0f, CanvasHeight = 720.0f;  // the least

}  // namespace kit::theme
