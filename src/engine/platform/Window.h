// The Window is where Graphics draws: on the display, or nowhere for screenshots and tests.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector.h"

struct SDL_Window;

namespace engine {

class Window {
public:
    // Starts Graphics. Throws a one-line reason when there is no display or no OpenGL ES 3.
    static std::unique_ptr<Window> Open(const std::string& title);
    // Starts Graphics without a display, for the rest of the process, unless it is running. Throws likewise.
    static void StartUnseenGraphics();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    Vec2 PixelSize() const;
    // A place as the window system gives it, in pixels with y up.
    Vec2 ToPixels(Vec2 windowPoint) const;
    bool IsMinimized() const;
    void Present();

private:
    Window() = default;
    void Create(const std::string& title, Vec2 size, unsigned flags);

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace engine
