// Graphics draws the scene and the overlay. It only reads the game, which runs whole without it.
#pragma once

#include "engine/render/PixelBuffer.h"

namespace engine {

class Camera;
struct SceneView;

struct RenderStats {
    int draws = 0;      // over all passes
    int triangles = 0;  // over all passes
    int shadowDraws = 0;
    int shadowTriangles = 0;
    int overlayDraws = 0;
};

class Graphics {
public:
    // The platform calls these, with an OpenGL ES 3 context current in between.
    static void Start();
    static void Stop();
    static bool IsRunning();

    // Draws a frame of Screen::Size() into the window.
    static void DrawFrame();
    // Draws a frame off screen and waits until it is complete.
    static void DrawFrameUnseen();
    // Draws a frame off screen, with every picture in it rendered, and reads it back.
    static PixelBuffer CaptureFrame();
    // What one camera sees, without post-processing or overlay; it need not be enabled.
    static PixelBuffer Capture(const Camera& camera, int width, int height);
    static PixelBuffer Capture(const SceneView& view, int width, int height);

    // Get shaders ready, so that none stalls a later frame: one more (false when none was left), or all.
    static bool WarmUpOne();
    static void WarmUp();

    // Of the last frame.
    static RenderStats Stats();
};

}  // namespace engine
