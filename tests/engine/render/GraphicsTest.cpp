/*
 * Draws small scenes into an unseen frame of 160 by 120 pixels and judges them by the colours
 * found at chosen points. The fixture sets up a camera, a sun and a post-processing volume; tests
 * add meshes through Put, change a setting and look again through Seen, which draws a new frame on
 * every call. Brightness and Hue reduce a colour to something that can be compared loosely, so
 * that shading and tone may shift a little without failing a test. Exact colours are expected only
 * where no lighting is involved, as in the overlay, in plain backgrounds and between two drawings
 * of one scene.
 */
#include "engine/render/Graphics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/App.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Picture.h"
#include "engine/render/PostProcess.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// A level square that faces up.
MeshPtr Tile(float size, Vec2 uv = {}) {
    auto mesh = std::make_shared<Mesh>();
    const auto corner = [&](float x, float z) {
        // The tile is centred on its object, so Tile(40) reaches from -20 to 20. A zero uv means
        // that the texture spans the tile; any other value is given to all four corners, which
        // makes the whole tile sample a single spot.
        return Vertex{Vec3{x - 0.5f, 0, z - 0.5f} * size, Vec3::Up, uv == Vec2{} ? Vec2{x, z} : uv};
    };
    mesh->AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    return mesh;
}

TexturePtr Plain(Color color) {
    return Texture::Create(PixelBuffer(2, 2, color));
}

float Brightness(Color color) {
    return (color.r + color.g + color.b) / 3;
}

// 'r', 'g' or 'b' for a channel that clearly leads, else '-'.
char Hue(Color color) {
    // The lead must exceed 0.15 over both other channels: (0.5, 0.3, 0.3) counts as 'r', while
    // grey and yellow give '-'.
    const auto leads = [](float channel, float a, float b) { return channel > std::max(a, b) + 0.15f; };
    if (leads(color.r, color.g, color.b)) return 'r';
    if (leads(color.g, color.r, color.b)) return 'g';
    return leads(color.b, color.r, color.g) ? 'b' : '-';
}

// Looks straight down on the origin from 12 m; the sun shines toward +x at 45 degrees.
class GraphicsTest : public testing::Test {
protected:
    // The camera, sun and volume are member initialisers, so they already exist when this body
    // sets them up.
    GraphicsTest() {
        Screen::Resize({160, 120});
        camera.transform().SetPose({{0, 12, 0}, Quat::Euler(90, 0, 0)});
        camera.background = Background::SolidColor;
        sun.transform().SetEuler({45, 90, 0});
        sun.color = Color::White;
        volume.profile = PostProfile::Low();
        Window::StartUnseenGraphics();
    }

    static MeshRenderer& Put(MeshPtr mesh, MaterialPtr material, Vec3 position = {}) {
        Object& object = Object::Create("Thing");
        object.transform().SetPosition(position);
        return object.Add<MeshRenderer>(mesh, material);
    }

    Color Seen(Vec3 point = {}) {
        // The point must lie in the camera's view, or the pixel falls outside the frame. The
        // origin lands on pixel (80, 60), the middle of the frame.
        const Vec3 pixel = camera.WorldToScreen(point);
        return Graphics::CaptureFrame().Pixel(FloorToInt(pixel.x), FloorToInt(pixel.y));
    }

    Camera& camera = Object::Create("Camera").Add<Camera>();
    Light& sun = Object::Create("Sun").Add<Light>();
    PostVolume& volume = Object::Create("Volume").Add<PostVolume>();
    MaterialPtr grey = Material::Create(Shader::Lit, "Grey", Color::Grey);
};

TEST_F(GraphicsTest, EveryShaderBuilds) {
    Graphics::WarmUp();
    camera.background = Background::Sky;
    for (const auto& profile : {PostProfile::Medium(), PostProfile::High()}) {
        volume.profile = profile;
        // No mesh is in the scene, so the middle pixel shows the sky after the profile's effects.
        EXPECT_GT(Brightness(Seen()), 0.3f);
    }
}

TEST_F(GraphicsTest, ShadowFallsAlongTheRaysWithAnyNumberOfCascades) {
    MeshRenderer& ground = Put(Tile(40), grey);
    MeshRenderer& roof = Put(Tile(2), grey, {0, 3, 0});
    // At 45 degrees, a roof 3 m up throws its shadow 3 m toward +x, over x from 2 to 4 and z from
    // -1 to 1. Thus (3, 0, 2) is just past its edge, and (-3, 0, 0) gives the brightness of lit
    // ground. Seen from 12 m, the roof hides the ground only to about x = 1.3, so it does not
    // cover the shadow.
    const Vec3 shaded{3, 0, 0};
    const float lit = Brightness(Seen({-3, 0, 0}));
    for (const int cascades : {1, 2, 3}) {
        QualitySettings::Current().shadowCascades = cascades;
        sun.shadows = cascades == 1 ? LightShadows::Hard : LightShadows::Soft;
        EXPECT_LT(Brightness(Seen(shaded)), lit * 0.7f) << cascades;
        EXPECT_NEAR(Brightness(Seen({3, 0, 2})), lit, 0.02f) << cascades;
        EXPECT_NEAR(Brightness(Seen({0, 3, 0})), lit, 0.02f) << "it shades itself";
    }
    ground.receiveShadows = false;
    EXPECT_NEAR(Brightness(Seen(shaded)), lit, 0.02f);
    // Receiving is switched back on so that the next check depends on the roof's casting alone.
    ground.receiveShadows = true;
    roof.shadowCasting = ShadowCasting::Off;
    EXPECT_NEAR(Brightness(Seen(shaded)), lit, 0.02f);

    roof.shadowCasting = ShadowCasting::ShadowsOnly;
    roof.materials = {Material::Create(Shader::Unlit, "Red", Color::Red)};
    // Upside down, the roof turns its back to both sun and camera, and the double-sided material
    // makes that back count. If the roof were drawn it would show red, so '-' proves that only its
    // shadow is left.
    roof.transform().SetEuler({180, 0, 0});
    roof.materials[0]->doubleSided = true;
    EXPECT_LT(Brightness(Seen(shaded)), lit * 0.7f);
    EXPECT_EQ(Hue(Seen({0, 3, 0})), '-');
}

// Draws that lie wholly beyond the shadows skip their lookup, and these lie wholly inside one cascade or another.
TEST_F(GraphicsTest, SmallReceiversInsideTheCascadesAreShaded) {
    // This tile spans x from 2.5 to 3.5, wholly within the roof's shadow, and its twin at -3 is
    // wholly lit.
    Put(Tile(1), grey, {3, 0, 0});
    Put(Tile(1), grey, {-3, 0, 0});
    Put(Tile(2), grey, {0, 3, 0});
    for (const int cascades : {1, 2, 3}) {
        QualitySettings::Current().shadowCascades = cascades;
        sun.shadows = LightShadows::Soft;
        EXPECT_LT(Brightness(Seen({3, 0, 0})), Brightness(Seen({-3, 0, 0})) * 0.7f) << cascades;
    }
}

TEST_F(GraphicsTest, AFrameDrawnOverlappedLooksAsOneDrawnWhole) {
    volume.profile = PostProfile::High();
    // So many triangles that the next frame's scene is handed over in parts, with this one's passes between them.
    grey->SetMainTexture(Plain(Color::Grey));
    // This gives 8 * 40 * 40 = 12800 quads. The strips are 2 m wide and lie side by side from x =
    // -8 to 8, with ripples 0.3 m high that stay below the white tile at 1 m.
    constexpr int Strips = 8, Cells = 40;
    for (int strip = 0; strip < Strips; strip++) {
        auto field = std::make_shared<Mesh>();
        for (int x = 0; x < Cells; x++) {
            for (int z = 0; z < Cells; z++) {
                const auto corner = [&](int dx, int dz) {
                    const float across = static_cast<float>(x + dx) / Cells, along = static_cast<float>(z + dz) / Cells;
                    const Vec3 place{strip * 2 - 8 + across * 2, std::sin(across * 9) * 0.3f, along * 16 - 8};
                    return Vertex{place, Vec3::Up, Vec2{across, along}};
                };
                field->AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
            }
        }
        Put(field, grey);
    }
    Put(Tile(2), Material::Create(Shader::Unlit, "White", Color::White), {0, 1, 0});
    Overlay::painter = [](Overlay& overlay) {
        const Rgba8 red = Rgba8::From(Color::Red);
        const OverlayVertex corners[] = {
            {{0, 0}, {}, red}, {{0, 20}, {}, red}, {{20, 20}, {}, red}, {{20, 0}, {}, red}};
        overlay.AddQuads({}, corners);
    };

    Graphics::DrawFrameUnseen(true);
    Graphics::DrawFrameUnseen(true);
    // The overlapped picture is copied out before CaptureFrame draws the same scene again.
    const PixelBuffer overlapped = Graphics::ReadUnseen();
    const PixelBuffer whole = Graphics::CaptureFrame();
    ASSERT_EQ(overlapped.Width(), whole.Width());
    // Counting the differences gives one failure with a total instead of one for each pixel.
    int differing = 0;
    for (int y = 0; y < whole.Height(); y++) {
        for (int x = 0; x < whole.Width(); x++) differing += overlapped.Pixel(x, y) != whole.Pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
    // Two blank frames would also be equal, so these checks make sure that the white tile and the
    // overlay's red square were really drawn.
    EXPECT_GT(Brightness(whole.Pixel(80, 60)), 0.8f);
    EXPECT_EQ(whole.Pixel(10, 10), Color::Red);
}

TEST_F(GraphicsTest, FarShadowsAreKeptBetweenFrames) {
    // A pitch of 14 degrees from 20 m up and 80 m back aims at the origin. The roof is 25 m up, so
    // its shadow is centred on x = 25, far from the camera.
    camera.transform().SetPose({{0, 20, -80}, Quat::Euler(14, 0, 0)});
    Put(Tile(200), grey);
    Put(Tile(20), grey, {0, 25, 0});
    EXPECT_LT(Brightness(Seen({25, 0, 0})), Brightness(Seen({-25, 0, 0})) * 0.8f);
    EXPECT_GT(Graphics::Stats().shadowDraws, 0);
    // Nothing has moved since the last capture, so this frame must reuse the shadows. The figures
    // describe the latest frame and are not a running total, or the count could not fall back to
    // 0.
    Graphics::DrawFrameUnseen();
    EXPECT_EQ(Graphics::Stats().shadowDraws, 0);
}

TEST_F(GraphicsTest, BlockChangesOneRendererOrOneSlotOnly) {
    const MeshPtr halves = Tile(2);
    // The second tile, 3 m along z, becomes slot 1 of the same mesh, so the two slots can be seen
    // apart.
    halves->Append(*Tile(2), Mat4::Compose({0, 0, 3}), 0, 1);
    MeshRenderer& left = Put(halves, grey, {-3, 0, 0});
    // The assignment runs from right to left: the new right-hand renderer gets grey in both slots,
    // then the left one gets the same list.
    left.materials = Put(halves, grey, {3, 0, 0}).materials = {grey, grey};
    left.EditBlock().SetColor("_BaseColor", Color::Red);
    PropertyBlock slot;
    slot.SetColor("_Color", Color::Green);
    left.SetBlock(slot, 1);

    EXPECT_EQ(Hue(Seen({-3, 0, 0})), 'r');
    EXPECT_EQ(Hue(Seen({-3, 0, 3})), 'g');
    EXPECT_EQ(Hue(Seen({3, 0, 0})), '-');
    // An empty block clears the slot's own colour, and the red set for the whole renderer shows
    // through again.
    left.SetBlock({}, 1);
    EXPECT_EQ(Hue(Seen({-3, 0, 3})), 'r');
    EXPECT_EQ(grey->MainColor(), Color::Grey);
}

TEST_F(GraphicsTest, PaintAnswersToBothSetsOfNames) {
    MeshRenderer& body = Put(Tile(4), Material::Create(Shader::CarPaint));
    for (const auto& [color, useVinyl, vinyl] :
         {std::array{"_BaseColor", "_UseSkin", "_BaseMap"}, {"_Face_Color_1", "_IsSkin", "_Skin"}}) {
        // Clearing the block keeps the values of the first set of names from passing the test for
        // the second.
        body.SetBlock({});
        body.EditBlock().SetColor(color, Color::Red);
        body.EditBlock().SetTexture(vinyl, Plain(Color::Blue));
        EXPECT_EQ(Hue(Seen()), 'r') << color;
        body.EditBlock().SetFloat(useVinyl, 1);
        EXPECT_EQ(Hue(Seen()), 'b') << vinyl;
        body.EditBlock().SetTexture(vinyl, nullptr);
        EXPECT_EQ(Hue(Seen()), 'r') << "no vinyl is not a white one";
    }
    // The block still holds red as the first colour from the last pass. With _Dual_On set, the
    // black _Face texture selects the second colour, so green must show.
    body.EditBlock().SetColor("_Face_Color_2", Color::Green);
    body.EditBlock().SetFloat("_Dual_On", 1);
    body.EditBlock().SetTexture("_Face", Plain(Color::Black));
    EXPECT_EQ(Hue(Seen()), 'g');
}

TEST_F(GraphicsTest, LampsAndPointLightsShineOnlyWhereTheyShould) {
    const MaterialPtr lenses = Material::Create(Shader::Lamp, "Lamps", Color::Grey);
    // LampUv gives the whole tile one uv, so each tile is a single kind of lamp. Both share one
    // material, and raising only BrakeIntensity leaves the reverse lamp as the measure.
    Put(Tile(2, LampUv(LampKind::Brake)), lenses, {-3, 0, 0});
    Put(Tile(2, LampUv(LampKind::Reverse)), lenses, {3, 0, 0});
    lenses->SetFloat("BrakeIntensity", 5);
    EXPECT_GT(Brightness(Seen({-3, 0, 0})), Brightness(Seen({3, 0, 0})) + 0.2f);

    sun.intensity = 0;
    Put(Tile(40), grey, {0, -1, 0});
    Light& lamp = Object::Create("Lamp").Add<Light>(LightType::Point);
    lamp.color = Color::Green;
    // The lamp hangs at the origin, 1 m above the first point. The second is the square root of
    // 17, about 4.1 m away, and so out of range.
    lamp.range = 3;
    EXPECT_EQ(Hue(Seen({0, -1, 0})), 'g');
    EXPECT_NE(Hue(Seen({0, -1, 4})), 'g');
}

TEST_F(GraphicsTest, ProbesReplaceTheAmbientLight) {
    sun.intensity = 0;
    Put(Tile(4), grey);
    // With the sun out, only the probes can colour the tile. The red one is at the tile and the
    // green one 500 m off, so the near one has to decide.
    Object::Create("Environment").Add<Environment>().probes = {{{}, {Vec3{1, 0, 0}}}, {{500, 0, 0}, {Vec3{0, 1, 0}}}};
    EXPECT_EQ(Hue(Seen()), 'r');
}

TEST_F(GraphicsTest, CopiesAreOneDrawAndTheUnseenAreNone) {
    sun.shadows = LightShadows::None;
    Graphics::DrawFrameUnseen();
    // Whatever a frame costs without any mesh is taken off the later figures.
    const RenderStats empty = Graphics::Stats();
    const MeshPtr tile = Tile(1);
    // Five of these six are in view; the one at x = 400 is not. The next two are left out by layer
    // and by a draw distance of 4 m against a camera 12 m away. What remains is one draw of five
    // copies.
    for (const float x : {-4, -2, 0, 2, 4, 400}) Put(tile, grey, {x, 0, 0});
    Put(tile, grey, {0, 0, 2}).object().SetLayer(5);
    camera.layers = ~LayerBit(5);
    Put(tile, grey, {0, 0, -2}).drawDistance = 4;

    EXPECT_GT(Brightness(Seen({4, 0, 0})), 0.3f);
    EXPECT_EQ(Graphics::Stats().draws - empty.draws, 1);
    EXPECT_EQ(Graphics::Stats().triangles - empty.triangles, 5 * tile->TriangleCount());
}

TEST_F(GraphicsTest, LevelOfDetailFollowsDistanceAndBias) {
    Object::Create("Group").Add<LodGroup>().levels = {
        {10, {Put(Tile(2), Material::Create(Shader::Unlit, "Near", Color::Red))}},
        {20, {Put(Tile(2), Material::Create(Shader::Unlit, "Far", Color::Green))}}};
    // The camera is 12 m away. A bias of 1.5 stretches the limits of 10 and 20 to 15 and 30, so
    // the near level shows; at 1 the far level does; at 0.5 they shrink to 5 and 10 and nothing is
    // drawn.
    for (const auto& [bias, hue] : {std::pair{1.5f, 'r'}, {1.0f, 'g'}, {0.5f, '-'}}) {
        QualitySettings::Current().lodBias = bias;
        EXPECT_EQ(Hue(Seen()), hue) << bias;
    }
}

TEST_F(GraphicsTest, MipLimitDropsTheFinestDetail) {
    PixelBuffer stripes(4, 4, Color::Black);
    for (const int x : {1, 3}) stripes.SetRect(x, 0, 1, 4, Color::White);
    Put(Tile(8), Material::Create(Shader::Unlit)).materials[0]->SetMainTexture(Texture::Create(stripes));
    // The 4 texels cover 8 m, so x = -1 is at u = 3 / 8, the middle of the white column 1. Without
    // the finest level, a texel averages one black and one white column, which gives 0.5.
    EXPECT_GT(Brightness(Seen({-1, 0, 0})), 0.9f);
    QualitySettings::Current().textureMipLimit = 1;
    EXPECT_NEAR(Brightness(Seen({-1, 0, 0})), 0.5f, 0.05f);
}

TEST_F(GraphicsTest, DecalsMirroredMeshesAndEffectsAllShow) {
    const MaterialPtr marking = Material::Create(Shader::Lit, "Marking", Color::Green);
    marking->decalLayer = 1;
    // The marking lies in the same plane as the ground and relies on its decal layer to show over
    // it. The negative scale also reverses its winding, so it would vanish if culling ignored
    // mirroring.
    Put(Tile(2), marking).transform().SetLocalScale({-1, 1, 1});
    Put(Tile(40), grey);

    TrailRenderer& marks = Object::Create("Marks").Add<TrailRenderer>();
    TrailRenderer::Strip strip;
    // The same strip goes into every call, which joins the four points into one band; the check at
    // z = 0 looks between two of them.
    for (const float z : {-3, -1, 1, 3}) marks.Extend(strip, {{3, 0, z}, Vec3::Up, 1, Color::Red});
    LineRenderer& line = Object::Create("Line").Add<LineRenderer>();
    line.points = {{-3, 1, -1}, {-3, 1, 1}};
    line.width = 1;
    line.color = Color::Blue;
    Object::Create("Smoke").Add<ParticleSystem>().EmitAt({0, 6, 2}, {}, Color::Red);
    SpriteRenderer& sign = Object::Create("Sign").Add<SpriteRenderer>();
    sign.transform().SetPose({{0, 1, -3}, camera.transform().Rotation()});
    sign.sprite = Sprite::Create(Plain(Color::Blue));
    // At one pixel per unit the 2 by 2 texture becomes a sign 2 m wide.
    sign.sprite->pixelsPerUnit = 1;

    EXPECT_EQ(Hue(Seen()), 'g');
    EXPECT_EQ(Hue(Seen({3, 0, 0})), 'r');
    EXPECT_EQ(Hue(Seen({-3, 1, 0})), 'b');
    EXPECT_EQ(Hue(Seen({0, 6, 2})), 'r');
    EXPECT_EQ(Hue(Seen({0, 1, -3})), 'b');
}

TEST_F(GraphicsTest, OverlayStaysSharpAndClippedOverABlurredSmallScene) {
    Put(Tile(4), Material::Create(Shader::Unlit));
    // The tile ends at x = 2, so light can reach this point only through the blur.
    const Vec3 justOutside{2.2f, 0, 0};
    EXPECT_EQ(Brightness(Seen(justOutside)), 0);
    volume.profile->depthOfField->active = true;
    volume.profile->depthOfField->radius = 0.04f;
    EXPECT_GT(Brightness(Seen(justOutside)), 0.1f);

    QualitySettings::Current().renderScale = 0.5f;
    const TexturePtr texture = Plain(Color::Red);
    Overlay::painter = [&](Overlay& overlay) {
        const OverlayVertex corners[] = {{{3, 3}}, {{3, 20}}, {{30, 20}}, {{30, 3}}};
        // The quad covers x from 3 to 30 and the clip ends it at 11, so columns 3 to 10 are red.
        // Half render scale must not soften these edges.
        overlay.AddQuads({.texture = texture, .clipMax = {11, 100}}, corners);
    };
    const PixelBuffer frame = Graphics::CaptureFrame();
    for (const auto& [x, color] : {std::pair{2, Color::Black}, {3, Color::Red}, {10, Color::Red}, {11, Color::Black}}) {
        EXPECT_EQ(frame.Pixel(x, 10), color) << x;
    }
    // The texture has already been drawn once, so its changed pixels must reach the next frame
    // without a new texture.
    texture->EditPixels().Fill(Color::Blue);
    EXPECT_EQ(Graphics::CaptureFrame().Pixel(5, 10), Color::Blue);
}

// Ink keeps only its alpha; it must still read as white, and a change to some of its rows must leave the others be.
TEST_F(GraphicsTest, InkShowsWhiteByItsAlphaAfterEveryChangeOfRows) {
    const TexturePtr ink = Texture::CreateInk(4, 4, Texture::Flat);
    std::fill_n(ink->EditInkRows(0, 2), 2 * ink->Width(), UINT8_MAX);
    Overlay::painter = [&](Overlay& overlay) {
        // The 4 rows fill 40 pixels, 10 each: y = 5 shows row 0 and y = 35 shows row 3, which is
        // still empty in the first capture.
        const OverlayVertex corners[] = {{{0, 0}, {0, 0}}, {{0, 40}, {0, 1}}, {{40, 40}, {1, 1}}, {{40, 0}, {1, 0}}};
        overlay.AddQuads({.texture = ink}, corners);
    };
    const PixelBuffer before = Graphics::CaptureFrame();
    EXPECT_EQ(before.Pixel(20, 5), Color::White);
    EXPECT_EQ(before.Pixel(20, 35), Color::Black);
    std::fill_n(ink->EditInkRows(3, 1), ink->Width(), UINT8_MAX);
    const PixelBuffer after = Graphics::CaptureFrame();
    EXPECT_EQ(after.Pixel(20, 5), Color::White);
    EXPECT_EQ(after.Pixel(20, 35), Color::White);
    EXPECT_EQ(ink->Pixels().Pixel(1, 2), Color::White.WithAlpha(0.0f));
}

TEST_F(GraphicsTest, CameraWithATargetDrawsThereAndNotOnTheScreen) {
    Camera& second = Object::Create("Second").Add<Camera>();
    second.background = Background::SolidColor;
    second.backgroundColor = Color::Green;
    second.target = Plain(Color::Black);
    // This look must come first, as drawing the frame is also what fills the second camera's
    // target.
    EXPECT_EQ(Seen(), Color::Black);
    EXPECT_EQ(second.target->Pixels().Pixel(0, 0), Color::Green);
}

TEST_F(GraphicsTest, PictureIsBuiltOnlyWhenShownAndFramesItsModel) {
    int builds = 0;
    const auto model = [&](Object& root) {
        builds++;
        root.AddChild("Shown", {50, 7, 3}).Add<MeshRenderer>(Tile(2), Material::Create(Shader::Lit, "", Color::Red));
        // A tile of 200 m would shrink the red one to a speck if inactive objects counted in the
        // framing.
        Object& hidden = root.AddChild("Hidden");
        hidden.Add<MeshRenderer>(Tile(200), grey);
        hidden.SetActive(false);
    };
    const TexturePtr picture = Picture::Of(model, {.width = 40, .height = 40, .viewEuler = {90, 0, 0}, .margin = 0.1f});
    EXPECT_EQ(builds, 0);
    const PixelBuffer& pixels = picture->Pixels();
    // A margin of 0.1 on 40 pixels leaves 4 free on each side, so the model fills 4 to 35: 5 and
    // 34 are just inside, 2 and 37 outside.
    for (const int inside : {5, 20, 34})
        EXPECT_EQ(Hue(pixels.Pixel(inside, inside).Shaded(pixels.Pixel(inside, inside).a)), 'r');
    for (const int outside : {2, 37}) EXPECT_EQ(pixels.Pixel(outside, 20).a, 0);
    test::RunFrames();
    // Asking for the pixels built the model, and the frames since then must neither build it again
    // nor leave its renderers active.
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(Renderer::Active().empty());
}

}  // namespace
