#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/App.h"
#include "engine/core/Profiler.h"
#include "engine/render/Graphics.h"

namespace engine {
namespace {

constexpr int SmallestWidth = 480, SmallestHeight = 270;
constexpr Vec2 UnseenSize{16, 16};

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// Left to itself the allocator soon serves whole pictures from its heap, where they leave holes that it never gives
// back.
void KeepPicturesOffTheHeap() {
#ifdef __GLIBC__
    constexpr int Mebibyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, Mebibyte);
    // Above what a frame takes and frees, which would otherwise be fetched from the system in every frame.
    mallopt(M_TRIM_THRESHOLD, 8 * Mebibyte);
    // What a painting thread has freed is of use to the game only in a heap that they share.
    mallopt(M_ARENA_MAX, 1);
#endif
}

void StartVideo() {
    KeepPicturesOffTheHeap();
    // The software rasteriser filters textures faster in floats than in its packed bytes. Other drivers ignore this.
    SDL_setenv("GALLIVM_PERF", "no_aos_sampling", SDL_FALSE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Wayland cannot work without this folder, and says so on standard error when it is tried.
    if (SDL_GetPlatform() == std::string_view("Linux") && !SDL_getenv("XDG_RUNTIME_DIR")) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("No display");
}

// Without a display the library falls back on a driver that shows nothing, unless one was asked for by name.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Keeps its shape, but no larger than the display leaves room for, so that no edge is cut off.
Vec2 FittedToDisplay(Vec2 size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || size.x <= 0 || size.y <= 0) return size;
    const float scale = std::min({1.0f, static_cast<float>(usable.w) / size.x, static_cast<float>(usable.h) / size.y});
    return {std::floor(size.x * scale), std::floor(size.y * scale)};
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title) {
    StartVideo();
    if (FellBackToNoDisplay()) throw std::runtime_error("No display to open a window on");
    std::unique_ptr<Window> opened(new Window);
    const unsigned fullScreen = App::isMobile ? SDL_WINDOW_FULLSCREEN : 0;
    opened->Create(title, FittedToDisplay(Screen::Size()),
                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | fullScreen);
    SDL_SetWindowMinimumSize(opened->window, SmallestWidth, SmallestHeight);
    // A late frame tears rather than waits for the next refresh, where that is on offer.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    Screen::Resize(opened->PixelSize());
    return opened;
}

void Window::StartUnseenGraphics() {
    if (Graphics::IsRunning()) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    StartVideo();
    std::unique_ptr<Window> opened(new Window);
    opened->Create("", UnseenSize, SDL_WINDOW_HIDDEN);
    // Declared once the driver is loaded, so that at exit it closes before the driver does.
    static std::unique_ptr<Window> unseen;
    unseen = std::move(opened);
}

void Window::Create(const std::string& title, Vec2 size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                              RoundToInt(size.y), SDL_WINDOW_OPENGL | flags);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail("No OpenGL ES 3.0");
    Graphics::Start();
}

Window::~Window() {
    Graphics::Stop();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::PixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 Window::ToPixels(Vec2 windowPoint) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window, &width, &height);
    return Scale(Vec2{windowPoint.x / width, 1 - windowPoint.y / height}, PixelSize());
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::Present() {
    const ProfilerMarker marker("Draw: present");
    SDL_GL_SwapWindow(window);
}

}  // namespace engine
