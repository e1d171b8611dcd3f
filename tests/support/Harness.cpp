/*
 * Keeps the process-wide state that tests share: the log lines, the error texts they allow and the
 * function that runs a frame. PrepareProcess sets the asset folder and the log sink, so it goes
 * before whatever reads assets or checks the log. UseCopyOfDataTables builds on both folders and
 * goes after UseFreshDataFolder. Waiting by count, by seconds or by condition ends in the one
 * frame function, so a replaced runner serves them all.
 */
#include "support/Harness.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "content/Content.h"
#include "engine/core/App.h"
#include "engine/core/DateTime.h"
#include "engine/core/Text.h"
#include "engine/math/Random.h"
#include "engine/storage/Files.h"
#include "support/FrameRunner.h"

using namespace engine;

namespace test {
namespace {

// Never destroyed, so lines logged while statics are torn down still have a place to go.
auto& lines = *new std::vector<LogLine>;
// Every crash in traffic logs this line, and any drive through the city may have one.
std::vector<std::string> allowedErrors{"Please enable a vehicle physics package!"};
Action runFrame = [] { App::Frame(FrameSeconds); };

struct TemporaryFolder {
    std::string path = std::filesystem::temp_directory_path() / "slipangle-XXXXXX";
    // A forked child inherits this object; comparing process ids leaves the removal to the process
    // that made the folder.
    pid_t owner = getpid();

    TemporaryFolder() {
        // mkdtemp writes the final name over the X's, in place.
        if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make " + path);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (getpid() == owner) std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

void PrepareProcess() {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Files::assetFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    Log::SetSink([](LogLevel level, std::string_view text) {
        lines.push_back({level, std::string(text)});
        Log::Print(level, text);
    });
    Clock::Set(DefaultClock);
    Random::Seed(1);
    SeedGuids(1);
    content::RegisterContent();
}

void UseFreshDataFolder() {
    static const TemporaryFolder folder;
    Files::dataFolder = folder.path;
}

void UseCopyOfDataTables() {
    namespace fs = std::filesystem;
    const fs::path copy = Files::dataFolder + "/assets";
    fs::create_directory(copy);
    // Links everything but the data folder, which is copied below, so that writes to the tables
    // don't reach the originals.
    for (const auto& entry : fs::directory_iterator(Files::assetFolder)) {
        if (entry.path().filename() != "data") fs::create_symlink(entry, copy / entry.path().filename());
    }
    fs::copy(Files::assetFolder + "/data/", copy / "data", fs::copy_options::recursive);
    Files::assetFolder = copy;
}

void SetFrameRunner(Action runner) {
    runFrame = std::move(runner);
}

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) runFrame();
}

void RunFor(float seconds) {
    RunFrames(RoundToInt(seconds / FrameSeconds));
}

bool RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and after the last: one second gives up to 60
    // frames and 61 tests.
    for (int left = RoundToInt(seconds / FrameSeconds); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

const std::vector<LogLine>& LogLines() {
    return lines;
}

int Logged(std::string_view text) {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const LogLine& line) { return Contains(line.text, text); }));
}

void AllowError(std::string text) {
    allowedErrors.push_back(std::move(text));
}

std::vector<std::string> UnexpectedErrors() {
    std::vector<std::string> errors;
    for (const LogLine& line : lines) {
        const auto allows = [&](const std::string& text) { return Contains(line.text, text); };
        if (line.level == LogLevel::Error && std::ranges::none_of(allowedErrors, allows)) errors.push_back(line.text);
    }
    return errors;
}

}  // namespace test
