// The Platform tells the engine about the device, and runs the game in a window.
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {

class Platform {
public:
    // The assets beside the executable.
    static std::string AssetFolder();
    // The user's own folder for this game, made when missing. Throws when there can be none.
    static std::string DataFolder(const std::string& game);
    // The user's first language, in English.
    static std::string SystemLanguage();
    // The Android system's API level; 0 on any other system.
    static int AndroidApiLevel();

    // Opens the window, calls `start`, and runs frames until the game quits. Gives the process's exit status; what
    // keeps the game from starting is one line on standard error.
    static int Run(const std::string& game, const Action& start);
};

}  // namespace engine
