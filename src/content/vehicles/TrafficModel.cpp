/*
 * Boils a vehicle or a trailer down to three levels of detail, a set of lamp meshes and one wheel,
 * made on first request and kept by id. Vehicle and Trailer fill in the wheels, paint and hitch,
 * then pass Complete a function that gives the shape for a level of detail. Complete needs the
 * wheels by then, since it builds them into the further levels and sizes the wheel mesh by the
 * first one.
 */
#include "content/vehicles/TrafficModel.h"

#include "content/kit/Shapes.h"
#include "content/vehicles/body/Arches.h"
#include "content/vehicles/body/Body.h"
#include "content/vehicles/body/TrailerShapes.h"
#include "content/vehicles/body/WheelShapes.h"

using namespace engine;
using namespace kit;

namespace content {
namespace {

// Runs in step with the model's lods: the index here is the index there.
constexpr std::array Details{Detail::Near, Detail::Middle, Detail::Far};
constexpr float Unseen = 0.0015f;  // m; less than a marking stands off its panel
constexpr Color WindowColor = Color::Hex(0x1A2530);

// Without arches, a wheel is a plate on the flank and a tread below it.
Shape BuiltInWheel(const WheelPlace& wheel, Detail detail) {
    constexpr float Proud = 0.03f;
    const float side = Sign(wheel.centre.x), x = wheel.width / 2 + Proud;
    Shape shape = Finished(Polygon(Circle({}, wheel.radius * 1.08f, detail == Detail::Far ? 6 : 8)), Finish::Shadow);
    if (detail == Detail::Middle)
        shape.Add(Finished(Polygon(Circle({}, wheel.radius * 0.6f, 6)).Move({0, 0, Proud}), Finish::Steel));
    // Turns the plate to face sideways and sets it 3 cm outside the tyre: 0.13 m from the middle
    // for a width of 0.2. It is made for the right, and the scale below flips it for the left.
    shape.Turn(0, 90, 0).Move({x, 0, 0});
    Shape tread;
    // A single upright sheet through the axle, from the ground to the wheel's centre. The flipped
    // copy makes it visible from front and back.
    tread.AddQuad({-x, -wheel.radius, 0}, {-x, 0, 0}, {x, 0, 0}, {x, -wheel.radius, 0});
    shape.Add(Finished(tread, Finish::Shadow)).Add(Finished(tread.Flip(), Finish::Shadow));
    return shape.Scale({side, 1, 1}).Move(wheel.centre);
}

TrafficModel::Lod ToLod(const Shape& whole) {
    Shape paint = Select(whole, Surface::Paint);
    const float floor = paint.Measure().min.y;
    // One mesh can hold these four surfaces because their colours are in the vertices. Glass is
    // white until it is tinted here.
    Shape trim = Select(whole, Surface::Trim).Add(Select(whole, Surface::Metal)).Add(Select(whole, Surface::Lamp));
    trim.Add(Select(whole, Surface::Glass).Tint(WindowColor));
    const auto unmapped = [](Shape& shape) {
        return shape.ForEachVertex([](Vertex& v) { v.uv = {}; }).ToLeanMesh(Unseen);
    };
    return {unmapped(paint.DarkenBelow(floor, floor + 0.4f, 0.7f)), unmapped(trim)};
}

Shape Lit(const Shape& whole, Finish lamp, float lift) {
    // Moves the lamp out along its normals, clear of the unlit one beneath it.
    return Select(whole, lamp).ForEachVertex([&](Vertex& v) { v.position += v.normal * lift; });
}

TrafficModel::Lamps ToLamps(const Shape& whole) {
    constexpr float Lift = 0.012f;  // and twice that for a lamp that has to show over the night lamps
    // The left indicator is this half mirrored, so the two sides must match.
    const Shape right = RightHalf(Lit(whole, Finish::Indicator, Lift)).Tint(Color::Hex(0xFFC23A));
    const Shape beacon = Lit(whole, Finish::Beacon, Lift).Tint(Color::Hex(0x7FB2FF));
    return {Lit(whole, Finish::LowBeam, Lift).Add(Lit(whole, Finish::Tail, Lift)).ToMesh(),
            Lit(whole, Finish::LowBeam, 2 * Lift).Tint(Color::White).ToMesh(),
            Lit(whole, Finish::Tail, 2 * Lift).Tint(Color::Hex(0xFF3B2E)).ToMesh(),
            Shape(right).Scale({-1, 1, 1}).ToMesh(),
            right.ToMesh(),
            beacon.IsEmpty() ? nullptr : beacon.ToMesh()};
}

void Complete(TrafficModel& model, const std::function<Shape(Detail)>& shapeAt) {
    for (std::size_t lod = 0; lod < Details.size(); ++lod) {
        Shape whole = shapeAt(Details[lod]);
        // Only the nearest shape supplies the lamps and the bounds, and it is measured without
        // wheels.
        if (lod == 0) {
            model.lamps = ToLamps(whole);
            model.body = whole.Measure();
        } else {
            for (const WheelPlace& wheel : model.wheels) whole.Add(BuiltInWheel(wheel, Details[lod]));
        }
        model.lods[lod] = ToLod(whole);
    }
    model.wheel = PlainWheel(model.wheels[0].radius, model.wheels[0].width, 10).ToMesh();
}

TrafficModel Vehicle(const VehicleDescription& vehicle) {
    TrafficModel model{.paint = vehicle.paint, .hitch = vehicle.hitch};
    const Hull hull(vehicle, Detail::Near);
    for (const AxleDescription& axle : vehicle.axles) {
        for (const float side : {-1.0f, 1.0f})
            model.wheels.push_back({Scale(WheelCentre(hull, axle), {side, 1, 1}), axle.radius, axle.width});
    }
    Complete(model, [&](Detail detail) { return Body(vehicle, detail).fixed.Mirror(); });
    // The mirrors should not make it wider to hit.
    model.body.max.x = model.wheels.back().centre.x + model.wheels.back().width / 2;
    model.body.min.x = -model.body.max.x;
    return model;
}

TrafficModel Trailer(bool boxed) {
    const TrailerFrame frame{.halfLength = 4.6f};
    const Vec3 hitch = frame.Kingpin();
    TrafficModel model{.wheels = frame.Wheels(), .paint = Color::Hex(0xE8E6E0), .hitch = Vec3{}};
    // Wheels and shape shift by the same amount, which puts the origin at the hitch.
    for (WheelPlace& wheel : model.wheels) wheel.centre -= hitch;
    Complete(model, [&](Detail detail) {
        Shape trailer = frame.Chassis(detail);
        return trailer.Add(boxed ? frame.ClosedBox(detail) : frame.Headboard(TrailerFrame::DeckY + 1.1f)).Move(-hitch);
    });
    return model;
}

}  // namespace

const TrafficModel& TrafficModel::Of(std::string_view id) {
    static OrderedMap<std::string, std::shared_ptr<TrafficModel>> known;
    // A new id starts as a null entry, filled in below. The model lives behind a pointer, so
    // references handed out earlier hold as the map grows.
    std::shared_ptr<TrafficModel>& model = known[std::string(id)];
    if (!model) {
        const bool boxed = id == TrafficTrailerIds[0], isTrailer = boxed || id == TrafficTrailerIds[1];
        model = std::make_shared<TrafficModel>(isTrailer ? Trailer(boxed) : Vehicle(VehicleDescription::Of(id)));
    }
    return *model;
}

}  // namespace content
