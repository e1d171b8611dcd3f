/*
 * Builds a car in two stages. Draft works out the meshes, wheel places and measures from a
 * description, and BlueprintOf keeps the result for each asset path; BuildCarModel then makes
 * scene objects from that plan for one car. Cars of the same model share their meshes, while
 * objects, renderers and the choice of parts belong to the single car. Shapes are split by surface
 * into up to five meshes, which lets paint, glass and lamps have materials of their own.
 */
#include "content/vehicles/CarModel.h"

#include "content/kit/Materials.h"
#include "content/kit/Shapes.h"
#include "content/kit/Solid.h"
#include "content/vehicles/VehicleMaterials.h"
#include "content/vehicles/body/Arches.h"
#include "content/vehicles/body/BodyParts.h"
#include "content/vehicles/body/Controls.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

constexpr float ColumnPitch = 20;  // degrees

// One mesh for each material; null where there is nothing of it.
struct Meshes {
    MeshPtr paint, metal, trim, glass, lamps;
};

// All that is worked out once for a model.
struct Blueprint {
    Meshes body;
    // Indexed by slot, then by variant.
    std::array<std::vector<Meshes>, SlotIds.size()> parts;
    MeshPtr shadow, contactShadow;
    // Front left, front right, rear left, rear right: the order that the names in AddWheels rely
    // on.
    std::array<WheelPlace, 4> wheels;
    Path exhausts;
    Vec3 driversEye, steeringHub;
    Bounds bounds, collider;
};

LampKind LampKindOf(const Shape::Triangle& triangle) {
    switch (FinishOf(triangle)) {
        case Finish::LowBeam: return LampKind::LowBeam;
        case Finish::HighBeam: return LampKind::HighBeam;
        case Finish::Tail: return LampKind::Tail;
        case Finish::Reverse: return LampKind::Reverse;
        // Left and right are told apart by position alone, so the shape must be mirrored before it
        // gets here.
        case Finish::Indicator: return triangle.Centre().x > 0 ? LampKind::RightIndicator : LampKind::LeftIndicator;
        default: return LampKind::AlwaysLit;
    }
}

MeshPtr MeshUnlessEmpty(const Shape& shape) {
    return shape.IsEmpty() ? nullptr : shape.ToMesh();
}

// Not for paint or glass, whose reflections would show where vertices went.
MeshPtr LeanUnlessEmpty(const Shape& shape) {
    constexpr float Unseen = 0.0008f;  // m
    return shape.IsEmpty() ? nullptr : shape.ToLeanMesh(Unseen);
}

// The shape must already be mirrored and stand in its place on the car, since paint UVs, the dark
// lower edge and the indicator sides all come from positions.
Meshes ToMeshes(const Hull& hull, const Shape& whole) {
    Shape paint = Select(whole, Surface::Paint), lamps = Select(whole, Surface::Lamp);
    const float floor = hull.FloorY(hull.vehicle.axles.front().z);
    // Paint darkens towards the bottom, over the 0.3 m above the hull's floor at the front axle.
    paint.ForEachVertex([&](Vertex& v) { v.uv = hull.PaintUv(v.position); }).DarkenBelow(floor, floor + 0.3f, 0.72f);
    for (Shape::Triangle& triangle : lamps.triangles) {
        // All three corners get the same UV, so a triangle belongs to one kind of lamp as a whole,
        // with no blend across it.
        for (Vertex& corner : triangle.corners) corner.uv = LampUv(LampKindOf(triangle));
    }
    const auto unmapped = [&](Surface surface) {
        return Select(whole, surface).ForEachVertex([](Vertex& v) { v.uv = {}; });
    };
    return {MeshUnlessEmpty(paint), LeanUnlessEmpty(unmapped(Surface::Metal)), LeanUnlessEmpty(unmapped(Surface::Trim)),
            MeshUnlessEmpty(unmapped(Surface::Glass)), LeanUnlessEmpty(lamps)};
}

// Just inside the real body, so that it does not shade it.
Shape ShadowCaster(const VehicleDescription& vehicle, const std::array<WheelPlace, 4>& wheels) {
    const Body coarse(vehicle, Detail::Middle);
    // Mirror and Scale act on all that was added before them. The wheels come later because they
    // already stand on both sides and are shrunk by factors of their own. At a half width of 0.9 m
    // the caster stays 4.5 cm inside the body.
    Shape caster =
        coarse.hull.Underside().Add(coarse.hull.Skin()).Add(coarse.cabin.Shell()).Mirror().Scale({0.95f, 0.96f, 0.98f});
    for (const WheelPlace& wheel : wheels) {
        const Vec3 half = Vec3::Right * (wheel.width * 0.3f);
        caster.Add(Cylinder(wheel.centre - half, wheel.centre + half, wheel.radius * 0.97f, 6));
    }
    for (const Fitting& fitting : vehicle.fittings) {
        // Fittings that aren't marked `far` cast no shadow.
        if (fitting.far) caster.Add(Box(fitting.at, fitting.size * 0.95f).Mirror());
    }
    return caster;
}

Shape ContactShadow(const Bounds& bounds) {
    constexpr float Height = 0.025f, Overhang = 0.3f;
    // The right side alone sets the width, which works because the body is mirrored about x = 0.
    const float x = bounds.max.x + Overhang / 2, rear = bounds.min.z - Overhang, front = bounds.max.z + Overhang;
    return Shape().AddQuad({-x, Height, rear}, {-x, Height, front}, {x, Height, front}, {x, Height, rear});
}

std::array<WheelPlace, 4> WheelPlaces(const Hull& hull) {
    std::array<WheelPlace, 4> places;
    for (int i = 0; i < 4; ++i) {
        // Only the first and last axles count. Place 2, for instance, takes the last axle, and
        // being even it has its x negated, so it is the rear left.
        const AxleDescription& axle = i < 2 ? hull.vehicle.axles.front() : hull.vehicle.axles.back();
        places[i] = {Scale(WheelCentre(hull, axle), {i % 2 == 0 ? -1.0f : 1.0f, 1, 1}), axle.radius, axle.width};
    }
    return places;
}

Bounds ColliderOf(const Hull& hull, const Bounds& bounds) {
    constexpr float Clearance = 0.26f, Inset = 0.04f;
    // Taken from the hull at the front axle rather than from the bounds, so that what sticks out
    // at the sides doesn't widen the box.
    const float x = hull.HalfWidth(hull.vehicle.axles.front().z);
    // A truck's box has to pass under the nose of its trailer.
    const float top = hull.vehicle.hitch ? hull.vehicle.hitch->y - 0.15f : bounds.max.y - 0.15f;
    // With a hitch at 1.1 m the top is at 0.95 m; without one, a roof at 1.4 m gives 1.25 m.
    return {{-x, Clearance, bounds.min.z + Inset}, {x, top, bounds.max.z - Inset}};
}

std::shared_ptr<Blueprint> Draft(const VehicleDescription& vehicle) {
    const Body body(vehicle, Detail::Full);
    auto plan = std::make_shared<Blueprint>();
    plan->driversEye = body.DriversEye();
    plan->steeringHub = body.SteeringHub();
    plan->wheels = WheelPlaces(body.hull);
    plan->exhausts = ExhaustMouths(body);

    // The fixed body is drawn as one half. The instruments join after the mirroring, or there
    // would be a second set on the other side.
    const Shape whole = Shape(body.fixed).Mirror().Add(Instruments().Move(plan->steeringHub + Vec3{0, 0.075f, 0.13f}));
    plan->body = ToMeshes(body.hull, whole);
    for (std::size_t slot = 0; slot < SlotIds.size(); ++slot) {
        for (int variant = 0; variant < (vehicle.customisable ? VariantCount : 1); ++variant) {
            plan->parts[slot].push_back(
                ToMeshes(body.hull, BodyPart(body, static_cast<PartSlot>(slot), variant).Mirror()));
        }
    }
    plan->bounds = whole.Measure();
    // The parts in slots aren't in `whole`, so the hull's ends are added to make the bounds span
    // its full length. These points lie at y = 0, which also takes the bounds down to the ground.
    // The collider and the contact shadow are worked out from this, so it must come first.
    plan->bounds.Include(Bounds{{0, 0, vehicle.hull.tail}, {0, 0, vehicle.hull.nose}});
    plan->collider = ColliderOf(body.hull, plan->bounds);
    plan->shadow = ShadowCaster(vehicle, plan->wheels).ToMesh();
    plan->contactShadow = ContactShadow(plan->bounds).ToMesh();
    return plan;
}

const Blueprint& BlueprintOf(const VehicleDescription& vehicle) {
    // Kept for good: there are few, and every scene needs one.
    static OrderedMap<std::string, std::shared_ptr<Blueprint>> known;
    // Only the path identifies a plan: a description that changes under the same path still gets
    // the first one. The plan lives behind a pointer, so references to it stay good as the map
    // grows.
    std::shared_ptr<Blueprint>& plan = known[vehicle.assetPath];
    if (!plan) plan = Draft(vehicle);
    return *plan;
}

// A null mesh adds no object and returns an empty Ref, which callers must check before use.
// Shadows are off because ShadowMesh casts one for the whole body.
Ref<MeshRenderer> Show(Object& parent, std::string name, const MeshPtr& mesh, MaterialPtr material) {
    if (!mesh) return {};
    MeshRenderer& renderer = Solid(parent, std::move(name), mesh, std::move(material));
    renderer.shadowCasting = ShadowCasting::Off;
    return renderer;
}

void ShowSolids(CarModel& car, Object& parent, const Meshes& meshes, Color paint) {
    // Variants that are hidden are listed as well, so a repaint that walks this list covers parts
    // not yet fitted.
    if (const auto painted = Show(parent, "Paint(Color)", meshes.paint, PaintMaterial(paint)))
        car.painted.push_back(painted);
    Show(parent, "Chrome", meshes.metal, materials::Metal());
    Show(parent, "Trim", meshes.trim, materials::Satin());
}

std::string VariantName(int variant) {
    return "Type" + std::to_string(variant + 1);
}

void ShowParts(CarModel& car, const Blueprint& plan, Color paint) {
    Object& parts = car.body->AddChild("Parts");
    for (std::size_t slot = 0; slot < SlotIds.size(); ++slot) {
        Object& holder = parts.AddChild(std::string(SlotIds[slot]));
        for (const Meshes& meshes : plan.parts[slot]) {
            // The count is read before the child is added, so the first variant is Type1, the name
            // that PartPath gives for variant 0.
            Object& variant = holder.AddChild(VariantName(holder.ChildCount()));
            ShowSolids(car, variant, meshes, paint);
            Show(variant, "Running Lamps", meshes.lamps, LampMaterial());
            car.parts[slot].push_back(variant);
        }
        // This waits until the slot's variants are all listed, as Fit only switches those it finds
        // there. It leaves the first one showing.
        car.Fit(static_cast<PartSlot>(slot), 0);
    }
}

void AddWheels(CarModel& car, Object& root, const Blueprint& plan, const WheelLook& look) {
    constexpr const char* Names[] = {"FL", "FR", "RL", "RR"};
    Object& wheels = root.AddChild("Wheels");
    for (std::size_t i = 0; i < car.wheels.size(); ++i)
        car.wheels[i] = BuildWheel(wheels, Names[i], plan.wheels[i], look);
}

}  // namespace

void CarModel::Fit(PartSlot slot, int variant) const {
    const auto& variants = parts[static_cast<int>(slot)];
    // Exactly one variant stays active if the index is in range; with any other, such as -1, the
    // slot ends up empty.
    for (int i = 0; i < static_cast<int>(variants.size()); ++i) variants[i]->SetActive(i == variant);
}

CarModel BuildCarModel(Object& root, std::string_view id, const CarOptions& options) {
    const VehicleDescription& vehicle = VehicleDescription::Of(id);
    const Blueprint& plan = BlueprintOf(vehicle);
    CarModel car{.body = root.AddChild("Body"),
                 .driversEye = plan.driversEye,
                 .bounds = plan.bounds,
                 .collider = plan.collider,
                 .hitch = vehicle.hitch};
    // A truck's collider stops below its hitch, so the space above needs a second box, which
    // starts where the first ends. With a hitch at 1.1 m and a top at 3 m, the first ends at 0.95
    // m and this one spans 0.95 to 3 m.
    if (vehicle.hitch)
        car.cab = Bounds{{plan.collider.min.x, plan.collider.max.y, vehicle.hull.tail},
                         plan.collider.max.WithY(plan.bounds.max.y)};
    ShowSolids(car, *car.body, plan.body, vehicle.paint);
    car.lamps = Show(*car.body, "Lamps", plan.body.lamps, LampMaterial());
    car.glass = Show(*car.body, "Paint(Glass)", plan.body.glass, materials::Glass());
    car.shadow = Solid(*car.body, "ShadowMesh", plan.shadow, materials::Matte());
    // Never drawn itself; it only stands in for the body when shadows are cast.
    car.shadow->shadowCasting = ShadowCasting::ShadowsOnly;
    ShowParts(car, plan, vehicle.paint);
    car.steeringWheel = BuildSteeringWheel(*car.body, plan.steeringHub, ColumnPitch);

    AddWheels(car, root, plan, {options.generation, options.withRims ? vehicle.rim : "", vehicle.rimSize});
    for (const Vec3 mouth : plan.exhausts) {
        // A mouth is given for one side and mirrored to the other, so there are two exhausts for
        // each.
        for (const float side : {-1.0f, 1.0f})
            car.exhausts.push_back(root.AddChild("Exhaust", Scale(mouth, {side, 1, 1})));
    }
    car.contactShadow = Show(root, "Contact Shadow", plan.contactShadow, ContactShadowMaterial());
    for (int variant = 0; variant < VariantCount; ++variant)
        car.fenderOffsets[variant] = FenderFlare(variant) - FenderFlare(0);
    return car;
}

// Relative to the body object, and it must follow the tree that ShowParts builds: variant 1 of a
// slot ends in Type2.
std::string PartPath(PartSlot slot, int variant) {
    return "Parts/" + std::string(SlotIds[static_cast<int>(slot)]) + '/' + VariantName(variant);
}

}  // namespace content
