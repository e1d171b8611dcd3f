// Named stretches of work whose time the benchmark adds up. They cost one test while it is off.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Profiler {
public:
    struct Total {
        std::string name;
        double seconds = 0;
        std::int64_t calls = 0;
    };

    static inline bool enabled = false;

    // The machine's steady clock, in seconds. Game rules use Time instead.
    static double Seconds();
    static void Record(const char* name, double seconds);
    // Gives the totals so far and starts again.
    static std::vector<Total> Take();
};

// Measures its scope: const ProfilerMarker marker("Physics");
class ProfilerMarker {
public:
    explicit ProfilerMarker(const char* name) : name(name), start(Profiler::enabled ? Profiler::Seconds() : 0) {}
    ProfilerMarker(const ProfilerMarker&) = delete;
    ~ProfilerMarker() {
        if (start != 0) Profiler::Record(name, Profiler::Seconds() - start);
    }

private:
    const char* name;
    double start;
};

}  // namespace engine
