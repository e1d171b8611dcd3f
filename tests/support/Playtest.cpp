/*
 * Plays a script against the running game. StartGame applies the options and opens a scene, then
 * Play hands each line to RunLine, which splits it into Arguments and looks the command up in one
 * table. Commands report trouble by throwing CommandFailure; Play puts the line's text in front
 * and throws it on, which ends the script. Commands that need game time to pass run frames through
 * the harness.
 */
#include "support/Playtest.h"

#include <unistd.h>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Scenes.h"
#include "packages/ads/Ads.h"
#include "support/Autopilot.h"
#include "support/PictureCommands.h"
#include "support/Touches.h"

using namespace engine;

namespace test {
namespace {

void UntilScene(const Arguments& arguments) {
    const std::string scene = arguments.Text(0);
    // A name that is no number parses to an empty optional, which equals no index.
    if (!RunUntil([&] { return Scenes::ActiveName() == scene || ParseInt(scene) == Scenes::ActiveIndex(); })) {
        throw CommandFailure("the scene is still " + Scenes::ActiveName());
    }
    RunFrames();
}

// Whether the argument is the first of its two possible words.
bool Choice(const Arguments& arguments, int index, std::string_view yes, std::string_view no) {
    const std::string& word = arguments.Word(index);
    if (word != yes && word != no) throw CommandFailure(fmt::format("expected {} or {}", yes, no));
    return word == yes;
}

void PressKey(const Arguments& arguments) {
    const std::optional<Key> key = ParseEnum<Key>(arguments.Word(0), true);
    if (!key) throw CommandFailure("there is no such key");
    // With the key alone this is a tap: down, a frame, up, a frame. With "down" or "up" the key
    // stays as set, so a script can hold it across other commands.
    Input::FeedKey(*key, arguments.Count() == 1 || Choice(arguments, 1, "down", "up"));
    RunFrames();
    if (arguments.Count() > 1) return;
    Input::FeedKey(*key, false);
    RunFrames();
}

void PrintTree(const Object& object, int depth) {
    std::vector<std::string> components;
    for (const auto& component : object.GetAll<Component>()) components.push_back(component->TypeName());
    const Vec3 at = object.transform().Position(), turn = object.transform().Euler();
    // The empty string padded to twice the depth makes the indent.
    fmt::print("{:{}}{}{} [{}] at {:.2f} {:.2f} {:.2f}, turned {:.0f} {:.0f} {:.0f}\n", "", depth * 2, object.Name(),
               object.IsActiveSelf() ? "" : " (inactive)", Join(components, ", "), at.x, at.y, at.z, turn.x, turn.y,
               turn.z);
    for (const auto& child : object.Children()) PrintTree(*child, depth + 1);
}

void PrintTrees(const Arguments& arguments) {
    const auto roots = arguments.Count() == 0 ? RootObjects() : FindObjects(arguments.Text(0), Inactive::Include);
    if (roots.empty()) throw CommandFailure("there is no such object");
    for (const auto& root : roots) PrintTree(*root, 0);
}

void Kill(const Arguments&) {
    // _exit doesn't flush stdio, so the printed lines must go out first.
    std::fflush(stdout);
    _exit(App::FaultCount() == 0 ? 0 : 1);
}

Commands AllCommands() {
    Commands commands{
        {"wait", [](const Arguments& arguments) { RunFor(arguments.Number(0)); }},
        {"until scene", UntilScene},
        {"key", PressKey},
        {"focus", [](const Arguments& arguments) { App::SetFocus(Choice(arguments, 0, "on", "off")); }},
        {"quit", [](const Arguments&) { App::RequestQuit(); }},
        {"kill", Kill},
        {"tree", PrintTrees},
        {"pref", [](const Arguments& arguments) { fmt::print("{}\n", Prefs::Describe(arguments.Text(0))); }},
    };
    AddDrivingCommands(commands);
    AddPictureCommands(commands);
    AddTouchCommands(commands);
    return commands;
}

void RunLine(const std::string& line) {
    // Built when the first line runs, then kept for the rest.
    static const Commands commands = AllCommands();
    Arguments arguments(line);
    auto command = commands.find(arguments.Command());
    if (command == commands.end() && arguments.Count() > 0) {
        // For "until scene City", "until" alone isn't found, so "until scene" is tried. The
        // arguments are then parsed again from " scene City", which makes "scene" the command and
        // City argument 0.
        command = commands.find(arguments.Command() + ' ' + arguments.Word(0));
        arguments = Arguments(line.substr(arguments.Command().size()));
    }
    if (command == commands.end()) throw CommandFailure("there is no such command");
    command->second(arguments);
}

}  // namespace

// Starts with one empty word, so back() is valid at once and a blank line counts no arguments.
Arguments::Arguments(std::string_view line) : words(1) {
    bool quoted = false;
    for (char c : Trim(line)) {
        // Toggled before the space test, so spaces between quotes stay in the word: tree "Drift
        // Track" has one argument. The quotes themselves are kept until Text strips them.
        quoted ^= c == '"';
        if (c != ' ' || quoted) {
            words.back() += c;
        } else if (!words.back().empty()) {
            // Reached only after a word with content, so a run of spaces separates just once.
            words.emplace_back();
        }
    }
}

const std::string& Arguments::Word(int index) const {
    if (index >= Count()) throw CommandFailure("an argument is missing");
    return words[index + 1];
}

std::string Arguments::Text(int index) const {
    return Replace(Word(index), "\"", "");
}

float Arguments::Number(int index) const {
    if (const std::optional<float> number = ParseFloat(Word(index))) return *number;
    throw CommandFailure(Word(index) + " is not a number");
}

void StartGame(const PlaytestOptions& options) {
    // Clock, seeds and settings come before the scene opens, so that its first frame already runs
    // under them.
    if (!Clock::Set(options.clock)) throw CommandFailure(fmt::format("the clock must read like {}", DefaultClock));
    Random::Seed(options.seed);
    // A later launch must not hand out the ids that an earlier one has stored.
    SeedGuids(options.seed ^
              std::hash<std::string>{}(Files::Read(Files::dataFolder + "/preferences.json").value_or("")));
    Screen::Resize(options.size);
    App::systemLanguage = options.language;
    ads::hasFill = options.ads != "none";
    // "none" counts as consent given, though hasFill is false; "ask" leaves the question
    // unanswered.
    if (options.ads != "ask") ads::AnswerConsent(options.ads != "refused");
    if (const std::optional<int> index = ParseInt(options.scene)) {
        Scenes::Open(*index);
    } else {
        Scenes::Open(options.scene);
    }
    RunFrames();
}

void Play(std::string_view script) {
    for (const std::string& written : Split(script, '\n')) {
        const std::string line = Trim(written);
        // After a quit request the remaining lines are passed over without an error.
        if (line.empty() || line.starts_with('#') || App::IsQuitRequested()) continue;
        try {
            RunLine(line);
        } catch (const CommandFailure& failure) {
            throw CommandFailure(line + ": " + failure.what());
        }
    }
}

}  // namespace test
