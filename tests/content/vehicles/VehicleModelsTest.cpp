/*
 * Builds the vehicles, wheels, trailers and cargo and checks them as geometry: valid meshes,
 * triangle budgets, clearances, and the names and orders by which other code finds their parts.
 * Two helpers carry most of it: ExpectSound walks all renderers below an object, hidden ones
 * included, while Drawn gathers the visible triangles in world space, to be measured or hit with
 * rays. Most tests loop over the content's own id lists, so an id added there is covered without a
 * change here.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/kit/Shape.h"
#include "content/vehicles/CarModel.h"
#include "content/vehicles/CargoModel.h"
#include "content/vehicles/ForkliftModel.h"
#include "content/vehicles/TrafficModel.h"
#include "content/vehicles/TrailerModel.h"
#include "engine/core/Text.h"
#include "engine/platform/Window.h"
#include "engine/render/Sprite.h"

using namespace content;
using namespace engine;

namespace {

// A failed ASSERT leaves only this function, so the caller goes on to its next mesh. The order
// matters: the pointer is tested before it is used.
void ExpectSound(const Mesh* mesh) {
    ASSERT_TRUE(mesh);
    ASSERT_GT(mesh->TriangleCount(), 0);
    for (const Vertex& vertex : mesh->vertices) {
        ASSERT_TRUE(IsFinite(vertex.position));
        ASSERT_NEAR(vertex.normal.Length(), 1, 0.01f);
    }
    // Indices must be below the vertex count, since Drawn follows them without a check of its own.
    for (const std::uint32_t index : mesh->subMeshes.at(0)) ASSERT_LT(index, mesh->vertices.size());
}

void ExpectSound(Object& root) {
    // Includes inactive objects, so parts that are not fitted at the moment are checked as well.
    for (const auto& renderer : root.GetAllInChildren<Renderer>(Inactive::Include)) {
        SCOPED_TRACE(renderer->object().Path());
        ExpectSound(renderer->CurrentMesh());
        EXPECT_TRUE(renderer->SharedMaterial());
    }
}

// What is drawn below an object, in the world.
kit::Shape Drawn(Object& root) {
    kit::Shape shape;
    for (const auto& renderer : root.GetAllInChildren<Renderer>()) {
        // Such meshes cast a shadow but are never seen, and would distort both measurements and
        // triangle counts.
        if (renderer->shadowCasting == ShadowCasting::ShadowsOnly) continue;
        const Mesh& mesh = *renderer->CurrentMesh();
        const Mesh::Indices& indices = mesh.subMeshes.at(0);
        // Takes a position in the index list, not a vertex number, and looks up the vertex through
        // it.
        const auto at = [&](std::size_t i) {
            return renderer->transform().ToWorldPoint(mesh.vertices[indices[i]].position);
        };
        for (std::size_t i = 0; i < indices.size(); i += 3) shape.AddTriangle(at(i), at(i + 1), at(i + 2));
    }
    return shape;
}

// Keeps the mesh's own order, because the tests compare positions as well as names.
std::vector<std::string> ShapeNames(const SkinnedMeshRenderer& renderer) {
    std::vector<std::string> names;
    for (const BlendShape& shape : renderer.mesh->blendShapes) names.push_back(shape.name);
    return names;
}

// Sends rays from outside towards the body at nine points round the upper part of each tyre.
// Bodywork met there must lie further in than the wheel's inner face, or the wheel would cut into
// it.
void ExpectWheelsClear(const CarModel& car) {
    const kit::Shape body = Drawn(*car.body);
    for (const WheelModel& wheel : car.wheels) {
        const WheelPlace& place = wheel.place;
        // Either 1 or -1; multiplying by it makes outward positive, so one comparison serves both
        // sides of the car.
        const float side = Sign(place.centre.x);
        for (float degrees = -80; degrees <= 80; degrees += 20) {
            const Vec3 tread = place.centre + Quat::Euler(degrees, 0, 0) * Vec3::Up * place.radius;
            const auto hit = body.Raycast(tread + Vec3::Right * side, Vec3::Left * side);
            // No hit means open space and passes. For a wheel 0.2 wide centred at x = -1, side is
            // -1 and the inner face lies at 1 - 0.1 = 0.9; a hit at x = -0.85 gives 0.85 and
            // passes, one at -0.95 fails.
            if (hit)
                EXPECT_LT(hit->x * side, place.centre.x * side - place.width / 2)
                    << wheel.hub->Name() << " at " << degrees;
        }
    }
}

class PlayerCar : public testing::TestWithParam<std::string_view> {};

TEST_P(PlayerCar, IsSoundAndWithinBudgetWithEveryKit) {
    Object& root = Object::Create("Car");
    const CarModel car = BuildCarModel(root, GetParam());
    ExpectSound(root);
    for (int variant = 0; variant < VariantCount; ++variant) {
        SCOPED_TRACE(variant);
        for (std::size_t slot = 0; slot < SlotIds.size(); ++slot) {
            // Fit comes before the measurements, as Drawn sees only what is active. After the
            // inner loop all slots wear the same variant, and the whole car is judged in that
            // state.
            car.Fit(static_cast<PartSlot>(slot), variant);
            const Ref<Object> part = car.body->Find(PartPath(static_cast<PartSlot>(slot), variant));
            ASSERT_TRUE(part && part->IsActive());
            // No fitted part may hang lower than 3 cm above the ground.
            EXPECT_GT(Drawn(*part).Measure().min.y, 0.03f) << part->Path();
            EXPECT_GT(part->ChildCount(), 0) << part->Path();
        }
        EXPECT_LT(Drawn(root).triangles.size(), 13000u);
        ExpectWheelsClear(car);
    }
}

TEST_P(PlayerCar, HasWhatPaintingLightingAndMergingLookFor) {
    Object& root = Object::Create("Car");
    const CarModel car = BuildCarModel(root, GetParam());
    std::size_t named = 0;
    for (const auto& renderer : root.GetAllInChildren<Renderer>(Inactive::Include)) {
        const bool mergesAsPaint = ToLower(renderer->object().Name()).find("color") != std::string::npos;
        // Holds in both directions: a renderer has "color" in its name exactly when it shares the
        // paint material. A stray name would be merged with the paint, and a missing one left out.
        EXPECT_EQ(mergesAsPaint, renderer->SharedMaterial() == car.painted.at(0)->SharedMaterial())
            << renderer->object().Path();
        named += renderer->object().Name() == "Paint(Color)";
    }
    // Equal counts show that car.painted leaves out no renderer of that name.
    EXPECT_EQ(named, car.painted.size());
    EXPECT_EQ(car.glass->object().Name(), "Paint(Glass)");
    EXPECT_FALSE(car.exhausts.empty());

    std::set<LampKind> lamps;
    for (const Vertex& vertex : car.lamps->mesh->vertices) {
        // The lamp mesh carries the kind of lamp in the first texture coordinate of each vertex,
        // so this must stay a whole number of LampKind.
        const auto kind = static_cast<LampKind>(vertex.uv.x);
        lamps.insert(kind);
        if (kind == LampKind::LeftIndicator) ASSERT_LT(vertex.position.x, 0);
    }
    using enum LampKind;
    // Compares whole sets, so a kind too many fails just like a missing one.
    EXPECT_EQ(lamps, (std::set{LowBeam, HighBeam, Reverse, RightIndicator, LeftIndicator, Tail}));

    const Vec3 ahead = Drawn(*car.body).Raycast(car.driversEye, Vec3::Forward).value();
    // The first thing the driver's view meets in the whole body must be the glass itself. If a
    // pillar or the bonnet stood before it, the two hits would lie apart. A ray that meets nothing
    // makes value() throw, which fails the test too.
    EXPECT_LT(Distance(ahead, Drawn(car.glass->object()).Raycast(car.driversEye, Vec3::Forward).value()), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Vehicles, PlayerCar, testing::ValuesIn(CarIds),
                         [](const auto& info) { return std::string(info.param); });

TEST(Wheels, BlendShapesAreWhereEachGenerationLooksForThem) {
    using Names = std::vector<std::string>;
    Object& root = Object::Create("Wheels");
    // With its centre at a height of 0.3 and a radius of 0.3, the tyre must touch y = 0, which the
    // bounds below confirm.
    const WheelModel wheel = BuildWheel(root, "FL", {{-1, 0.3f, 0}, 0.3f, 0.2f}, {.rim = "five"});
    EXPECT_EQ(ShapeNames(*wheel.tyre), (Names{"BS_Width", "BS_Size"}));
    // Caliper and disc have size before width, the tyre the reverse. The orders must not be made
    // uniform, as each is looked for in its own place.
    EXPECT_EQ(ShapeNames(*wheel.caliper), (Names{"BS_Size", "BS_Width"}));
    EXPECT_EQ(ShapeNames(*wheel.disc), (Names{"BS_Size", "BS_Width"}));
    EXPECT_NEAR(wheel.tyre->WorldBounds().min.y, 0, 0.005f);
    EXPECT_NEAR(wheel.tyre->WorldBounds().Size().x, 0.2f, 0.015f);
    // Each rim comes as two templates that share their shapes but swap the first two, so both are
    // checked.
    for (const std::string_view id : RimIds) {
        Object& classic = Instantiate(Template("rims/classic/" + std::string(id)), root);
        Object& garage = Instantiate(Template("rims/garage/" + std::string(id)), root);
        EXPECT_EQ(garage.Name(), "Rim Paint(Rim)");
        EXPECT_EQ(ShapeNames(*classic.Get<SkinnedMeshRenderer>()), (Names{"BS_Width", "BS_Size", "BS_Offset"}));
        EXPECT_EQ(ShapeNames(*garage.Get<SkinnedMeshRenderer>()), (Names{"BS_Size", "BS_Width", "BS_Offset"}));
    }
    ExpectSound(root);
}

TEST(TrafficModels, AreSoundAndGetCheaperWithDistance) {
    // Triangles allowed at each level of detail, nearest first. It is indexed by level, so a
    // further level needs an entry here.
    constexpr std::array Budgets{2000, 450, 200};
    std::vector<std::string_view> ids(TrafficIds.begin(), TrafficIds.end());
    ids.insert(ids.end(), TrafficTrailerIds.begin(), TrafficTrailerIds.end());
    for (const std::string_view id : ids) {
        SCOPED_TRACE(id);
        const TrafficModel& model = TrafficModel::Of(id);
        for (std::size_t lod = 0; lod < model.lods.size(); ++lod) {
            const auto& [paint, trim] = model.lods[lod];
            ExpectSound(paint.get());
            ExpectSound(trim.get());
            // Wheels are counted at the nearest level only, one mesh times the number of wheels;
            // for the others paint and trim make up the total.
            const int wheels = lod == 0 ? model.wheel->TriangleCount() * static_cast<int>(model.wheels.size()) : 0;
            EXPECT_LT(paint->TriangleCount() + trim->TriangleCount() + wheels, Budgets[lod]);
        }
        for (const MeshPtr& lamp : {model.lamps.night, model.lamps.brake, model.lamps.left, model.lamps.right})
            ExpectSound(lamp.get());
        // Holds both ways: the ambulance must have a beacon and no other vehicle may.
        EXPECT_EQ(model.lamps.beacon != nullptr, id == "ambulance");
    }
}

TEST(Haulage, TruckTrailersForkliftAndCargoFitEachOther) {
    Object& root = Object::Create("Depot");
    const CarModel truck = BuildCarModel(root, TruckId);
    const ForkliftModel forklift = BuildForkliftModel(root);
    const TrailerModel box = BuildBoxTrailerModel(root), curtained = BuildCurtainTrailerModel(root);
    EXPECT_EQ(box.doors.size(), 3u);
    EXPECT_EQ(curtained.curtains.at(0).cloth->mesh->BlendShapeCount(), 1);
    for (const TrailerModel* trailer : {&box, &curtained}) {
        EXPECT_NEAR(trailer->kingpin.y, truck.hitch.value().y, 0.01f);
        EXPECT_LT(truck.collider.max.y, trailer->solids[0].min.y);
        // As the trailer turns about the kingpin, its front corner sweeps a circle with this
        // radius. A corner 1.2 to the side and 0.9 ahead sweeps 1.5, and the cab must begin beyond
        // that, measured from the hitch.
        const float swing = (trailer->solids[0].max - trailer->kingpin).XZ().Length();
        EXPECT_LT(truck.hitch->z + swing, truck.cab.value().min.z);
    }
    for (int type = 1; type <= CargoTypeCount; ++type) {
        const CargoModel cargo = BuildCargoModel(root, type);
        // The forks must slide in below the load and, on the next line, between its feet, without
        // touching either.
        EXPECT_LT(forklift.forks[1].max.y, cargo.load.min.y);
        EXPECT_LT(forklift.forks[1].max.x, cargo.feet[1].min.x);
        // Two loads have to fit side by side in the box trailer, with room to spare.
        EXPECT_LT(2 * cargo.renderer->WorldBounds().Size().x, box.loadSpace.Size().x) << type;
    }
    ExpectSound(root);
}

TEST(VehiclePictures, EveryKindOfKeyShowsSomethingAndAWrongKeyIsUnknown) {
    Window::StartUnseenGraphics();
    for (const char* key : {"car/pipit", "kit/zing/2", "part/regent/spoiler/1", "vinyl/brawler/flames", "rim/mesh",
                            "tyre/race", "pattern/none", "cargo/37"}) {
        const SpritePtr sprite = Sprite::Find(std::string("pictures/") + key);
        ASSERT_TRUE(sprite) << key;
        const PixelBuffer& pixels = sprite->texture->Pixels();
        // The middle pixel must be nearly opaque, which an empty picture would fail.
        EXPECT_GT(pixels.Pixel(pixels.Width() / 2, pixels.Height() / 2).a, 0.9f) << key;
    }
    // Wrong in different ways: an unknown name, a missing variant, a number one past the last, a
    // slot that doesn't exist and a part too many.
    for (const char* key : {"car/none", "kit/zing", "kit/zing/3", "part/regent/roof/1", "rim/mesh/1", "cargo/38"}) {
        EXPECT_FALSE(Sprite::Find(std::string("pictures/") + key)) << key;
    }
}

TEST(VehicleTextures, AllExistAndThoseThatTileRepeat) {
    const auto repeats = [](const std::string& key) {
        const TexturePtr texture = Texture::Find(key);
        // The null check comes first, so a missing texture counts as a failure instead of being
        // dereferenced.
        return texture && texture->settings.wrap == TextureWrap::Repeat;
    };
    // Vinyls need only exist; tyre and pattern textures must repeat as well, since they are tiled.
    for (const std::string_view id : VinylIds) EXPECT_TRUE(Texture::Find(VinylTextureKey(id))) << id;
    for (const std::string_view id : TyreIds) EXPECT_TRUE(repeats(TyreTextureKey(id))) << id;
    for (const std::string_view id : PatternIds) EXPECT_TRUE(repeats(PatternTextureKey(id))) << id;
}

}  // namespace
