// How the events write a duration.
#pragma once

#include <string>

// Minutes, seconds and rounded milliseconds: "01:23:457".
std::string FormatRaceTime(double seconds);
