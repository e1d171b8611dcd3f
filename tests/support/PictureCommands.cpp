/*
 * Adds the command that saves a frame as a PNG and prints what drawing it took.
 */
#include "support/PictureCommands.h"

#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Files.h"

using namespace engine;

namespace test {

void AddPictureCommands(Commands& commands) {
    commands["shot"] = [](const Arguments& arguments) {
        const std::string path = arguments.Text(0);
        // Graphics start here, ahead of the capture, not when the command is registered.
        Window::StartUnseenGraphics();
        // Throwing before the print means that a printed line stands for a saved picture.
        if (!Graphics::CaptureFrame().SavePng(path)) throw CommandFailure(Files::LastError());
        const RenderStats stats = Graphics::Stats();
        fmt::print("{}: {} draws, {} triangles (shadows, every cascade: {} and {}; interface: {} draws)\n", path,
                   stats.draws, stats.triangles, stats.shadowDraws, stats.shadowTriangles, stats.overlayDraws);
    };
}

}  // namespace test
