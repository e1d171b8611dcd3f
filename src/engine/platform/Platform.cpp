#include "engine/platform/Platform.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#ifdef __ANDROID__
#include <android/api-level.h>
#endif

#include "engine/audio/AudioDevice.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Profiler.h"
#include "engine/core/Time.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr int MinimizedFrameRate = 10;

constexpr std::pair<std::string_view, const char*> LanguageNames[] = {
    {"ar", "Arabic"},   {"de", "German"},     {"en", "English"}, {"es", "Spanish"}, {"fr", "French"}, {"it", "Italian"},
    {"ja", "Japanese"}, {"pt", "Portuguese"}, {"ru", "Russian"}, {"tr", "Turkish"}, {"zh", "Chinese"}};

std::string TakeFolder(char* path, const char* purpose) {
    if (!path) throw std::runtime_error(fmt::format("No folder for {}: {}", purpose, SDL_GetError()));
    std::string folder = path;
    SDL_free(path);
    folder.pop_back();  // the slash
    return folder;
}

// Holds frames to a steady rate.
class FramePacer {
public:
    // Waits until the next frame is due, and gives the seconds since the last began.
    float Wait(int framesPerSecond) {
        // Counting from when the last frame was due keeps oversleeping from adding up; a late frame is not made up for.
        due = std::max(due + (framesPerSecond > 0 ? 1.0 / framesPerSecond : 0), Profiler::Seconds());
        std::this_thread::sleep_for(std::chrono::duration<double>(due - Profiler::Seconds()));
        const double now = Profiler::Seconds();
        return static_cast<float>(now - std::exchange(lastFrame, now));
    }

private:
    double lastFrame = Profiler::Seconds();
    double due = lastFrame;
};

void RunFrames(Window& window, EventPump& events) {
    const Action draw = [&window] {
        if (window.IsMinimized()) return;
        Graphics::DrawFrame([&window] { window.Present(); });
        // One a frame while the first screens are up, so that neither the start nor the driving waits for them.
        Graphics::WarmUpOne();
    };
    // The first screen does not wait for the sound device.
    events.Pump();
    App::Frame(Time::PhysicsStep, draw);
    if (!AudioDevice::Open()) Log::Warning("There is no sound device; the game will be silent.");

    FramePacer pacer;
    while (!App::IsQuitRequested()) {
        const float seconds = pacer.Wait(window.IsMinimized() ? MinimizedFrameRate : App::targetFrameRate);
        events.Pump();
        App::Frame(seconds, draw);
    }
}

}  // namespace

std::string Platform::AssetFolder() {
    return TakeFolder(SDL_GetBasePath(), "the assets") + "/assets";
}

std::string Platform::DataFolder(const std::string& game) {
    // Set but empty counts as unset, as the base directory rules say; otherwise progress would go to "/<game>".
    if (const char* home = std::getenv("XDG_DATA_HOME"); home && !*home) unsetenv("XDG_DATA_HOME");
    return TakeFolder(SDL_GetPrefPath("", game.c_str()), "saved games");
}

std::string Platform::SystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    const std::string code = locales && locales->language ? locales->language : "en";
    SDL_free(locales);
    for (const auto& [known, name] : LanguageNames) {
        if (known == code) return name;
    }
    return "Unknown";
}

int Platform::AndroidApiLevel() {
#ifdef __ANDROID__
    return android_get_device_api_level();
#else
    return 0;
#endif
}

int Platform::Run(const std::string& game, const Action& start) {
    try {
        const std::string_view system = SDL_GetPlatform();
        App::isMobile = system == "Android" || system == "iOS";
        App::systemLanguage = SystemLanguage();
        Files::assetFolder = AssetFolder();
        const std::unique_ptr<Window> window = Window::Open(game);
        Files::dataFolder = DataFolder(game);
        EventPump events(*window);
        start();
        RunFrames(*window, events);
        App::Shutdown();
        AudioDevice::Close();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        const std::string message = fmt::format("{} cannot run. {}", game, failure.what());
        fmt::print(stderr, "{}\n", message);
        // One who started the game from an icon sees no terminal. Without a display this shows nothing.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, game.c_str(), message.c_str(), nullptr);
        return EXIT_FAILURE;
    }
}

}  // namespace engine
