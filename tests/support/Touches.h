// Plays the interface as a finger does, and reads it as a player does. Whatever cannot be done throws CommandFailure.
//
// A target is a visible text in double quotes, an object's name or the end of its path, or "X,Y" in pixels with y up.
// Of several matches it is the one that a finger can reach; one that is still fading or sliding in is waited for.
#pragma once

#include "support/Playtest.h"

namespace test {

void Tap(const std::string& target);
// Each held target has its own finger.
void Hold(const std::string& target);
void Release(const std::string& target);
// By pixels, over a fifth of a second. A held target's finger moves and stays down; otherwise it lifts at the end.
void Drag(const std::string& target, engine::Vec2 by);
// Whether a finger could touch it right now.
bool CanReach(const std::string& target);
// Random taps, drags and keys.
void Monkey(int count);

// Without their colour tags.
std::vector<std::string> VisibleTexts();
// Whether a visible text holds this.
bool SeesText(std::string_view text);
void WaitForText(std::string_view text);
// The paths of the visible texts that overflow their rectangles.
std::vector<std::string> OverflowingTexts();

// How the visible interface fits the screen: its smallest target and text as shares of the screen's height, and the
// controls and texts that overlap one another, overflow or reach outside the safe area. Texts behind a dialog's scrim
// and the markers on a map are left out.
struct ScreenFit {
    float smallestTarget = 1.0f, smallestText = 1.0f;
    std::string smallestTargetPath, smallestTextPath;
    std::vector<std::string> faults;
};
ScreenFit MeasureFit();

void AddTouchCommands(Commands& commands);

}  // namespace test
