// The playtest driver: runs the real game with no display and plays it by a script, one command a line.
#pragma once

#include <map>
#include <stdexcept>

#include "engine/math/Vector.h"
#include "support/Harness.h"

namespace test {

struct PlaytestOptions {
    engine::Vec2 size{1280, 720};
    std::uint64_t seed = 1;
    std::string clock{DefaultClock};
    std::string language = "English";  // the system's
    // How the advertisement consent has been answered: "ok", "none" (given, but none loads), "refused", or "ask".
    std::string ads = "ok";
    // A build index or a name, for starting elsewhere than at the title.
    std::string scene = "0";
};

struct CommandFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

// The words after a command's name. Each accessor throws CommandFailure for a missing or malformed one.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    int Count() const { return static_cast<int>(words.size()) - 1; }
    const std::string& Command() const { return words.front(); }
    // As written, with its quotes.
    const std::string& Word(int index) const;
    // Without them.
    std::string Text(int index) const;
    float Number(int index) const;

private:
    std::vector<std::string> words;
};

// A command's name may be two words: "until scene".
using Commands = std::map<std::string, std::function<void(const Arguments&)>>;

// Applies the options and opens the first scene.
void StartGame(const PlaytestOptions& options = {});
// Runs the lines in order, but for empty ones and "# comments", until one fails or the game quits.
void Play(std::string_view script);

}  // namespace test
