/*
 * Puts a car together from a template and checks what its appliers make of the save: which hood,
 * rims, tyres and tuning are seen, and when a preview gives way to the saved state. The fixture
 * fills the catalogue before it starts the services; Spawn then instantiates the template, and
 * BuildCar leaves the new car in hub and wheels, where Hood, Rims and Tyre read it. Tests about
 * saved looks write the save before Spawn, since the appliers read it as the car comes up. The
 * last tests cover whole wheels, upgrades and the spawning of the active car in the game scene.
 */
#include "game/loadout/CarController.h"
#include "game/loadout/CarPartApplier.h"
#include "game/loadout/CarPerformanceRuntimeApplier.h"
#include "game/loadout/GameSceneManager.h"
#include "game/loadout/PreviewedCar.h"
#include "game/loadout/paint/CarColorApplier.h"
#include "game/loadout/wheels/CarWheelTuningApplier.h"
#include "game/loadout/wheels/RimRuntimeApplier.h"
#include "game/loadout/wheels/WheelApplier.h"
#include "game/loadout/wheels/WheelRuntimeApplier.h"
#include "game/loadout/wheels/WheelTextureRuntimeApplier.h"
#include "game/services/ServicesFixture.h"

namespace test {
namespace {

// A shape's place in the list is its blend shape index, which is how the tests ask for its weight.
SkinnedMeshRenderer& AddSkinned(Object& object, const std::vector<std::string>& shapes) {
    auto mesh = std::make_shared<Mesh>();
    for (const std::string& shape : shapes) mesh->blendShapes.push_back({shape});
    return object.Add<SkinnedMeshRenderer>(mesh, Material::Create(Shader::Lit));
}

// The shapes are captured by value because the template runs its builder long after this call has
// returned.
Template RimWithShapes(const std::string& name, std::vector<std::string> shapes) {
    return {name, [shapes](Object& root) { AddSkinned(root, shapes); }};
}

// A car with a hood of two variants and four wheels, in a catalogue with a few rims and tyres.
class Loadout : public ServicesFixture {
protected:
    void SetUp() override {
        // Vented has a price and type1 has none; type1 is the variant a car falls back to when its
        // hood slot is empty.
        AddPart(trait, "hood", "Vented", Money(10));
        AddPart(trait, "hood", "type1");
        trait.previewPrefab = {"car", [this](Object& root) { BuildCar(root); }};
        // The stock rim can be tuned through its blend shapes. The plain one has none, so its
        // tuning has to show in the scale of the mesh.
        AddItem<RimTrait>("rim_stock").prefab = RimWithShapes("stock rim", {"size", "width"});
        AddItem<RimTrait>("rim_plain", Money(10)).prefab = RimWithShapes("plain rim", {});
        AddItem<RimTrait>("rim_default_front", Money(10)).prefab = RimWithShapes("show rim", {});
        for (const char* id : {"stock", "race", "wheeltex_default"}) {
            auto& wheel = AddItem<WheelTrait>(id);
            wheel.texture = Texture::Generate(1, 1, [](PixelBuffer&) {});
            // Tyre reports this name, so a test can tell by id which texture a wheel wears.
            wheel.texture->name = id;
            wheel.previewPrefab = {"whole wheel", [](Object&) {}};
        }
        AddItem<CarPerformanceUpgradeTrait>("engine0");
        StartServices();
    }

    // Runs whenever the template is instantiated, also by GameSceneManager, and points hub and
    // wheels at the newest car.
    void BuildCar(Object& root) {
        Object& hood = root.AddChild("hood");
        for (const char* variant : {"Vented", "type1"}) hood.AddChild(variant);
        auto& car = root.Add<CarController>();
        car.carTrait = &trait;
        car.colorApplier = root.Add<CarColorApplier>();
        car.partApplier = root.Add<CarPartApplier>();
        car.wheelTextureApplier = root.Add<WheelTextureRuntimeApplier>();
        car.carWheelTuningApplier = root.Add<CarWheelTuningApplier>();
        car.rimApplier = root.Add<RimRuntimeApplier>();

        // Even wheels are left and odd ones right; 0 and 1 are the front axle, 2 and 3 the rear.
        // The lists below and the numbers in the tests depend on this order.
        for (int i = 0; i < 4; ++i) {
            auto& wheel = root.AddChild("Wheel").Add<WheelApplier>();
            wheel.side = i % 2 ? WheelApplier::WheelSide::Right : WheelApplier::WheelSide::Left;
            wheel.rimRoot = wheel.object().AddChild("Hub");
            wheel.offsetTarget = wheel.rimRoot->transform();
            // The name carries the token that the search by name looks for, and the single shape
            // has index 0.
            wheel.wheelMesh = AddSkinned(wheel.object().AddChild("Tyre Paint(Wheel)"), {"BS_Width"});
            wheels[i] = wheel;
        }
        car.wheelTextureApplier->frontWheelRenderers = {wheels[0]->wheelMesh, wheels[1]->wheelMesh};
        car.wheelTextureApplier->rearWheelRenderers = {wheels[2]->wheelMesh, wheels[3]->wheelMesh};
        car.carWheelTuningApplier->frontWheels = {wheels[0], wheels[1]};
        car.carWheelTuningApplier->rearWheels = {wheels[2], wheels[3]};
        RimRuntimeApplier& rims = *car.rimApplier;
        rims._carTrait = &trait;
        // Unpacks the array in its own order, so the four fields must be listed front left, front
        // right, rear left, rear right.
        std::tie(rims.frontLeft, rims.frontRight, rims.rearLeft, rims.rearRight) = std::tuple_cat(wheels);
        hub = car;
    }

    void OwnCar() {
        save->AddOwnedItem("car", 1, "0");
        save->SetActiveVehicle("car");
    }
    void Spawn() {
        // Names the shown car before the template is built, so that it is known by the time the
        // components start.
        PreviewedCar::trait = &trait;
        Instantiate(trait.previewPrefab);
        RunFrames(6);
    }

    // Joins the names of the active variants: two hoods shown at once would give a name that no
    // test expects, and no hood gives an empty text.
    std::string Hood() const {
        std::string shown;
        for (const Ref<Object>& variant : hub->object().Find("hood")->Children()) {
            if (variant->IsActive()) shown += variant->Name();
        }
        return shown;
    }
    // Names the templates that the rims under the hub came from. A rim left behind by an earlier
    // change would show up as a second name.
    std::string Rims(int wheel) const {
        std::string shown;
        for (const Ref<Object>& rim : wheels[wheel]->rimRoot->Children()) shown += rim->Source()->Name();
        return shown;
    }
    // Reads the override on the renderer and not the material, so a tyre that was never given a
    // texture gives an empty text.
    std::string Tyre(int wheel) const {
        const TexturePtr texture = wheels[wheel]->wheelMesh->Block(0).GetTexture("_BaseMap");
        return texture ? texture->name : "";
    }

    CarTrait& trait = AddCar("car");
    Ref<CarController> hub;
    std::array<Ref<WheelApplier>, 4> wheels;
};

TEST_F(Loadout, AnOwnedCarShowsWhatTheSaveNamesAndOwns) {
    OwnCar();
    parts->Equip("car", "hood", "vented");
    parts->Equip("car", WheelTexSlotRear, "race");
    RimOwnership::AddOwnedForCar(save, "car", "rim_plain");
    RimEquipKeys::Set(save, "car", AxleMode::Rear, "rim_plain");
    // The front entry leaves its width at the default of 0.5, and the rear width of -3 lies
    // outside the range of 0 to 1.
    save->Data().garage.cars[0].wheelTuning = {{.size01 = 0.25f, .offset01 = 1}, {.size01 = 1, .width01 = -3}};
    Spawn();

    EXPECT_EQ(Hood(), "Vented");
    EXPECT_EQ(Rims(1), "stock rim");
    EXPECT_EQ(Rims(2), "plain rim");
    // The stock rim has a size shape, so a size of 0.25 becomes a weight of 25. The tyre's weight
    // of 50 comes from the default width.
    EXPECT_EQ(wheels[0]->rimMesh->BlendShapeWeight(0), 25);
    EXPECT_EQ(wheels[0]->wheelMesh->BlendShapeWeight(0), 50);
    // The plain rim is scaled instead: full size gives 1.15 in height and depth, and the width of
    // -3 is held at 0, which gives 0.85.
    EXPECT_EQ(wheels[3]->rimMesh->transform().LocalScale(), (Vec3{0.85f, 1.15f, 1.15f}));
    // An offset of 1 moves the hub by 0.1, with opposite signs on the left and right.
    EXPECT_FLOAT_EQ(wheels[0]->offsetTarget->LocalPosition().x, -0.1f);
    EXPECT_FLOAT_EQ(wheels[1]->offsetTarget->LocalPosition().x, 0.1f);
    EXPECT_EQ(Tyre(2), "") << "the car does not own the race tyre yet";

    // Writing to the data directly tells nobody. It is the Unequip below that makes the car
    // refresh, tyres included, and the owned id matches in spite of its case.
    save->Data().garage.cars[0].ownedWheelTextureIds.push_back("RACE");
    parts->Unequip("car", "hood");
    EXPECT_EQ(Hood(), "type1");
    EXPECT_EQ(Tyre(0), "stock");
    EXPECT_EQ(Tyre(2), "race");
}

TEST_F(Loadout, ACarThatIsOnlyShownGetsTheDefaultsAndNoStarterKit) {
    Spawn();
    EXPECT_EQ(Hood(), "type1");
    // A car that is not owned takes rim_default_front in place of the stock rim. The catalogue has
    // no such rim for the rear, so those hubs stay empty.
    EXPECT_EQ(Rims(0), "show rim");
    EXPECT_EQ(Rims(2), "");
    EXPECT_EQ(Tyre(3), "wheeltex_default");
    // Showing a car must not create a record for it in the save.
    EXPECT_THAT(save->Data().garage.cars, IsEmpty());
}

TEST_F(Loadout, ARefreshDropsPreviewsAfterItsDelay) {
    OwnCar();
    Spawn();
    struct Case {
        CarRefreshRequestedSignal signal;
        bool soon, eventually;
    };
    // A garage request for a purchase works within 0.1 seconds, the one from the game scene only
    // after a delay, and the last two not at all.
    const Case cases[] = {{{GameFlowState::Garage, "car", "PERF:buy"}, true, true},
                          {{GameFlowState::Game, "", "scene-loaded"}, false, true},
                          {{GameFlowState::Race, "", ""}, false, false},
                          {{GameFlowState::Garage, "CAR", ""}, false, false}};
    for (const Case& c : cases) {
        hub->partApplier->PreviewSlot("HOOD", "Vented");
        bus->Publish(c.signal);
        RunFor(0.1f);
        EXPECT_EQ(Hood() == "type1", c.soon) << c.signal.ToString();
        RunFor(1);
        EXPECT_EQ(Hood() == "type1", c.eventually) << c.signal.ToString();
    }
    // The delay lies between 0.1 and 1.1 seconds, as the second case shows. Requests 0.6 seconds
    // apart keep pushing it back, so the preview outlasts all 1.8 seconds.
    for (int i = 0; i < 3; ++i) {
        bus->Publish(CarRefreshRequestedSignal{GameFlowState::Game});
        RunFor(0.6f);
    }
    EXPECT_EQ(Hood(), "Vented") << "each request starts the wait again";
    EXPECT_EQ(Rims(0), "stock rim");
}

TEST_F(Loadout, PartsThatDoNotFitAreSkippedAndEarlyOnesWait) {
    Spawn();
    CarPartApplier& applier = *hub->partApplier;
    applier.logMissingPaths = true;
    applier.ApplyPart(&AddPart(AddCar("other"), "hood", "Foreign"));
    EXPECT_EQ(Logged("ApplyPart ignored (different car). my=car partCar=other"), 1);
    // An unknown variant is not a reason to keep the old one: the slot ends up with no hood, and
    // the miss is logged.
    applier.PreviewSlot("hood", "Unknown");
    EXPECT_EQ(Hood(), "");
    EXPECT_EQ(Logged("Variant not found or path missing. slot=hood variant=Unknown"), 1);

    // Without a car the part cannot be shown yet. The applier keeps it and puts it on when Bind
    // supplies the car.
    applier.Bind(nullptr, nullptr, false);
    applier.ApplyPart(trait.partCatalog[0].variants[0]);
    applier.Bind(&trait, parts, true);
    EXPECT_EQ(Hood(), "Vented");
}

TEST_F(Loadout, TuningIsPreviewedOrSavedPerAxle) {
    Spawn();
    CarWheelTuningApplier& tuning = *hub->carWheelTuningApplier;
    // The last argument decides whether the value is saved. The front is a preview, so
    // ApplyFromSave takes it from 25 back to the default of 50; the rear's 1.7 is cut to 1 and
    // stored.
    tuning.SetWidth(WheelAxle::Front, 0.25f, false);
    tuning.SetWidth(WheelAxle::Rear, 1.7f, true);
    EXPECT_EQ(wheels[0]->wheelMesh->BlendShapeWeight(0), 25);
    tuning.ApplyFromSave();
    EXPECT_EQ(wheels[0]->wheelMesh->BlendShapeWeight(0), 50);
    EXPECT_EQ(wheels[2]->wheelMesh->BlendShapeWeight(0), 100);
    EXPECT_EQ(SaveOnDisk().garage.cars.at(0).wheelTuning.rear.width01, 1);
}

TEST_F(Loadout, TheTokenPathFindsTyresByName) {
    Spawn();
    hub->wheelTextureApplier->debugLogs = true;
    // Matches "Tyre Paint(Wheel)" in spite of the case, on four renderers with one material each.
    hub->wheelTextureApplier->tokenInside = "wheel";
    hub->wheelTextureApplier->ApplyTexture(items->GetWheel("race")->texture);
    EXPECT_EQ(Tyre(3), "race");
    EXPECT_EQ(Logged("hitRenderers=4 hitMats=4 setTex=4"), 1);
}

TEST_F(Loadout, AWholeWheelAppearsOnlyWhenOwned) {
    OwnCar();
    Object& anchor = Object::Create("Anchor");
    auto& applier = anchor.Add<WheelRuntimeApplier>();
    applier.rearLeft = anchor;
    WheelEquipSave::Set(parts, "car", "race");
    RunFrames();
    // Being equipped is not enough: until the car owns the wheel, nothing is placed on the anchor.
    EXPECT_EQ(anchor.ChildCount(), 0);
    WheelOwnership::AddOwnedForCar(save, "car", "RACE");
    applier.ApplyFromSave();
    // The repeated call must leave one wheel on the anchor, not stack a second.
    applier.ApplyFromSave();
    RunFrames();
    EXPECT_EQ(anchor.ChildCount(), 1);
}

TEST_F(Loadout, OwnedUpgradesReachAReceiver) {
    struct Receiver : Component, ICarPerformanceReceiver {
        std::vector<std::string> received;
        void ApplyPerformanceUpgrade(const CarPerformanceUpgradeTrait& u) override { received.push_back(u.id); }
    };
    OwnCar();
    Object& car = Object::Create("Car");
    // The receiver sits on a child, so the applier has to search below the object it is given.
    auto& receiver = car.AddChild("Engine").Add<Receiver>();
    auto& applier = car.Add<CarPerformanceRuntimeApplier>();
    applier.carTrait = &trait;
    applier.ApplyAll(car);
    EXPECT_THAT(receiver.received, ElementsAre("engine0"));
}

TEST_F(Loadout, TheGameSceneSpawnsTheActiveCarOrSaysWhyNot) {
    std::vector<Vec3> spawned;
    GameSceneManager::OnReadyCar.Subscribe(nullptr,
                                           [&](Object& car) { spawned.push_back(car.transform().Position()); });
    const std::pair<std::string, std::string> cases[] = {{"", "ActiveVehicle boş."},
                                                         {"ghost", "Item bulunamadı: ghost"},
                                                         {"rim_stock", "Prefab null! item=rim_stock (RimTrait)"},
                                                         {"car", "Spawn OK: car"}};
    for (const auto& [activeId, line] : cases) {
        save->SetActiveVehicle(activeId);
        Object& game = Object::Create("Game");
        // The spawn point is set before a frame runs, so it is in place when the manager starts.
        game.Add<GameSceneManager>().spawnPoint = game.AddChild("Spawn", {1, 2, 3}).transform();
        RunFrames();
        EXPECT_EQ(Logged("[GameSceneManager] " + line), 1) << line;
    }
    // Four scenes were started, but just the one with a real car raised the event, and at the
    // place of its spawn point.
    EXPECT_THAT(spawned, ElementsAre(Vec3{1, 2, 3}));
}

// Uses no fixture, so no services exist. The manager waits for them and reports once, somewhere
// between frame 55 and frame 65.
TEST(GameSceneManager, GivesUpWithoutServices) {
    Object::Create("Game").Add<GameSceneManager>();
    RunFrames(55);
    EXPECT_EQ(Logged("Save/Item service yok."), 0);
    RunFrames(10);
    EXPECT_EQ(Logged("Save/Item service yok."), 1);
}

}  // namespace
}  // namespace test
