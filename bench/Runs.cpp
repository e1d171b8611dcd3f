#include "Runs.h"

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <numeric>

#include "content/traffic/SpawnFocus.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/App.h"
#include "engine/core/Lists.h"
#include "engine/core/Profiler.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Files.h"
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

constexpr std::uint64_t BodyHashSeed = 14695981039346656037ull;

// Folds the bits of every body's pose into the hash, so that two builds can be shown to simulate alike.
std::uint64_t HashBodies(std::uint64_t hash) {
    const auto fold = [&](float value) { hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 1099511628211ull; };
    for (const Ref<Rigidbody>& body : FindAllInScene<Rigidbody>()) {
        const Vec3 position = body->Position();
        const Quat rotation = body->Rotation();
        for (const float value : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w}) {
            fold(value);
        }
    }
    return hash;
}

void MakeRoomFor(int vehicles) {
    const float growth = static_cast<float>(vehicles) / FewestVehicles;
    for (const auto& focus : FindAllInScene<content::SpawnFocus>()) {
        focus->laneInRing *= growth;
        focus->spawnAreaRange *= std::sqrt(growth);
    }
    TrafficManager::Instance()->UpdateVehicles(static_cast<float>(vehicles));
}

// Each frame's stages, so that a slow frame can be told from the others by what took longer in it. Unless it keeps
// them, only their totals.
class FrameLog {
public:
    explicit FrameLog(bool keepsFrames) : keepsFrames(keepsFrames) {}

    void Add() {
        Row row;
        if (keepsFrames) {
            const auto [cpu, waiting] = Scheduled();
            row = {cpu - std::exchange(lastCpu, cpu), waiting - std::exchange(lastWaiting, waiting),
                   Graphics::Stats().draws, Graphics::Stats().shadowDraws};
        }
        for (const Profiler::Total& stage : Profiler::Take()) {
            Profiler::Total* total =
                FindIf(totals, [&](const Profiler::Total& known) { return known.name == stage.name; });
            if (!total) total = &totals.emplace_back(Profiler::Total{stage.name});
            total->seconds += stage.seconds;
            total->calls += stage.calls;
            if (!keepsFrames) continue;
            row.stages.resize(totals.size());
            row.stages[total - totals.data()] = stage.seconds;
        }
        if (keepsFrames) rows.push_back(std::move(row));
    }

    const std::vector<Profiler::Total>& Totals() const { return totals; }

    // One line a frame, tab-separated, in milliseconds; `frames` are the frames' times as the tour took them.
    bool Write(const std::string& path, const Durations& frames) const {
        std::string text = "frame\tcpu_main\twaiting_for_a_core\tdraws\tshadow_draws";
        for (const Profiler::Total& total : totals) text += "\t" + total.name;
        text += "\n";
        for (std::size_t index = 0; index < rows.size() && index < frames.size(); index++) {
            const Row& row = rows[index];
            text += fmt::format("{:.3f}\t{:.3f}\t{:.3f}\t{}\t{}", frames[index] * Milliseconds, row.cpu * Milliseconds,
                                row.waiting * Milliseconds, row.draws, row.shadowDraws);
            for (std::size_t stage = 0; stage < totals.size(); stage++) {
                text += fmt::format("\t{:.3f}", stage < row.stages.size() ? row.stages[stage] * Milliseconds : 0.0);
            }
            text += "\n";
        }
        return Files::Write(path, text);
    }

private:
    struct Row {
        double cpu = 0, waiting = 0;
        int draws = 0, shadowDraws = 0;
        std::vector<double> stages;  // s, in the order of the totals
    };

    // The seconds that this thread has run, and that it has waited for a core, so far.
    static std::pair<double, double> Scheduled() {
        const std::string line = Files::Read("/proc/thread-self/schedstat").value_or("");
        double running = 0, waiting = 0;
        if (std::sscanf(line.c_str(), "%lf %lf", &running, &waiting) != 2) return {};
        return {running * 1e-9, waiting * 1e-9};
    }

    bool keepsFrames;
    std::vector<Row> rows;
    std::vector<Profiler::Total> totals;
    double lastCpu = Scheduled().first, lastWaiting = Scheduled().second;
};

}  // namespace

Figures DrawnRun(double launched, const std::string& framesPath) {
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
    FrameLog log(!framesPath.empty());
    const auto countedFrame = [&] {
        DrawFrame();
        draws += Graphics::Stats().draws;
        triangles += Graphics::Stats().triangles;
        log.Add();
    };
    Profiler::enabled = true;
    Durations frames = Tour(countedFrame, FewestVehicles, figures);
    if (!framesPath.empty() && !log.Write(framesPath, frames)) throw std::runtime_error(Files::LastError());
    std::ranges::sort(frames);
    figures["city_fps"] = frames.size() / Sum(frames);
    figures["city_worst_frame_ms"] = frames.back() * Milliseconds;
    figures["frame_median_ms"] = frames[frames.size() / 2] * Milliseconds;
    figures["frame_99th_percentile_ms"] = frames[frames.size() * 99 / 100] * Milliseconds;
    figures["draws"] = draws / frames.size();
    figures["triangles"] = triangles / frames.size();
    for (const Profiler::Total& stage : log.Totals()) {
        figures["ms " + stage.name] = stage.seconds * Milliseconds / frames.size();
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    figures["peak_rss_mib"] = usage.ru_maxrss / KibPerMib;
    AudioDevice::Close();
    return figures;
}

Figures SimulatedRun(int vehicles, const std::string& hashPath) {
    Figures figures;
    StartGame();
    OpenMapChoice();
    EnterCity();
    if (vehicles > FewestVehicles) MakeRoomFor(vehicles);
    FillStreets(vehicles);
    if (hashPath.empty()) {
        Tour(SimulateFrame, vehicles, figures);
        return figures;
    }
    std::uint64_t hash = BodyHashSeed;
    Tour(
        [&] {
            SimulateFrame();
            hash = HashBodies(hash);
        },
        vehicles, figures);
    if (!Files::Write(hashPath, fmt::format("{:016x} metres {}\n", hash, figures.At("metres")))) {
        throw std::runtime_error(Files::LastError());
    }
    return figures;
}

}  // namespace bench
