/*
 * Models the menu's props in code: money and coin piles on a shared plinth, and a flight case with
 * an animated lid. Each mesh is requested through CachedMesh under a key, with a function that can
 * build it, so a key must stand for one shape. Heaps draw from a random stream seeded by their
 * size, which gives the same heap every time. The case is put together from a body, its lights and
 * a lid that hangs from a hinge, which is what the "Open" clip turns.
 */
#include "content/scenes/menu/MenuProps.h"

#include "content/kit/Materials.h"
#include "content/kit/Shapes.h"
#include "content/kit/Solid.h"
#include "engine/math/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

constexpr Color Graphite = Color::Hex(0x2B2F37), Steel = Color::Hex(0xB9C0CC), Orange = Color::Hex(0xFF6A13);
constexpr float PlinthTop = 0.3f;
constexpr Vec3 CaseSize{2.6f, 1.0f, 1.5f};
constexpr float LidHeight = 0.36f;

Object& AddPile(Object& parent, const std::string& name, const MaterialPtr& material,
                const std::function<Shape()>& model) {
    constexpr int Sides = 32;
    constexpr float Radius = 1.6f;
    Object& pile = parent.AddChild(name);
    // The plinth and ring keys are the same for all piles, so their shapes must not depend on the
    // pile.
    Solid(pile, "Plinth",
          CachedMesh("menu/plinth", [] { return Cylinder({}, Vec3::Up * PlinthTop, Radius, Sides).Tint(Graphite); }),
          materials::Satin());
    Solid(pile, "Ring",
          CachedMesh("menu/ring",
                     [] {
                         // The ring is 0.01 wider than the plinth, so that it shows as a band and
                         // does not share the plinth's surface.
                         return Cylinder({0, 0.2f, 0}, {0, 0.24f, 0}, Radius + 0.01f, Sides).Tint(Orange);
                     }),
          materials::Glow());
    // The pile's name is part of the key, so two piles with different heaps need different names.
    Solid(pile, "Heap", CachedMesh("menu/" + name, model), material, Vec3::Up * PlinthTop);
    pile.SetActive(false);
    return pile;
}

Shape Banknotes() {
    constexpr Vec3 Size{0.78f, 0.16f, 0.38f};
    const Vec3 middle = Vec3::Up * (Size.y / 2);
    Shape notes = Box(middle, Size).Tint(Color::Hex(0x3FB56D));
    // The paler box is inset at the sides but 0.004 taller, and the paper band is 0.01 larger in
    // height and depth. Without these margins the faces would coincide and flicker.
    notes.Add(Box(middle, {Size.x - 0.08f, Size.y + 0.004f, Size.z - 0.07f}).Tint(Color::Hex(0x86E3A8)));
    return notes.Add(Box(middle, {0.14f, Size.y + 0.01f, Size.z + 0.01f}).Tint(Color::Hex(0xFFF1C9)));
}

// Layers that narrow towards the top.
Shape MoneyHeap(int size) {
    RandomStream random(size + 1);
    Shape heap;
    const int layers = 2 * size + 1;
    for (int layer = 0; layer < layers; ++layer) {
        // Size 0 gives one layer with a single bundle. Size 4 gives nine, from 5 rows by 3 columns
        // at the bottom to one bundle on top. The cap of 5 first matters above size 4 and keeps
        // the heap on its plinth.
        const int rows = std::min(1 + (layers - layer) / 2, 5), columns = (rows + 1) / 2;
        for (int i = 0; i < rows * columns; ++i) {
            // Dividing by 2.0f keeps an even count centred: two columns stand at -0.41 and +0.41.
            // The layer step of 0.17 is the full height of a bundle with its band.
            const Vec3 at{(i % columns - (columns - 1) / 2.0f) * 0.82f, layer * 0.17f,
                          (i / columns - (rows - 1) / 2.0f) * 0.42f};
            heap.Add(Banknotes().Turn(0, random.Range(-6.0f, 6.0f), 0).Move(at));
        }
    }
    return heap;
}

// Stacks on a spiral, the highest in the middle.
Shape CoinHeap(int size) {
    constexpr float GoldenAngle = 137.5f, Radius = 0.26f, Thickness = 0.085f;
    RandomStream random(size + 1);
    Shape heap;
    // Sizes 0 to 4 give 1, 3, 7, 13 and 21 stacks.
    const int stacks = 1 + size * size + size;
    for (int stack = 0; stack < stacks; ++stack) {
        // The root spreads the stacks evenly over the area. For size 4 the last one, number 20,
        // stands at 0.27 * sqrt(22.5) = 1.28, and its coins reach 1.54 on a plinth of radius 1.6.
        const float distance = stack == 0 ? 0 : 0.27f * std::sqrt(stack + 2.5f);
        const Vec3 foot = Quat::Euler(0, stack * GoldenAngle, 0) * Vec3::Forward * distance;
        // Height falls off with distance. For size 4 the middle starts from 14 coins and the
        // outermost from about 3, before the random part is taken off. The lower bound leaves no
        // stack empty.
        const int coins = std::max(RoundToInt((4 + 2.5f * size) * (1 - distance / 1.6f)) - random.Range(0, 2), 1);
        for (int coin = 0; coin < coins; ++coin) {
            // The shift is flattened to the ground plane, so coins sit a little askew but keep
            // their even spacing in height.
            const Vec3 at = foot + random.InsideUnitSphere().WithY(0) * 0.025f + Vec3::Up * (coin * Thickness);
            heap.Add(Cylinder(at, at + Vec3::Up * (Thickness - 0.012f), Radius, 12)
                         .Tint(Color::Hex(coin % 2 ? 0xFFD84D : 0xFFB81F)));
        }
    }
    return heap;
}

// From the floor up, with steel along its edges.
Shape Shell(float height) {
    const Vec3 half = CaseSize / 2;
    Shape shell = Box(Vec3::Up * (height / 2), CaseSize.WithY(height), 0.05f).Tint(Graphite);
    for (const float z : {-half.z, half.z}) {
        // Corner posts and straps are slightly larger than the shell, so they stand out from it.
        // Body and lid both use this function, which keeps their edges in line.
        shell.Add(
            Box({half.x - 0.07f, height / 2, z * 0.91f}, {0.22f, height + 0.02f, 0.22f}, 0.04f).Tint(Steel).Mirror());
    }
    return shell.Add(
        Box({0.72f, height / 2, 0}, {0.26f, height + 0.03f, CaseSize.z + 0.04f}, 0.02f).Tint(Orange).Mirror());
}

Shape CaseBody() {
    const float front = CaseSize.z / 2;
    Shape body = Shell(CaseSize.y);
    body.Add(Box({0.72f, CaseSize.y - 0.14f, front + 0.04f}, {0.18f, 0.26f, 0.06f}, 0.02f).Tint(Steel).Mirror());
    body.Add(Box({CaseSize.x / 2 + 0.05f, 0.6f, 0}, {0.06f, 0.08f, 0.6f}, 0.02f).Tint(Steel).Mirror());
    return body.Add(Box({0, 0.52f, front + 0.01f}, {0.62f, 0.62f, 0.06f}, 0.03f).Tint(Steel.Shaded(0.5f)));
}

// The keyhole, and what shines out under the lid.
Shape CaseLights() {
    // The lock plate ends 0.04 in front of the body and the keyhole 0.05, so the light lies just
    // proud of the plate.
    const float face = CaseSize.z / 2 + 0.05f;
    Shape lights = Cylinder({0, 0.6f, face - 0.02f}, {0, 0.6f, face}, 0.11f, 16);
    lights.Add(Box({0, 0.44f, face - 0.01f}, {0.09f, 0.24f, 0.02f}));
    // The glowing slab reaches up to 1.035, just under the hinge at 1.04.
    return lights.Add(Box(Vec3::Up * CaseSize.y, {CaseSize.x - 0.12f, 0.07f, CaseSize.z - 0.06f}))
        .Tint(Color::Hex(0xFFD36B));
}

}  // namespace

Object& AddMoneyPile(Object& parent, int size) {
    // Names count from 1 while sizes count from 0, so size 0 is "Money1".
    return AddPile(parent, "Money" + std::to_string(size + 1), materials::Matte(), [size] { return MoneyHeap(size); });
}

Object& AddCoinPile(Object& parent, int size) {
    return AddPile(parent, "Coins" + std::to_string(size + 1), materials::Gloss(), [size] { return CoinHeap(size); });
}

Animator& BuildCase(Object& root) {
    Solid(root, "Body", CachedMesh("menu/case", CaseBody), materials::Satin());
    Solid(root, "Lights", CachedMesh("menu/caseLights", CaseLights), materials::Glow());
    // The hinge lies along the top back edge, and the lid is moved forward by half the depth to
    // cover the body.
    Object& hinge = root.AddChild("Hinge", {0, CaseSize.y + 0.04f, -CaseSize.z / 2});
    Solid(hinge, "Lid", CachedMesh("menu/lid", [] { return Shell(LidHeight); }), materials::Satin(),
          {0, 0, CaseSize.z / 2});

    auto& animator = root.Add<Animator>();
    // The lid moves even when the game's time is slowed or stopped.
    animator.unscaledTime = true;
    // Values are shares of the 105 degree turn. The lid jumps by about 5 degrees, falls shut,
    // jumps by about 9, falls shut again at 0.7 seconds and is fully open at 1.4.
    const Curve rattleThenLift =
        Curve::Smooth({{0, 0}, {0.2f, 0.05f}, {0.35f, 0}, {0.55f, 0.09f}, {0.7f, 0}, {1.4f, 1}});
    animator.clips = {
        {.parameter = "Open", .tracks = {AnimationClip::Turn(hinge.transform(), {-105, 0, 0}, rattleThenLift)}}};
    return animator;
}

}  // namespace content
