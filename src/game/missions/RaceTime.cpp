/*
 * Splits the seconds with a TimeSpan and pads each part, so 5.25 gives "00:05:250".
 */
#include "game/missions/RaceTime.h"

#include <fmt/core.h>

#include "engine/core/DateTime.h"

std::string FormatRaceTime(double seconds) {
    const auto span = engine::TimeSpan::FromSeconds(seconds);
    return fmt::format("{:02}:{:02}:{:03}", span.Minutes(), span.Seconds(), span.Milliseconds());
}
