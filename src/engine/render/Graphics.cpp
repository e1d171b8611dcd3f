#include "engine/render/Graphics.h"

#include <deque>
#include <stdexcept>

#include "engine/core/App.h"
#include "engine/core/Profiler.h"
#include "engine/core/System.h"
#include "engine/render/gl/OverlayPass.h"
#include "engine/render/gl/PostPass.h"
#include "engine/render/gl/ScenePass.h"

namespace engine {
namespace {

using namespace gl;

// A screen full of item pictures fills in over a few frames, and does not stall one.
constexpr double PaintingSecondsPerFrame = 0.02;
constexpr float SmallestRenderScale = 0.1f, LargestRenderScale = 2;
constexpr GLuint64 WaitNanoseconds = 1'000'000'000;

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
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;
    ~Pipeline();

    // Draws a frame into what `beginScreen` makes current, and then calls `show`, when given. Unless `whole`, a
    // software rasteriser fills in the frame while the next one is prepared, and `show` is called between the next
    // frame's scene; the frame is done by the end of that one.
    void DrawFrame(const std::function<void(PixelSize)>& beginScreen, double paintingSeconds, bool whole,
                   const Action& show = {});
    void DrawUnseen(double paintingSeconds, bool whole);
    PixelBuffer Capture(const SceneView& view, PixelSize size);
    void DrawLatePasses();
    // False when there was none left.
    bool PrepareOne();

    Device device;
    ScenePass scenePass{device};
    RenderTarget unseenScreen{RenderTarget::Depth::Without};

private:
    void FillOverlay(Overlay& overlay, double paintingSeconds);
    void DrawIntoTextures();
    bool DrawCameras(PixelSize screen, RenderTarget& scene);
    // One of the frame before's passes.
    void DrawLatePass();
    void WaitForLastFrame();
    void PreparePost(const PostProfile& profile);
    void PrepareOverlay();

    PostPass postPass{device};
    OverlayPass overlayPass{device};
    // A frame's scene is kept until its post-processing is drawn, while the next frame draws its own. That needs no
    // depth, which they share.
    RenderTarget scenes[2] = {RenderTarget(RenderTarget::Depth::With), RenderTarget(&scenes[0])};
    Overlay overlays[2];
    int frames = 0;
    std::deque<Action> latePasses;  // of the frame before, the next first
    bool lateBegun = false;
    RenderTarget scratch{RenderTarget::Depth::With};
    std::vector<Action> preparations;  // the last goes first
    GLsync lastFrame = nullptr;        // done when the frame drawn last is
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

Pipeline::~Pipeline() {
    if (lastFrame) glDeleteSync(lastFrame);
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

void Pipeline::DrawFrame(const std::function<void(PixelSize)>& beginScreen, double paintingSeconds, bool whole,
                         const Action& show) {
    const PixelSize screen = PixelSize::Of(Screen::Size());
    Overlay& overlay = overlays[frames % 2];
    RenderTarget& scene = scenes[frames % 2];
    frames++;
    FillOverlay(overlay, paintingSeconds);
    device.stats = {};
    DrawIntoTextures();
    const bool hasScene = DrawCameras(screen, scene);
    DrawLatePasses();

    std::vector<Action> passes;
    if (hasScene) {
        const PostVolume* volume = PostVolume::Latest();
        passes = postPass.Passes(scene, volume && volume->profile ? *volume->profile : PostProfile{},
                                 [beginScreen, screen] { beginScreen(screen); });
    } else {
        passes.push_back([this, beginScreen, screen] {
            beginScreen(screen);
            device.Clear(Color::Black);
        });
    }
    // The scene may have been drawn into since the pass before.
    passes.push_back([this, &overlay, beginScreen, screen] {
        beginScreen(screen);
        overlayPass.Draw(overlay, screen);
        overlay.Clear();
    });
    if (show) passes.push_back(show);
    latePasses.assign(passes.begin(), passes.end());
    lateBegun = false;
    if (whole || !hasScene || !device.IsSoftware()) {
        DrawLatePasses();
        return;
    }
    // Handed over as the frame ends, its post-processing and overlay keep the rasteriser's threads busy while the
    // game prepares the next frame, so that frames come at an even pace. Showing waits for the pixels, so it is left
    // for the next frame's scene. The flush hands the overlay over now, not at the next frame's first change of target.
    while (latePasses.size() > (show ? 1 : 0)) DrawLatePass();
    glFlush();
}

void Pipeline::DrawLatePass() {
    if (latePasses.empty()) return;
    const ProfilerMarker marker("Draw: post and overlay");
    // No more than one frame is left to be filled in at a time.
    if (!std::exchange(lateBegun, true)) WaitForLastFrame();
    const Action pass = std::move(latePasses.front());
    latePasses.pop_front();
    pass();
    if (latePasses.empty()) lastFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void Pipeline::DrawLatePasses() {
    while (!latePasses.empty()) DrawLatePass();
}

void Pipeline::WaitForLastFrame() {
    if (!lastFrame) return;
    const ProfilerMarker marker("Draw: wait for pixels");
    while (glClientWaitSync(lastFrame, 0, WaitNanoseconds) == GL_TIMEOUT_EXPIRED) {
    }
    glDeleteSync(std::exchange(lastFrame, nullptr));
}

void Pipeline::DrawUnseen(double paintingSeconds, bool whole) {
    DrawFrame([this](PixelSize size) { unseenScreen.Begin(size); }, paintingSeconds, whole);
    if (whole) WaitForLastFrame();
}

void Pipeline::FillOverlay(Overlay& overlay, double paintingSeconds) {
    const ProfilerMarker marker("Draw: interface");
    if (Overlay::painter) Guarded(nullptr, [&overlay] { Overlay::painter(overlay); });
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

bool Pipeline::DrawCameras(PixelSize screen, RenderTarget& scene) {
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
        scenePass.Draw(view, scene, screen.Scaled(scale), [this] { DrawLatePass(); });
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
    if (preparations.empty()) {
        device.programs.LetCompilerGo();
        return false;
    }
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

// The frame before a scene goes is finished with it, so that the pictures that it shows go too, before the next
// scene is built.
struct LateFrame : System {
    void AfterSceneTeardown() override {
        if (running) running->DrawLatePasses();
    }
};

}  // namespace

void Graphics::Start() {
    GlName::contextAlive = true;
    GetSystem<LateFrame>();
    if (!running) running = new Pipeline;
}

void Graphics::Stop() {
    delete std::exchange(running, nullptr);
    GlName::contextAlive = false;
}

bool Graphics::IsRunning() {
    return running != nullptr;
}

void Graphics::DrawFrame(const Action& show) {
    Running().DrawFrame(BeginWindow, PaintingSecondsPerFrame, false, show);
}

void Graphics::DrawFrameUnseen(bool overlapped) {
    Running().DrawUnseen(PaintingSecondsPerFrame, !overlapped);
}

PixelBuffer Graphics::ReadUnseen() {
    return Running().unseenScreen.Read();
}

PixelBuffer Graphics::CaptureFrame() {
    Running().scenePass.ForgetShadows();
    Running().DrawUnseen(Infinity, true);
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
