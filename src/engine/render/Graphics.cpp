#include "engine/render/Graphics.h"

#include <stdexcept>

#include "engine/core/App.h"
#include "engine/core/Profiler.h"
#include "engine/render/gl/OverlayPass.h"
#include "engine/render/gl/PostPass.h"
#include "engine/render/gl/ScenePass.h"

namespace engine {
namespace {

using namespace gl;

// A screen full of item pictures fills in over a few frames, and does not stall one.
constexpr double PaintingSecondsPerFrame = 0.02;
constexpr float SmallestRenderScale = 0.1f, LargestRenderScale = 2;

// One program, in one state, that a scene is likely to need.
struct Sample {
    Material material;
    bool pointLights = false;
};

std::vector<Sample> SamplesToPrepare() {
    TexturePtr texture = Texture::Create(PixelBuffer(4, 4, Color::White));
    std::vector<Sample> samples;
    const auto add = [&](Material material, bool alsoLit) {
        for (const TexturePtr& map : {TexturePtr(), texture}) {
            material.SetMainTexture(map);
            samples.push_back({material});
            if (alsoLit) samples.push_back({material, true});
        }
    };
    for (const Shader shader : {Shader::Glass, Shader::Lamp}) samples.push_back({Material(shader)});
    for (const Shader shader : {Shader::Unlit, Shader::Particle, Shader::Text}) add(Material(shader), false);
    Material fading(Shader::Unlit);
    fading.blend = BlendMode::Alpha;
    add(fading, false);
    Material glow(Shader::Particle);
    glow.blend = BlendMode::Additive;
    add(glow, false);
    Material lit(Shader::Lit);
    for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Opaque}) {
        lit.blend = blend;
        add(lit, true);
    }
    lit.SetFloat("_Smoothness", 1);
    add(lit, true);
    // The driver compiles apart for sides that are not powers of two, which those of vinyls and patterns are not.
    texture = Texture::Create(PixelBuffer(6, 6, Color::White));
    Material paint(Shader::CarPaint);
    paint.SetFloat("_UseSkin", 1);
    add(paint, true);
    paint.SetTexture("_Face", texture);
    add(paint, true);
    return samples;
}

class Pipeline {
public:
    Pipeline();

    void DrawFrame(const std::function<void(PixelSize)>& beginScreen, double paintingSeconds);
    void DrawUnseen(double paintingSeconds);
    PixelBuffer Capture(const SceneView& view, PixelSize size);
    // False when there was none left.
    bool PrepareOne();

    Device device;
    ScenePass scenePass{device};
    RenderTarget unseenScreen{RenderTarget::Depth::Without};

private:
    void FillOverlay(double paintingSeconds);
    void DrawIntoTextures();
    bool DrawCameras(PixelSize screen);
    void PreparePost(const PostProfile& profile);
    void PrepareOverlay();

    PostPass postPass{device};
    OverlayPass overlayPass{device};
    RenderTarget scene{RenderTarget::Depth::With};
    Overlay overlay;
    RenderTarget scratch{RenderTarget::Depth::With};
    std::vector<Action> preparations;  // the last goes first
};

Pipeline::Pipeline() {
    for (const Sample& sample : SamplesToPrepare()) {
        preparations.push_back([this, sample] { scenePass.Prepare(sample.material, sample.pointLights, scratch); });
    }
    const PostProfile outOfFocus{.depthOfField = std::make_shared<DepthOfField>(DepthOfField{.active = true})};
    for (const PostProfile& profile : {*PostProfile::High(), *PostProfile::Medium(), outOfFocus}) {
        preparations.push_back([this, profile] { PreparePost(profile); });
    }
    preparations.push_back([this] { PrepareOverlay(); });
}

// An empty view is all sky, which gets that ready too.
void Pipeline::PreparePost(const PostProfile& profile) {
    scenePass.Draw({}, scratch, {2, 2});
    RenderTarget screen(RenderTarget::Depth::Without);
    postPass.Draw(scratch, profile, [&screen] { screen.Begin({1, 1}); });
}

void Pipeline::PrepareOverlay() {
    const TexturePtr texture = Texture::Create(PixelBuffer(4, 4), Texture::Flat);
    const OverlayVertex corners[4];
    Overlay styles;
    for (const TexturePtr& mask : {TexturePtr(), texture}) {
        styles.AddQuads({.mask = mask}, corners);
        styles.AddQuads({.texture = texture, .mask = mask}, corners);
        styles.AddQuads({.texture = texture, .mode = OverlayMode::DistanceField, .mask = mask}, corners);
    }
    scratch.Begin({1, 1});
    overlayPass.Draw(styles, scratch.Size());
}

void Pipeline::DrawFrame(const std::function<void(PixelSize)>& beginScreen, double paintingSeconds) {
    const PixelSize screen = PixelSize::Of(Screen::Size());
    FillOverlay(paintingSeconds);
    device.stats = {};
    DrawIntoTextures();
    const bool hasScene = DrawCameras(screen);

    const ProfilerMarker marker("Draw: post and overlay");
    if (hasScene) {
        const PostVolume* volume = PostVolume::Latest();
        postPass.Draw(scene, volume && volume->profile ? *volume->profile : PostProfile{},
                      [&] { beginScreen(screen); });
    } else {
        beginScreen(screen);
        device.Clear(Color::Black);
    }
    overlayPass.Draw(overlay, screen);
    overlay.Clear();
}

void Pipeline::DrawUnseen(double paintingSeconds) {
    DrawFrame([this](PixelSize size) { unseenScreen.Begin(size); }, paintingSeconds);
}

void Pipeline::FillOverlay(double paintingSeconds) {
    const ProfilerMarker marker("Draw: interface");
    if (Overlay::painter) Guarded(nullptr, [this] { Overlay::painter(overlay); });
    const double deadline = Profiler::Seconds() + paintingSeconds;
    for (const Overlay::Batch& batch : overlay.Batches()) {
        const Texture* texture = batch.style.texture.get();
        if (texture && !texture->IsPainted() && Profiler::Seconds() < deadline) {
            Guarded(nullptr, [texture] { texture->Pixels(); });
        }
    }
}

void Pipeline::DrawIntoTextures() {
    for (const Camera* camera : Camera::Active()) {
        if (!camera->target) continue;
        const PixelSize size = PixelSize::Of(camera->PixelSize());
        camera->target->SetPixels(Capture(SceneView::Of(*camera, size.Aspect()), size));
    }
}

bool Pipeline::DrawCameras(PixelSize screen) {
    const std::vector<Camera*> cameras = Camera::OnScreen();
    if (cameras.empty()) return false;
    // A camera with a background of its own hides all below it.
    std::size_t first = cameras.size() - 1;
    while (first > 0 && cameras[first]->background == Background::Earlier) first--;
    const float scale = Clamp(QualitySettings::Current().renderScale, SmallestRenderScale, LargestRenderScale);
    for (std::size_t index = first; index < cameras.size(); index++) {
        SceneView view = [&] {
            const ProfilerMarker marker("Draw: cull");
            return SceneView::Of(*cameras[index], screen.Aspect());
        }();
        if (index > first) view.sun.shadows = LightShadows::None;
        if (index == first && view.background == Background::Earlier) view.background = Background::SolidColor;
        scenePass.Draw(view, scene, screen.Scaled(scale));
    }
    return true;
}

PixelBuffer Pipeline::Capture(const SceneView& view, PixelSize size) {
    RenderTarget target(RenderTarget::Depth::With);
    scenePass.ForgetShadows();
    scenePass.Draw(view, target, size);
    scenePass.ForgetShadows();
    return target.Read();
}

bool Pipeline::PrepareOne() {
    if (preparations.empty()) return false;
    preparations.back()();
    preparations.pop_back();
    return true;
}

// Not destroyed at exit, when the context may be gone already.
Pipeline* running = nullptr;

Pipeline& Running() {
    if (!running) throw std::logic_error("Graphics has not been started");
    return *running;
}

void BeginWindow(PixelSize size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.width, size.height);
}

}  // namespace

void Graphics::Start() {
    GlName::contextAlive = true;
    if (!running) running = new Pipeline;
}

void Graphics::Stop() {
    delete std::exchange(running, nullptr);
    GlName::contextAlive = false;
}

bool Graphics::IsRunning() {
    return running != nullptr;
}

void Graphics::DrawFrame() {
    Running().DrawFrame(BeginWindow, PaintingSecondsPerFrame);
}

void Graphics::DrawFrameUnseen() {
    Running().DrawUnseen(PaintingSecondsPerFrame);
    const ProfilerMarker marker("Draw: wait for pixels");
    glFinish();
}

PixelBuffer Graphics::CaptureFrame() {
    Running().scenePass.ForgetShadows();
    Running().DrawUnseen(Infinity);
    return Running().unseenScreen.Read();
}

PixelBuffer Graphics::Capture(const Camera& camera, int width, int height) {
    return Capture(SceneView::Of(camera, PixelSize{width, height}.Aspect()), width, height);
}

PixelBuffer Graphics::Capture(const SceneView& view, int width, int height) {
    return Running().Capture(view, {width, height});
}

bool Graphics::WarmUpOne() {
    return Running().PrepareOne();
}

void Graphics::WarmUp() {
    while (WarmUpOne()) {
    }
}

RenderStats Graphics::Stats() {
    return running ? running->device.stats : RenderStats{};
}

}  // namespace engine
