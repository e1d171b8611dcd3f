/*
 * Builds roadside and skyline props, from street lights and graffiti to a crane hook and
 * fireworks, under a parent object that the caller gives. Each public function places one object
 * at a pose, hangs models or other parts on it, and sets up components or a tween that drive it
 * afterwards, so nothing here runs per frame. Materials and sprites come from Resources under
 * fixed names and are shared between props. What differs from one prop to the next, such as its
 * colour, therefore has to go on the object or its renderer and not on the material.
 */
#include "content/traffic/StreetProps.h"

#include "content/traffic/PropKit.h"
#include "content/traffic/TrafficLayers.h"
#include "engine/core/Lists.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Resources.h"
#include "game/traffic-system/Scripts/StaticSpawnTrafficVehicle.h"
#include "game/universal/RopeSpiral.h"
#include "game/world-builder/Move.h"
#include "game/world-builder/Scripts/FireworkSpawner.h"
#include "game/world-builder/Scripts/GraffitiColorer.h"
#include "game/world-builder/Scripts/LightTriggerer.h"
#include "game/world-builder/Scripts/MarkerController.h"
#include "game/world-builder/Scripts/SectorController.h"
#include "game/world-builder/Scripts/Stepper.h"
#include "game/world-builder/Scripts/Transformer.h"
#include "game/world-builder/Stepper.h"
#include "packages/tween/Tween.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

constexpr Color Steel = Color::Hex(0x59606A), Dark = Color::Hex(0x1B1D21), Amber = Color::Hex(0xFFB01E);
// In m from the foot of the post. LampPost and AddLitParts both build around this point, so moving
// it keeps the glow on the lamp.
constexpr Vec3 LampHead{0, 8, 2.2f};
constexpr float StreetLightDistance = 240;  // m

// Adds light to whatever lies behind it. The particle shader makes a quad a soft blob.
MaterialPtr Shine(Shader shader) {
    // There are just two names, so any shader other than Particle shares "props/beam". A third
    // kind of shader needs a name of its own, or it would get whichever material was made first.
    return Resources::GetOrMake<Material>(shader == Shader::Particle ? "props/blob" : "props/beam", [&] {
        const MaterialPtr material = Material::Create(shader, "Shine");
        material->blend = BlendMode::Additive;
        material->doubleSided = true;
        return material;
    });
}

// Facing along z, and upright to one who looks at its face.
Shape Quad(float width, float height) {
    // To one who looks along -z, +x lies on the left. The corners thus go from lower left to upper
    // left, upper right and lower right.
    const float x = width / 2, y = height / 2;
    return Shape().AddQuad({x, -y, 0}, {x, y, 0}, {-x, y, 0}, {-x, -y, 0});
}

// The box is centred on half its height, so it stands on the prop's origin instead of being sunk
// halfway into the ground.
void AddPoleCollider(Object& prop, float width, float height) {
    prop.Add<BoxCollider>(Vec3{width, height, width}, Vec3{0, height / 2, 0});
}

Shape LampPost() {
    const Vec3 knee{0, LampHead.y - 0.5f, 0};
    Shape post = Cone({}, knee, 0.13f, 0.07f, 5).Add(Beam(knee, LampHead + Vec3{0, 0.1f, -0.4f}, {0.09f, 0.09f}));
    // The head's underside is at 8 + 0.1 - 0.065 = 8.035 m. The pale pane below lies at 8.02 m,
    // just clear of it, and is added after the steel tint so that it keeps its own colour.
    post.Add(Box(LampHead + Vec3{0, 0.1f, 0}, {0.34f, 0.13f, 0.95f})).Tint(Steel);
    return post.Add(Quad(0.26f, 0.7f).Turn(90, 0, 0).Move(LampHead + Vec3::Up * 0.02f).Tint(Color::Hex(0xFFF0D0)));
}

void AddLitParts(Dorvu::LightTriggerer& light) {
    Object& lit = light.object().AddChild("Lit");
    Object &close = lit.AddChild("Close"), &far = lit.AddChild("Far");
    // Close and Far are children of Lit, so they show only while Lit is active too. All three
    // start inactive, which keeps a new lamp dark until its groups are switched on.
    for (Object* group : {&lit, &close, &far}) group->SetActive(false);
    light.container = lit;
    light.showWhenClose = close;
    light.showWhenFar = far;

    const MaterialPtr blob = Shine(Shader::Particle);
    const auto pool = [](float size) { return Quad(size, size).Turn(-90, 0, 0); };
    // The box spans 7.96 to 8.04 m and is slightly larger than the post's pale pane at 8.02 m, so
    // it encloses the pane when lit.
    light.bulb = AddPart(lit, "Bulb", materials::Glow(), [] { return Box(LampHead, {0.28f, 0.08f, 0.72f}); });
    light.flare = AddPart(
        far, "Flare", blob, [] { return Quad(2.4f, 2.4f); }, LampHead);
    // Raised 6 cm, because a quad level with the ground would flicker against it.
    light.decal = AddPart(
        far, "Pool", blob, [&] { return pool(11); }, LampHead.WithY(0.06f));
    light.vehicleDecal = AddPart(
        close, "Sheen", blob, [&] { return pool(5); }, LampHead.WithY(1.5f));
    // The blend is additive, so dark means invisible: darkening towards 2 m makes the beam fade
    // out before its wide end instead of stopping at a visible rim.
    light.beam = AddPart(close, "Beam", Shine(Shader::Unlit), [] {
        return Cone(LampHead.WithY(2), LampHead, 2.2f, 0.2f, 10).DarkenBelow(2, LampHead.y, 0);
    });
    // From 6.5 m up, a range of 14 m reaches the ground up to about 12.4 m around the lamp (14² -
    // 6.5² = 153.75).
    light.pointLight = close.AddChild("Lamp", LampHead.WithY(6.5f)).Add<Light>(LightType::Point);
    light.pointLight->range = 14;
}

TexturePtr GraffitiTexture() {
    constexpr int Width = 256, Height = 128, Letters = 5;
    return Texture::Generate(Width, Height, [](PixelBuffer& pixels) {
        // All letters are drawn thick and dark first, then thinner in white, which leaves an
        // outline of (22 - 13) / 2 = 4.5 pixels. With both passes done per letter, one letter's
        // outline would cut into its neighbour.
        for (const auto& [thickness, color] : {std::pair{22.0f, Dark}, std::pair{13.0f, Color::White}}) {
            // Seeded afresh in each pass, so that the white strokes retrace the dark ones exactly.
            RandomStream random(7);
            for (int letter = 0; letter < Letters; ++letter) {
                Vec2 pen{28.0f + letter * 44, 24};
                for (int stroke = 0; stroke < 4; ++stroke) {
                    // Ends alternate between a high and a low band of y, which gives a zigzag. The
                    // last letter reaches at most 24 + 176 + 34 = 234, and 245 with half the thick
                    // stroke, so it stays within the 256 pixels.
                    const Vec2 next{24 + letter * 44 + random.Range(0.0f, 34.0f),
                                    stroke % 2 ? random.Range(22.0f, 62.0f) : random.Range(76.0f, 108.0f)};
                    pixels.StrokeLine(std::exchange(pen, next), next, thickness, color);
                }
            }
        }
    });
}

SpritePtr PinSprite() {
    return Resources::GetOrMake<Sprite>("props/pin", [] {
        return Sprite::Create(Texture::Generate(128, 128, [](PixelBuffer& pixels) {
            // The triangle's upper corners are 41.2 pixels from the circle's centre, practically
            // on its rim of 41, so the sides run into the round head without a step. White takes
            // on the colour of the renderer.
            pixels.FillPolygon({{64, 4}, {28, 62}, {100, 62}}, Color::White);
            pixels.FillCircle({64, 82}, 41, Color::White);
            pixels.FillCircle({64, 82}, 17, Dark);
        }));
    });
}

}  // namespace

void AddStreetLight(Object& sector, const Pose& place, bool alwaysOn) {
    Object& post = AddAt(sector, "Street Light", place);
    MeshRenderer& model = AddPart(post, "Lamp Post", materials::Satin(), LampPost);
    // This limits the post's model only; the lit parts are separate renderers.
    model.drawDistance = StreetLightDistance;
    AddPoleCollider(model.object(), 0.24f, LampHead.y);
    traffic_layers::MakeSensor(post.Add<SphereTrigger>(), traffic_layers::StreetLights, {traffic_layers::Sensors});

    auto& light = post.Add<Dorvu::LightTriggerer>();
    light.alwaysOn = alwaysOn;
    light.allowCloseByLights = true;
    const Color warm = Color::Hex(0xFFB866);
    light.colors = {{"Orange", warm, Color::Hex(0xFFE9C4), warm.WithAlpha(0.8f), warm.WithAlpha(0.05f),
                     warm.WithAlpha(0.3f), warm.WithAlpha(0.06f)}};
    AddLitParts(light);
    // The sector's controller is added with its first light, and each further light joins the same
    // list.
    sector.GetOrAdd<SectorController>().lights.emplace_back(light);
}

// Leaves only a marker that says what to park here; no vehicle is created by this call.
void AddParkedVehicle(Object& sector, const Pose& place, Dorvu::VehicleCategory category) {
    auto& marker = AddAt(sector, "Parked Vehicle", place).Add<Dorvu::StaticSpawnTrafficVehicle>();
    marker.vehicleCategory = category;
    marker.vehicleType = Dorvu::ParkedVehicleType::Truck;
}

void AddGraffiti(Object& parent, const Pose& place, Color color) {
    const MaterialPtr paint = Resources::GetOrMake<Material>("props/graffiti", [] {
        const MaterialPtr material = Material::Create(Shader::Lit, "Graffiti");
        material->SetMainTexture(GraffitiTexture());
        material->blend = BlendMode::Alpha;
        material->decalLayer = 1;
        return material;
    });
    // The name is the only place where the colour is passed on, as neither the shared paint nor
    // the colorer is given it. Renaming the object would lose it.
    Object& wall = AddAt(parent, "Wall#" + color.HexRgb() + "_90", place);
    // At 5 by 2.5 m the quad keeps the texture's 2:1 shape. It stands on the given place, 3 cm in
    // front of the wall.
    wall.Add<MeshRenderer>(CachedMesh("props/Graffiti", [] { return Quad(5, 2.5f).Move({0, 1.25f, 0.03f}); }), paint);
    wall.Add<Dorvu::GraffitiColorer>();
}

void AddWindTurbine(Object& parent, const Pose& place) {
    constexpr float Hub = 42, Blade = 19;  // m
    Object& turbine = AddAt(parent, "Wind Turbine", place);
    AddPart(turbine, "Turbine Tower", materials::Satin(), [] {
        return Cone({}, {0, Hub, 0}, 1.5f, 0.8f, 8).Add(Box({0, Hub, -0.6f}, {2, 2, 5}, 0.4f));
    });
    AddPoleCollider(turbine, 2.6f, Hub);
    const auto rotor = [] {
        const Shape blade = Extrude({{-0.3f, 0}, {-0.9f, 3.5f}, {0, Blade}, {0.5f, 3.5f}, {0.3f, 0}}, 0.3f);
        return Shape(blade).RepeatAround(Vec3::Forward, 3).Add(Sphere({}, 1.1f, 6));
    };
    // The rotor is modelled around its own origin and set at the hub, so it turns about its axle
    // while the tower stands still. Its blade tips come down to 42 - 19 = 23 m.
    auto& rotator =
        AddPart(turbine, "Turbine Rotor", materials::Satin(), rotor, {0, Hub, 2.4f}).object().Add<Dorvu::Rotator>();
    rotator.rotationAxis = Dorvu::Utils::MotraAxis::Z;
    rotator.rotationSpeed = 0.14f;
}

void AddSpinningSign(Object& parent, const Pose& place, Color color) {
    constexpr float Height = 7;  // m
    Object& sign = AddAt(parent, "Spinning Sign", place);
    AddPart(sign, "Sign Pole", materials::Satin(), [] { return Cylinder({}, {0, Height, 0}, 0.14f, 6).Tint(Steel); });
    AddPoleCollider(sign, 0.28f, Height);
    const auto badge = [] {
        const Outline bolt{{0.35f, 1.05f},   {-0.6f, -0.15f}, {-0.05f, -0.15f},
                           {-0.35f, -1.05f}, {0.6f, 0.2f},    {0.05f, 0.2f}};
        // The bolt is thicker than the disc, which would otherwise swallow it.
        return Extrude(Circle({}, 1.4f, 14), 0.3f).Add(Extrude(bolt, 0.38f).Tint(Dark));
    };
    MeshRenderer& face = AddPart(sign, "Sign Face", materials::Glow(), badge, {0, Height + 1.3f, 0});
    // The component sits on the sign but lists only the face, so the pole and its collider stay as
    // they are.
    sign.Add<Dorvu::Transformer>().renderers = {
        {.renderer = face, .recolor = true, .color = color, .rotate = true, .scale = true, .scaleStrength = 0.08f}};
}

void AddChevronBoard(Object& parent, const Pose& place, Dorvu::Direction towards) {
    constexpr int Chevrons = 4;
    constexpr float Pitch = 0.9f, Height = 1.5f;  // m
    const auto chevron = [] {
        // The tip is at +x, and the shape is symmetric from top to bottom, so half a turn has the
        // same effect as mirroring it.
        return Polygon({{-0.35f, 0.4f}, {0.05f, 0.4f}, {0.4f, 0}, {0.05f, -0.4f}, {-0.35f, -0.4f}, {0, 0}});
    };
    Object& board = AddAt(parent, "Chevron Board", place);
    AddPart(board, "Chevron Stand", materials::Satin(), [] {
        return Box({1.4f, Height / 2, -0.1f}, {0.1f, Height, 0.1f})
            .Tint(Steel)
            .Mirror()
            .Add(Box({0, Height, 0}, {Chevrons * Pitch + 0.2f, 1.05f, 0.08f}).Tint(Dark));
    });
    // The driver faces the board, so x runs to their left.
    Object& face = board.AddChild("Face", {0, Height, 0.06f});
    // Half a turn reverses the order of the chevrons along with their tips, so the steps still
    // advance the way they point. Any direction other than Right gives a board that points left.
    if (towards == Dorvu::Direction::Right) face.transform().SetLocalEuler({0, 0, 180});
    auto& chaser = board.Add<Dorvu::Stepper>();
    chaser.onTime = 0.2f;
    // Each chevron is dark for as long as the other three take in turn: 3 * 0.2 = 0.6 s, in a
    // cycle of 0.8 s.
    chaser.offTime = chaser.onTime * (Chevrons - 1);
    for (int i = 0; i < Chevrons; ++i) {
        // Dividing by 2.0f keeps the half: the centres lie at -1.35, -0.45, 0.45 and 1.35 m. Whole
        // numbers would shift the row by half a pitch.
        const Vec3 at{(i - (Chevrons - 1) / 2.0f) * Pitch, 0, 0};
        AddPart(
            face, "Chevron", materials::Satin(), [&] { return chevron().Tint(Amber.Shaded(0.6f)); }, at);
        // Lies 2 cm in front of the dim chevron, which is what remains visible while this one is
        // off.
        chaser.steps[i].emplace_back(AddPart(
            face, "Lit Chevron", materials::Glow(), [&] { return chevron().Tint(Amber); }, at + Vec3{0, 0, 0.02f}));
    }
}

void AddSweepingLamp(Object& parent, const Pose& place) {
    constexpr int Lamps = 7;
    constexpr float Pitch = 0.55f;  // m
    Object& bar = AddAt(parent, "Sweeping Lamp", place);
    AddPart(bar, "Lamp Bar", materials::Satin(), [] { return Box({0, 0.15f, 0}, {4, 0.3f, 0.2f}).Tint(Dark); });
    // The lamps have a parent that holds nothing else, since the stepper put on it is given no
    // list of lamps.
    Object& lamps = bar.AddChild("Lamps");
    for (int i = 0; i < Lamps; ++i) {
        // Whole-number division gives 7 / 2 = 3, so the lamps run from -1.65 to 1.65 m. Only an
        // odd count is centred this way.
        AddPart(lamps, "Bar Lamp", materials::Glow(),
                [] {
                    return Box({}, {0.45f, 0.22f, 0.26f}).Tint(Amber);
                },
                {(i - Lamps / 2) * Pitch, 0.15f, 0});
    }
    // This is the global class, not the Dorvu::Stepper that drives the chevron board.
    lamps.Add<::Stepper>().interval = 0.12f;
}

void AddBuoy(Object& parent, const Pose& place) {
    const auto model = [] {
        // The hull reaches 0.8 m below the origin, so a place at the water's surface leaves it
        // partly sunk.
        Shape buoy =
            Cone({0, -0.8f, 0}, {0, 0.3f, 0}, 0.9f, 0.8f, 8).Add(Cone({0, 0.3f, 0}, {0, 2, 0}, 0.5f, 0.15f, 6));
        return buoy.Tint(Color::Hex(0xD8392B)).Add(Sphere({0, 2.15f, 0}, 0.25f, 6).Tint(Amber));
    };
    AddPart(AddAt(parent, "Buoy", place), "Buoy Float", materials::Satin(), model).object().Add<::Move>();
}

void AddCraneHook(Object& parent, const Pose& place) {
    constexpr float Drop = 6.9f, Sway = 0.7f, SwaySeconds = 4.5f;  // m, m, s
    Object& trolley = AddAt(parent, "Crane Hook", place);
    Object& hook = trolley.AddChild("Hook Block", Vec3::Down * Drop);
    AddPart(hook, "Hook Pulley", materials::Satin(), [] {
        Shape block = Box({0, -0.8f, 0}, {1.6f, 1.6f, 0.8f}, 0.1f).Tint(Amber);
        block.Add(Cylinder({-0.45f, -0.8f, 0}, {0.45f, -0.8f, 0}, 0.6f, 10).Tint(Steel));
        block.Add(Cone({0, -1.6f, 0}, {0, -2.2f, 0}, 0.24f, 0.18f, 6).Tint(Steel));
        return block.Add(Cone({0, -2.2f, 0}, {0, -2.9f, 0.5f}, 0.18f, 0.13f, 6).Tint(Steel));
    });
    // The target is a position and not an offset, so it has to repeat the drop, or the hook would
    // rise to the trolley. It swings out to one side and back, which takes 9 s.
    tween::LocalMove(hook.transform(), {Sway, -Drop, Sway / 2}, SwaySeconds)
        .SetEase(tween::Ease::InOutSine)
        .SetLoops(tween::Forever, tween::Loop::Yoyo);

    Object& cable = trolley.AddChild("Hoist Cable");
    auto& line = cable.Add<LineRenderer>();
    line.width = 0.09f;
    line.color = Dark;
    auto& rope = cable.Add<Dorvu::RopeSpiral>();
    // Eight segments of 1 m outlast the 6.9 m drop, which stretches to about 6.94 m at the end of
    // the sway. A longer drop needs more segments.
    rope.segmentCount = 8;
    rope.segmentLength = 1;
    rope.interpolation = Dorvu::Rope::RopeInterpolation::Interpolate;
    rope.pointsPerSegment = 6;
    rope.spiralTurnsPerSegment = 1;
    rope.spiralRadius = 0.015f;
    rope.connections = {{.target = trolley, .ropeConnectionPoint = 0}, {.target = hook, .ropeConnectionPoint = 1}};
}

void AddFireworks(Object& parent, const Pose& place, Color color) {
    // Only the position of the place is used, raised by 70 m; its rotation is dropped.
    Object& burst = AddAt(parent, "Fireworks", {place.position + Vec3::Up * 70});
    auto& sparks = burst.Add<ParticleSystem>();
    sparks.materials = {Shine(Shader::Particle)};
    sparks.particlesPerEmission = 60;
    sparks.spread = 180;
    sparks.speed = 26;
    sparks.drag = 1.4f;
    sparks.lifetime = 1.9f;
    sparks.variation = 0.15f;
    sparks.startSize = 2.4f;
    sparks.endSize = 0.9f;
    sparks.startColor = color;
    sparks.endColor = color.WithAlpha(0);
    sparks.acceleration = Vec3::Down * 4;
    burst.Add<Dorvu::FireworkSpawner>().rate = 0.7f;
}

void AddLandmarkBeam(Object& parent, const Pose& place, Color color) {
    Object& landmark = AddAt(parent, "Landmark Beam", place);
    MeshRenderer& beam =
        AddPart(landmark, "Marker Beam", Shine(Shader::Unlit), [] { return Cylinder({}, Vec3::Up, 0.6f, 8); });
    // Set for this renderer alone, because the beams of the street lights share the material.
    beam.EditBlock().SetColor("_BaseColor", color.WithAlpha(0.35f));
    auto& marker = landmark.Add<Dorvu::MarkerController>();
    marker.cylinder = beam.transform();
    marker.spriteRenderer = landmark.AddChild("Pin").Add<SpriteRenderer>();
    marker.spriteRenderer->color = color;
    marker.sprite = PinSprite();
    marker.spriteSizeMultiplier = 0.12f;
}

}  // namespace content
