// The playtest program: plays the game by a script, for a developer's eyes.
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/core/App.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "support/Playtest.h"

using namespace engine;

namespace {

// Takes text such as "1280x720". A lone "1280" would serve as both the front and the back, so it
// is the count of sides that refuses it. A side that is no number becomes 0 and is refused as too
// small.
Vec2 ParseSize(const std::string& text) {
    constexpr int LargestSide = 8192;
    const std::vector<std::string> sides = Split(text, 'x');
    const int width = ParseInt(sides.front()).value_or(0), height = ParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) <= 0 || std::max(width, height) > LargestSide) {
        throw test::CommandFailure("the size must read like 1280x720");
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

void PlayFile(const std::string& path) {
    if (path == "-") {
        // Plays each line as it arrives, so that commands can be typed or piped in while the game
        // runs. The quit request is tested first, or the loop would wait for one more line after
        // it. A file, in contrast, is played as one script.
        for (std::string line; !App::IsQuitRequested() && std::getline(std::cin, line);) test::Play(line);
    } else if (const std::optional<std::string> script = Files::Read(path)) {
        test::Play(*script);
    } else {
        throw test::CommandFailure(Files::LastError());
    }
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only a mistake in the options throws outside the try, and ends it.
int main(int argc, char** argv) {
    test::PlaytestOptions options;
    std::string script, size = "1280x720";
    CLI::App program("Plays Slipangle by a script, with no display. The commands are in docs/playtest.md.");
    program.add_option("--data", Files::dataFolder, "Data folder; a fresh temporary one by default");
    program.add_option("--size", size, "Screen size in pixels")->capture_default_str();
    program.add_option("--seed", options.seed, "Random seed")->capture_default_str();
    program.add_option("--clock", options.clock, "Local time at launch")->capture_default_str();
    program.add_option("--language", options.language, "The system's language")->capture_default_str();
    program.add_option("--ads", options.ads, "How advertisements behave")
        ->check(CLI::IsMember({"ok", "none", "refused", "ask"}))
        ->capture_default_str();
    program.add_option("--scene", options.scene, "First scene, by build index or name")->capture_default_str();
    program.add_option("script", script, "Script file, or - for standard input")->required();
    // On --help or a mistake in the options this macro returns from main itself, before a game has
    // been started.
    CLI11_PARSE(program, argc, argv);

    bool failed = false;
    try {
        test::PrepareProcess();
        if (Files::dataFolder.empty()) test::UseFreshDataFolder();
        // Parsed inside the try, so that a bad size is reported in the same way as a mistake in
        // the script.
        options.size = ParseSize(size);
        test::StartGame(options);
        PlayFile(script);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "playtest: {}\n", failure.what());
        failed = true;
    }
    // Reached after a failure as well, since the catch above only notes it.
    App::Shutdown();
    // A script that ran to its end still gives 1 if the app counted faults on the way.
    return failed || App::FaultCount() > 0 ? 1 : 0;
}
