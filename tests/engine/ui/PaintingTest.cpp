/*
 * Draws interfaces and scene text without showing a window, captures the frame and judges it by
 * its pixels, counted from the bottom left. Painted starts the graphics, opens a canvas with a
 * black backdrop and returns the picture. Shapes are checked by their red area and orientation by
 * single pixels that would differ if the picture were flipped.
 */
#include "Interface.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Text3D.h"

using namespace engine;
using namespace test;
using kit::Align;

namespace {

// On black, so that a channel reads as coverage.
PixelBuffer Painted(const std::function<void(Object& canvas)>& build) {
    Window::StartUnseenGraphics();
    OpenInterface([&](Object& canvas) {
        // Comes before build, so that whatever build adds is painted over the black.
        kit::Scrim(canvas).Tint(Color::Black);
        build(canvas);
    });
    return Graphics::CaptureFrame();
}

int RedPixels(const PixelBuffer& picture, int fromX, int toX) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        // An edge pixel counts when it is more than half covered. The limit on green keeps white
        // out.
        for (int x = fromX; x < toX; ++x) count += picture.Pixel(x, y).r > 0.5f && picture.Pixel(x, y).g < 0.2f;
    }
    return count;
}

TEST(Painting, MasksFillsAndGroupsShapeWhatIsDrawn) {
    const PixelBuffer picture = Painted([](Object& canvas) {
        const auto square = [&](const char* name, float x) {
            return kit::Plate(canvas, name, Color::Red).Size(200).At(Align::BottomLeft, x, 0);
        };
        const auto round = square("Round", 0).Tint(Color::Clear);
        // A radius of half the side makes the mask a circle. It must clip the much larger plate
        // inside even though its own plate is clear.
        round.Add<ui::Mask>().cornerRadius = 100;
        kit::Plate(round, "Inside", Color::Red).Size(900);
        const auto bar = square("Bar", 300), dial = square("Dial", 600);
        bar->fill = ui::Fill::Horizontal;
        dial->fill = ui::Fill::Radial;
        bar->fillAmount = dial->fillAmount = 0.75f;
        square("Faded", 900).Add<ui::CanvasGroup>().alpha = 0.25f;
    });
    EXPECT_NEAR(RedPixels(picture, 0, 300), Pi * 100 * 100, 200);
    EXPECT_NEAR(RedPixels(picture, 300, 450), 150 * 200, 200);
    EXPECT_EQ(RedPixels(picture, 450, 600), 0);
    EXPECT_NEAR(RedPixels(picture, 600, 900), 150 * 200, 200);
    // The empty quarter of the dial is the upper left one; the filled three cover as much as 150
    // by 200.
    EXPECT_EQ(picture.Pixel(650, 150).r, 0);
    // A quarter of full red over black; too faint for RedPixels to count.
    EXPECT_NEAR(picture.Pixel(1000, 100).r, 0.25f, 0.02f);
}

TEST(Painting, TextsIconsAndWrittenTexturesShowTheRightWayUp) {
    const PixelBuffer picture = Painted([](Object& canvas) {
        kit::Label(canvas, "Letter", "<color=red>L</color>").FontSize(400).Size(400).At(Align::Left);
        kit::Icon(canvas, "south_east", 240, Color::Red);
        PixelBuffer pixels(2, 8, Color::Blue);
        pixels.SetRect(0, 0, 2, 4, Color::Green);
        kit::Group(canvas, "Raw").At(Align::BottomRight).Add<ui::RawImage>().texture =
            Texture::Create(pixels, Texture::Flat);
    });
    // On the foot of the L, with the empty space beside its stem above it. The arrow likewise has
    // its head in the lower right, and row 0 of the pixel buffer is the bottom one.
    EXPECT_EQ(picture.Pixel(170, 235), Color::Red);
    EXPECT_EQ(picture.Pixel(170, 485), Color::Black);
    EXPECT_EQ(picture.Pixel(700, 340), Color::Red);
    EXPECT_EQ(picture.Pixel(700, 420), Color::Black);
    EXPECT_EQ(picture.Pixel(1230, 10), Color::Green);
    EXPECT_EQ(picture.Pixel(1230, 90), Color::Blue);
}

TEST(Painting, TextInTheSceneFacesTheViewerAndFollowsChanges) {
    Window::StartUnseenGraphics();
    Object::Create("Camera").Add<Camera>();
    Object& sign = Object::Create("Sign");
    sign.transform().SetPosition({0, 0, 3});
    auto& text = sign.Add<ui::Text3D>();
    text.color = Color::Red;
    text.SetText("W .");
    const PixelBuffer picture = Graphics::CaptureFrame();
    // The wide W must be left of the small dot; seen from behind, the two would change sides.
    EXPECT_GT(RedPixels(picture, 0, 640), RedPixels(picture, 640, 1280) + 1000);
    text.SetText("");
    // No frames are run in between, so the capture itself must pick up the new text.
    EXPECT_EQ(RedPixels(Graphics::CaptureFrame(), 0, 1280), 0);
}

}  // namespace
