// The EventPump hands what the system reports to Input and App: fingers, mouse, keys, tilt, focus, pause and quit.
#pragma once

#include <cstdint>
#include <map>

union SDL_Event;

namespace engine {

class Window;

class EventPump {
public:
    // From now on SIGINT and SIGTERM ask the game to quit.
    explicit EventPump(const Window& window);

    void Pump();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);

    const Window& window;
    std::map<std::int64_t, int> touchIds;  // by the system's finger id
    int lastTouchId = 0;
    bool mouseDown = false;
};

}  // namespace engine
