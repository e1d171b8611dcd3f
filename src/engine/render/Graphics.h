// Graphics draws the scene and the overlay. It only reads the game, which runs whole without it.
#pragma once

#include "engine/core/Event.h"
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

    // Draws a frame of Screen::Size() into the window, and has `show` put it on the display. With a software
    // rasteriser its threads fill in the frame while the game prepares the next, and `show` is called while the next
    // is drawn.
    static void DrawFrame(const Action& show);
    // Draws a frame off screen. It is complete on return, unless `overlapped`: then it is filled in while the next
    // is prepared, as one drawn into the window is.
    static void DrawFrameUnseen(bool overlapped = false);
    // What is on the screen off screen now: the last frame drawn, once it is filled in.
    static PixelBuffer ReadUnseen();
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
