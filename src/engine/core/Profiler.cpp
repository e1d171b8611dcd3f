/*
 * Adds up seconds and calls under each name in one list, kept in order of first recording.
 */
#include "engine/core/Profiler.h"

#include <chrono>
#include <utility>

#include "engine/core/Lists.h"

namespace engine {
namespace {

std::vector<Profiler::Total> totals;

}  // namespace

double Profiler::Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Profiler::Record(const char* name, double seconds) {
    Total* total = FindIf(totals, [&](const Total& known) { return known.name == name; });
    if (!total) total = &totals.emplace_back(Total{name});
    total->seconds += seconds;
    ++total->calls;
}

std::vector<Profiler::Total> Profiler::Take() {
    // Leaves an empty list behind, so a name recorded later starts again from zero.
    return std::exchange(totals, {});
}

}  // namespace engine
