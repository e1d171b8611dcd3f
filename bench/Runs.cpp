#include "Runs.h"

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <numeric>

#include "content/traffic/SpawnFocus.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/App.h"
#include "engine/core/Lists.h"
#include "engine/core/Profiler.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "game/traffic-system/Scripts/TrafficManager.h"
#include "support/Autopilot.h"
#include "support/FrameRunner.h"
#include "support/Touches.h"

using namespace engine;
using namespace test;
using Dorvu::TrafficManager;

namespace bench {
namespace {

constexpr int DriveSeconds = 30;
constexpr float SettleSeconds = 3;
constexpr double Milliseconds = 1000;
constexpr double KibPerMib = 1024;
constexpr float MovingSpeed = 0.05f;  // m/s

using Durations = std::vector<double>;

// Processor time, which other programs on a shared machine change far less than they change the time on the clock.
double CpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Sum(const Durations& frames) {
    return std::accumulate(frames.begin(), frames.end(), 0.0);
}

// Plays with `frame` as its frames, and gives the seconds that each took, with the script's own work before it.
Durations Timed(const Action& frame, const Action& play) {
    Durations frames;
    double last = Profiler::Seconds();
    SetFrameRunner([&] {
        frame();
        const double now = Profiler::Seconds();
        frames.push_back(now - std::exchange(last, now));
    });
    play();
    SetFrameRunner(frame);
    return frames;
}

void SimulateFrame() {
    App::Frame(FrameSeconds);
}

// What the window does in a frame, but for showing it.
void DrawFrame() {
    App::Frame(FrameSeconds, [] {
        Graphics::DrawFrameUnseen(true);
        Graphics::WarmUpOne();
    });
    const ProfilerMarker marker("Sound");
    AudioDevice::Mix(RoundToInt(AudioClip::SampleRate * FrameSeconds));
}

void OpenMapChoice() {
    Play("wait 1 \n tap Drive \n until scene Menu \n wait 1 \n tap Play \n wait 0.5 \n tap FreeDrive \n wait 0.5");
}

void EnterCity() {
    Play("tap City \n until scene City");
    if (!RunUntil([] { return PlayerVehicle() && CanReach("Throttle"); })) throw CommandFailure("there is no car");
    Play("hold Throttle");
    const auto answers = [] { return PlayerVehicle()->SignedSpeed() > MovingSpeed; };
    if (!RunUntil(answers)) throw CommandFailure("the car does not move");
    Release("Throttle");
}

// A player sits through fades and delays in real time, so no frame counts for less than it lasts in the game.
double SecondsWaited(Durations frames) {
    for (double& frame : frames) frame = std::max<double>(frame, FrameSeconds);
    return Sum(frames);
}

// The game tops its traffic up by chance, and the count wanders. This tries once a frame for each that is missing,
// and the time that it takes is counted.
bool TopUp(int vehicles) {
    TrafficManager& traffic = *TrafficManager::Instance();
    const int missing = vehicles - traffic.totalEnabledTrafficVehicles;
    for (int tries = 0; tries < missing; ++tries) traffic.SelectAndEnableVehicle();
    return missing <= 0;
}

// The pool grows by one copy at a time, and a tour that began before it was whole would count the placing that waits.
bool PoolIsWhole() {
    const TrafficManager& traffic = *TrafficManager::Instance();
    float total = 0;
    for (const auto& [category, models] : traffic.trafficVehicles) {
        for (const float weight : models.possibilities) total += weight;
    }
    const auto maxVehicles = static_cast<float>(traffic.trafficSpawning.maxVehicles);
    for (const auto& [category, models] : traffic.trafficVehicles) {
        for (int model = 0; model < Count(models.spawned); ++model) {
            if (models.spawned[model] < CeilToInt(models.possibilities[model] / total * maxVehicles)) return false;
        }
    }
    return true;
}

void FillStreets(int vehicles) {
    RunFor(SettleSeconds);
    if (!RunUntil(PoolIsWhole)) throw CommandFailure("the pool is not filled");
    if (!RunUntil([&] { return TopUp(vehicles); })) throw CommandFailure("the streets do not fill");
}

Durations Tour(const Action& frame, int fewestVehicles, Figures& figures) {
    double vehicles = 0, metres = 0;
    const Ref<vehicle_physics::VehicleController> car = PlayerVehicle();
    const auto countedFrame = [&] {
        TopUp(fewestVehicles);
        frame();
        vehicles += TrafficManager::Instance()->totalEnabledTrafficVehicles;
        metres += car->Speed() * Time::Delta();
    };
    // The classic game's clock runs slower than the frames' own.
    const double gameStart = Time::PreciseNow();
    const double threadStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID), processStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const Durations frames = Timed(countedFrame, [] { Play(fmt::format("autopilot {}", DriveSeconds)); });
    const double thread = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadStart;
    const double process = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart;
    SetFrameRunner(SimulateFrame);
    figures["game_seconds"] = Time::PreciseNow() - gameStart;
    figures["cpu_seconds"] = thread;
    figures["cpu_main_ms"] = thread * Milliseconds / frames.size();
    figures["cpu_other_threads_ms"] = (process - thread) * Milliseconds / frames.size();
    figures["seconds"] = Sum(frames);
    figures["metres"] = metres;
    figures["vehicles"] = vehicles / frames.size();
    return frames;
}

void MakeRoomFor(int vehicles) {
    const float growth = static_cast<float>(vehicles) / FewestVehicles;
    for (const auto& focus : FindAllInScene<content::SpawnFocus>()) {
        focus->laneInRing *= growth;
        focus->spawnAreaRange *= std::sqrt(growth);
    }
    TrafficManager::Instance()->UpdateVehicles(static_cast<float>(vehicles));
}

}  // namespace

Figures DrawnRun(double launched) {
    Figures figures;
    Window::StartUnseenGraphics();
    SetFrameRunner([&] {
        App::Frame(FrameSeconds, [] { Graphics::DrawFrameUnseen(); });
        figures["launch_to_title_s"] = Profiler::Seconds() - launched;
    });
    StartGame();
    if (!AudioDevice::OpenLoopback()) throw CommandFailure("sound cannot be mixed");
    SetFrameRunner(DrawFrame);
    OpenMapChoice();
    figures["menu_to_driving_s"] = SecondsWaited(Timed(DrawFrame, EnterCity));
    FillStreets(FewestVehicles);

    double draws = 0, triangles = 0;
    const auto countedFrame = [&] {
        DrawFrame();
        draws += Graphics::Stats().draws;
        triangles += Graphics::Stats().triangles;
    };
    Profiler::enabled = true;
    Durations frames = Tour(countedFrame, FewestVehicles, figures);
    std::ranges::sort(frames);
    figures["city_fps"] = frames.size() / Sum(frames);
    figures["city_worst_frame_ms"] = frames.back() * Milliseconds;
    figures["frame_median_ms"] = frames[frames.size() / 2] * Milliseconds;
    figures["frame_99th_percentile_ms"] = frames[frames.size() * 99 / 100] * Milliseconds;
    figures["draws"] = draws / frames.size();
    figures["triangles"] = triangles / frames.size();
    for (const Profiler::Total& stage : Profiler::Take()) {
        figures["ms " + stage.name] = stage.seconds * Milliseconds / frames.size();
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    figures["peak_rss_mib"] = usage.ru_maxrss / KibPerMib;
    AudioDevice::Close();
    return figures;
}

Figures SimulatedRun(int vehicles) {
    Figures figures;
    StartGame();
    OpenMapChoice();
    EnterCity();
    if (vehicles > FewestVehicles) MakeRoomFor(vehicles);
    FillStreets(vehicles);
    Tour(SimulateFrame, vehicles, figures);
    return figures;
}

}  // namespace bench
