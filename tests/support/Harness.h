// What every test can count on: a process of its own, a fixed clock and seed, a fresh data folder, frames on demand,
// and a log that it can read.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace test {

inline constexpr float FrameSeconds = 1.0f / 60;
inline constexpr std::string_view DefaultClock = "2026-03-01T15:00:00+03:00";

struct LogLine {
    engine::LogLevel level;
    std::string text;
};

// Finds the assets, registers the content, fixes clock and seed, and starts keeping the log.
void PrepareProcess();
// Makes an empty temporary folder the data folder, until this process exits.
void UseFreshDataFolder();
// Reads the data tables from a copy in the data folder, which a test may change; the other assets stay shared.
void UseCopyOfDataTables();

void RunFrames(int count = 1);
// Unscaled seconds.
void RunFor(float seconds);
// False when the time ran out first.
bool RunUntil(const std::function<bool()>& condition, float seconds = 60);

const std::vector<LogLine>& LogLines();
// How many lines hold this text.
int Logged(std::string_view text);
// An error in the log fails the test unless it holds a text given here.
void AllowError(std::string text);
std::vector<std::string> UnexpectedErrors();

}  // namespace test
