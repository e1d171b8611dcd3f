/*
 * Assembles a signal from one mast mesh, five lamp meshes and an invisible blocker, all under one
 * object that stands at the kerb. The lane count and shoulder width travel together as a Span,
 * from which Heads works out where the lamp heads hang. Both the mast and the glowing lenses take
 * their places from Heads, so housings and lights stay lined up. Nothing here switches a lamp: the
 * result hands back the objects to be switched.
 */
#include "content/traffic/TrafficSignal.h"

#include "content/kit/Materials.h"
#include "content/kit/Shapes.h"
#include "content/kit/Solid.h"
#include "content/traffic/StreetPlan.h"
#include "content/traffic/TrafficLayers.h"
#include "engine/core/Log.h"
#include "game/traffic-system/Scripts/TrafficSettings.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

constexpr Color Steel = Color::Hex(0x4A5058), Housing = Color::Hex(0x17191C), Backplate = Color::Hex(0xE0A21C);
constexpr Color Red = Color::Hex(0xFF2A1E), Amber = Color::Hex(0xFFB01E), Green = Color::Hex(0x2BFF88);
// In the kerb's frame the road lies towards negative x, so the pole stands 0.9 m off the road and
// 1.5 m past the stop line.
constexpr float PoleX = 0.9f, PoleZ = 1.5f, PoleHeight = 6.4f, PoleRadius = 0.11f;  // m
constexpr float LensRadius = 0.19f, LensPitch = 0.46f, HeadDepth = 0.3f;            // m
constexpr float UnlitShade = 0.22f;
constexpr float DrawDistance = 170;                      // m
constexpr float BlockerDepth = 1.5f, BlockerHeight = 4;  // m
constexpr Vec3 WalkHead{PoleX, 2.3f, PoleZ + 0.3f};

// The road that a mast reaches over.
struct Span {
    int lanes;
    float shoulder;  // m
};

// One head hangs over each lane, and one is on the pole for whoever waits in front.
std::vector<Vec3> Heads(Span span) {
    // The pole's head comes first and the outermost lane's last; Mast relies on this when it ends
    // its beam at back().
    std::vector<Vec3> heads{{PoleX, 3.2f, PoleZ - 0.28f}};
    for (int lane = 0; lane < span.lanes; ++lane) {
        heads.push_back({-span.shoulder - (lane + 0.5f) * StreetPlan::LaneWidth, PoleHeight - 0.5f, PoleZ - 0.25f});
    }
    return heads;
}

// Row 1 is the top one and -1 the bottom one.
Shape Lenses(Span span, int row, float proud) {
    Shape lenses;
    for (const Vec3 head : Heads(span)) {
        // A larger `proud` brings the disc nearer to the driver and widens it. The dark lenses use
        // 0.02 and lie 0.17 m before the head's centre with a radius of 0.2; the lit ones use
        // 0.05, so at 0.2 m and with a radius of 0.215 they cover the dark ones.
        const Vec3 centre = head + Vec3{0, row * LensPitch, -HeadDepth / 2 - proud};
        // The turn towards the driver comes before the move, or it would swing the disc round the
        // origin.
        lenses.Add(Polygon(Circle({}, LensRadius + proud / 2, 8)).Turn(0, 180, 0).Move(centre));
    }
    return lenses;
}

Shape WalkLens(int row) {
    // Centred on the side of the walk housing that faces the road, so half of its 3 cm thickness
    // sticks out.
    return Box(WalkHead + Vec3{-0.11f, row * 0.15f, 0}, {0.03f, 0.22f, 0.2f});
}

Shape Mast(Span span) {
    const Vec3 top{PoleX, PoleHeight - 0.4f, PoleZ};
    Shape mast = Cylinder({PoleX, 0, PoleZ}, {PoleX, PoleHeight, PoleZ}, PoleRadius, 6);
    // Tint colours the whole mast built so far, the pole included. The parts below bring their own
    // tint, so they have to be added after it.
    mast.Add(Beam(top, {Heads(span).back().x - 0.3f, top.y, PoleZ}, {0.14f, 0.14f})).Tint(Steel);
    mast.Add(Box(WalkHead, {0.22f, 0.66f, 0.3f}).Tint(Housing));
    for (const Vec3 head : Heads(span)) {
        mast.Add(Box(head, {0.52f, 3.2f * LensPitch, HeadDepth}).Tint(Housing));
        mast.Add(Box(head + Vec3{0, 0, 0.08f}, {0.68f, 3.55f * LensPitch, 0.04f}).Tint(Backplate));
    }
    int row = 1;
    // Unlit lenses are part of the mast, so a head still shows its colours while the lamps are
    // hidden. Red, Amber and Green take rows 1, 0 and -1, which must match the rows given to the
    // lamps below.
    for (const Color color : {Red, Amber, Green}) mast.Add(Lenses(span, row--, 0.02f).Tint(color.Shaded(UnlitShade)));
    return mast;
}

Object& Part(Object& signal, const std::string& name, Span span, MaterialPtr material,
             const std::function<Shape()>& model) {
    // The key has to hold all that the model depends on, since signals with the same key share one
    // mesh. Row and colour are settled by the name.
    const MeshPtr mesh = CachedMesh(fmt::format("traffic/signal/{}/{}/{}", span.lanes, span.shoulder, name), model);
    MeshRenderer& part = Solid(signal, name, mesh, material);
    part.drawDistance = DrawDistance;
    if (material == materials::Glow()) part.shadowCasting = ShadowCasting::Off;
    return part.object();
}

}  // namespace

Dorvu::TrafficLights::TrafficLight BuildTrafficSignal(Object& junction, const Pose& kerb, int lanes, float shoulder) {
    const Span span{lanes, shoulder};
    Object& signal = junction.AddChild("Signal");
    signal.transform().SetPose(kerb);
    Part(signal, "Mast", span, materials::Satin(), [&] {
        return Mast(span);
    }).Add<BoxCollider>(Vec3{2 * PoleRadius, PoleHeight, 2 * PoleRadius}, Vec3{PoleX, PoleHeight / 2, PoleZ});
    const auto lamp = [&](const char* name, Color color, int row) -> Object& {
        return Part(signal, name, span, materials::Glow(), [&] { return Lenses(span, row, 0.05f).Tint(color); });
    };
    const auto walkLamp = [&](const char* name, Color color, int row) -> Object& {
        return Part(signal, name, span, materials::Glow(), [&] { return WalkLens(row).Tint(color); });
    };

    // It stops a little short of the middle of the road, where vehicles that leave the junction pass.
    const float width = shoulder + lanes * StreetPlan::LaneWidth - 1;
    // The blocker reaches from the kerb over the road: with a width of 6 m it spans x from -6 to
    // 0, y from 0 to 4 and z from 0 to 1.5, past the stop line.
    const Vec3 place{-width / 2, BlockerHeight / 2, BlockerDepth / 2};
    Object& blocker = signal.AddChild("Blocker", place);
    blocker.SetTag(Dorvu::TrafficTagsLayersClass{}.trafficObstructionTag);
    // Meeting takes consent from both sides. This volume meets only the Sensors layer, and of the
    // traffic sensors just the front one lists Junctions.
    traffic_layers::MakeSensor(blocker.Add<BoxTrigger>(Vec3{width, BlockerHeight, BlockerDepth}),
                               traffic_layers::Junctions, {traffic_layers::Sensors});

    return {signal,
            {.red = lamp("Red", Red, 1),
             .green = lamp("Green", Green, -1),
             .yellow = lamp("Yellow", Amber, 0),
             .redPedestrian = walkLamp("Wait", Red, 1),
             .greenPedestrian = walkLamp("Walk", Green, -1),
             .obstruction = blocker,
             .obstructionPosition = place}};
}

}  // namespace content
