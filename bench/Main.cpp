// The benchmark: plays from the title into the city and tours it, once drawing every frame and twice without.
#include <sys/wait.h>
#include <unistd.h>

#include "Runs.h"
#include "engine/core/Profiler.h"
#include "engine/core/Text.h"
#include "engine/math/Scalar.h"
#include "engine/storage/Files.h"
#include "engine/storage/Record.h"
#include "support/Harness.h"

using namespace bench;
using namespace engine;
using namespace test;

namespace {

// Turns the profiler's seconds into the whole milliseconds that Measure passes on, and back again
// in main.
constexpr double Milliseconds = 1000;
constexpr double CrowdFactor = 4;

struct Target {
    const char* key;
    const char* limit;
};
constexpr Target Targets[] = {{"city_fps", "60 or more"},           {"city_worst_frame_ms", "40 or less"},
                              {"sim_speed", "100 or more"},         {"sim_cost_4x_traffic", "4 or less"},
                              {"launch_to_title_s", "0.5 or less"}, {"menu_to_driving_s", "1.5 or less"},
                              {"peak_rss_mib", "300 or less"}};

// Each run is this program again, so that it starts from nothing. It answers with its figures.
Figures Measure(const std::string& run) {
    const std::string answer = Files::dataFolder + "/" + run + ".json";
    // Taken before the fork, so that the run's launch time includes starting the process.
    const std::string launched = std::to_string(static_cast<std::int64_t>(Profiler::Seconds() * Milliseconds));
    const pid_t process = fork();
    // execl returns only when it fails. _exit then ends the child at once, without running the
    // exit handlers or flushing the buffers that it copied from its parent.
    if (process == 0) _exit(execl("/proc/self/exe", "bench", run.c_str(), answer.c_str(), launched.c_str(), nullptr));
    waitpid(process, nullptr, 0);
    // The child's exit status is not looked at: a run has failed when it leaves no figures that
    // can be read.
    if (const auto figures = FromJson<Figures>(Files::Read(answer).value_or(""))) return *figures;
    throw std::runtime_error("the run \"" + run + "\" failed");
}

void Answer(const std::string& run, const std::string& path, double launched, const std::string& framesPath) {
    Log::SetSink([](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) Log::Print(level, line);
    });
    // A number as the run's name asks for a simulated run with that many vehicles. Another name,
    // such as "drawn", gives the drawn run.
    const std::optional<int> vehicles = ParseInt(run);
    Files::Write(path, ToJson(vehicles ? SimulatedRun(*vehicles, framesPath) : DrawnRun(launched, framesPath)));
}

void Report() {
    Figures figures = Measure("drawn");
    const Figures usual = Measure(std::to_string(FewestVehicles));
    // Four times the mean that was measured, not the minimum that was asked for: a mean of 30.2
    // vehicles gives 120.8, so the crowded run keeps at least 121.
    const Figures crowded = Measure(std::to_string(CeilToInt(usual.At("vehicles") * CrowdFactor)));
    // Game seconds per second of real time: 30 of them simulated in 0.25 s give 120.
    figures["sim_speed"] = usual.At("game_seconds") / usual.At("seconds");
    figures["sim_speed_by_cpu_time"] = usual.At("game_seconds") / usual.At("cpu_seconds");
    figures["sim_cost_4x_traffic"] = crowded.At("seconds") / usual.At("seconds");
    figures["vehicles_sim"] = usual.At("vehicles");
    figures["vehicles_4x"] = crowded.At("vehicles");
    // Written before the loop below takes the targets' figures out, so that the file holds them
    // too.
    if (!Files::Write(Files::assetFolder + "/../bench.json", ToJson(figures, Json::Style::Indented))) {
        throw std::runtime_error(Files::LastError());
    }
    for (const auto& [key, limit] : Targets) {
        fmt::print("{:<32}{:>10.2f}   target {}\n", key, figures.At(key), limit);
        figures.Remove(key);
    }
    fmt::print("\nThe drive; counts and milliseconds are means per frame:\n");
    for (const auto& [key, value] : figures) fmt::print("{:<32}{:>10.2f}\n", key, value);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        PrepareProcess();
        UseFreshDataFolder();
        // Measure passes three arguments, which makes argc 4. The optional fourth is the path for
        // the frame log or the pose hash.
        if (argc == 4 || argc == 5) {
            Answer(argv[1], argv[2], ParseInt64(argv[3]).value() / Milliseconds, argc == 5 ? argv[4] : "");
        } else {
            Report();
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "bench: {}\n", failure.what());
        return 1;
    }
}
