// The benchmark: plays from the title into the city and tours it, once drawing every frame and twice without.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Profiler.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Files.h"
#include "engine/storage/Record.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "support/Autopilot.h"
#include "support/FrameRunner.h"
#include "support/Touches.h"

using namespace engine;
using namespace test;

namespace {

constexpr int DriveSeconds = 30;
constexpr float SettleSeconds = 3;
constexpr double Milliseconds = 1000;

using Figures = OrderedMap<std::string, double>;

struct Target {
    const char* key;
    const char* limit;
};
constexpr Target Targets[] = {{"city_fps", "60 or more"},           {"city_worst_frame_ms", "40 or less"},
                              {"sim_speed", "100 or more"},         {"sim_cost_4x_traffic", "4 or less"},
                              {"launch_to_title_s", "0.5 or less"}, {"menu_to_driving_s", "1.5 or less"},
                              {"peak_rss_mib", "300 or less"}};

// Gives the seconds from the tap on the map to a car that moves under the throttle.
double EnterCity() {
    Play("tap Drive \n until scene Menu \n wait 1 \n tap Play \n tap FreeDrive \n wait 0.5");
    const double tapped = Profiler::Seconds();
    Play("tap City \n until scene City \n hold Throttle");
    const auto moves = [] { return PlayerVehicle() && PlayerVehicle()->Speed() > 0.2f; };
    if (!RunUntil(moves)) throw CommandFailure("the car does not move");
    const double seconds = Profiler::Seconds() - tapped;
    Release("Throttle");
    return seconds;
}

// Runs the tour with `frame` as its frames, and gives how long each took.
std::vector<double> Tour(const Action& frame, Figures& figures) {
    RunFor(SettleSeconds);
    std::vector<double> seconds;
    double vehicles = 0;
    SetFrameRunner([&] {
        const double start = Profiler::Seconds();
        frame();
        seconds.push_back(Profiler::Seconds() - start);
        vehicles += Dorvu::TrafficManager::Instance()->totalEnabledTrafficVehicles;
    });
    const double start = Profiler::Seconds(), gameStart = Time::PreciseNow();
    Play(fmt::format("autopilot {}", DriveSeconds));
    figures["seconds"] = Profiler::Seconds() - start;
    figures["game_seconds"] = Time::PreciseNow() - gameStart;
    figures["vehicles"] = vehicles / seconds.size();
    return seconds;
}

void DrawFrame() {
    App::Frame(FrameSeconds, [] {
        Graphics::DrawFrameUnseen();
        Graphics::WarmUpOne();
    });
}

Figures DrawnRun(double launched) {
    Figures figures;
    Window::StartUnseenGraphics();
    SetFrameRunner(DrawFrame);
    StartGame();
    figures["launch_to_title_s"] = Profiler::Seconds() - launched;
    figures["menu_to_driving_s"] = EnterCity();

    double draws = 0, triangles = 0;
    const auto countedFrame = [&] {
        Profiler::enabled = true;
        DrawFrame();
        draws += Graphics::Stats().draws;
        triangles += Graphics::Stats().triangles;
    };
    const std::vector<double> frames = Tour(countedFrame, figures);
    figures["city_fps"] = frames.size() / figures["seconds"];
    figures["city_worst_frame_ms"] = std::ranges::max(frames) * Milliseconds;
    figures["draws"] = draws / frames.size();
    figures["triangles"] = triangles / frames.size();
    for (const Profiler::Total& stage : Profiler::Take())
        figures["ms " + stage.name] = stage.seconds * Milliseconds / frames.size();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    figures["peak_rss_mib"] = usage.ru_maxrss / 1024.0;
    return figures;
}

Figures SimulatedRun(int trafficFactor) {
    Figures figures;
    StartGame();
    EnterCity();
    auto& traffic = *Dorvu::TrafficManager::Instance();
    traffic.trafficSpawning.maxVehicles *= trafficFactor;
    traffic.InitializeTraffic(false);
    Tour([] { App::Frame(FrameSeconds); }, figures);
    return figures;
}

// Each run is this program again, so that it starts from nothing. It answers with its figures.
Figures Measure(const std::string& run) {
    const std::string answer = Files::dataFolder + "/" + run + ".json";
    const std::string launched = std::to_string(static_cast<std::int64_t>(Profiler::Seconds() * Milliseconds));
    const pid_t process = fork();
    if (process == 0) _exit(execl("/proc/self/exe", "bench", run.c_str(), answer.c_str(), launched.c_str(), nullptr));
    waitpid(process, nullptr, 0);
    if (const auto figures = FromJson<Figures>(Files::Read(answer).value_or(""))) return *figures;
    throw std::runtime_error("the run \"" + run + "\" failed");
}

void Answer(const std::string& run, const std::string& path, double launched) {
    Log::SetSink([](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) Log::Print(level, line);
    });
    const std::optional<int> trafficFactor = ParseInt(run);
    Files::Write(path, ToJson(trafficFactor ? SimulatedRun(*trafficFactor) : DrawnRun(launched)));
}

void Report() {
    Figures figures = Measure("drawn");
    const Figures usual = Measure("1"), crowded = Measure("4");
    figures["sim_speed"] = usual.At("game_seconds") / usual.At("seconds");
    figures["sim_cost_4x_traffic"] = crowded.At("seconds") / usual.At("seconds");
    figures["vehicles_sim"] = usual.At("vehicles");
    figures["vehicles_4x"] = crowded.At("vehicles");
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
        if (argc == 4) {
            Answer(argv[1], argv[2], ParseInt64(argv[3]).value() / Milliseconds);
        } else {
            Report();
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "bench: {}\n", failure.what());
        return 1;
    }
}
