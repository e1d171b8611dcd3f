// From the newer generation's boot scene onto the road and back.
#include "Journey.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/storage/Scenes.h"
#include "game/loadout/wheels/WheelApplier.h"
#include "journeys/GarageLoading.h"
#include "packages/vehicle_physics/VehicleController.h"
#include "support/Touches.h"

using namespace engine;
using namespace test;
using vehicle_physics::VehicleController;

namespace {

// The save this journey starts from. Front and rear differ on purpose: the front gets rim_mesh and
// no wheelTuning, the rear rim_dish, a tyre and its own tuning, so a value applied to the wrong
// axle shows up in ExpectTheTunedLook.
constexpr std::string_view TunedCar = R"({
    "profile": {"activeVehicleId": "squall", "starterReward": 1},
    "item": {"items": [{"id": "squall", "inventory": 1, "use": 1}]},
    "garage": {"cars": [{
        "carId": "squall",
        "parts": [{"slotId": "spoiler", "variantId": "Type3"}, {"slotId": "__wheeltex:rear", "variantId": "tyre_race"}],
        "rims": {"frontRimId": "rim_mesh", "rearRimId": "rim_dish"},
        "ownedRimIds": ["rim_mesh", "rim_dish"],
        "ownedWheelTextureIds": ["tyre_race"],
        "wheelTuning": {"rear": {"size01": 0.9, "camber01": 0.25}}
    }]},
    "carPaint": {"vehicles": [{"carId": "squall", "channels": [
        {"paintType": "Color", "colorHtml": "#2040FFFF", "useSkin": true, "skinItemId": "vinyl_squall_flames"},
        {"paintType": "Rim", "colorHtml": "#FF0000FF"}
    ]}]}
})";

// Runs right after loading and again after the drive, so it also proves that driving leaves the
// parts, paint and wheel setup alone.
void ExpectTheTunedLook(const VehicleController& car) {
    EXPECT_TRUE(car.object().Find("Body/Parts/spoiler/Type3")->IsActive());
    const PropertyBlock& body = car.object().Find("Body/Paint(Color)")->Get<Renderer>()->Block(0);
    EXPECT_EQ(body.GetColor("_BaseColor"), Color::Hex(0x2040FF));
    EXPECT_EQ(body.GetTexture("_BaseMap"), Texture::Find("vehicles/vinyls/flames"));

    const WheelApplier& rear = *car.wheels[2]->Get<WheelApplier>();
    // The save names rim_dish for the rear and rim_mesh for the front, so this fails if the two
    // are swapped.
    EXPECT_EQ(rear.rimMesh->object().Source()->Name(), "rims/garage/dish");
    EXPECT_EQ(rear.rimMesh->Block(0).GetColor("_BaseColor"), Color::Red);
    EXPECT_EQ(rear.wheelMesh->Block(0).GetTexture("_BaseMap"), Texture::Find("vehicles/tyres/race"));
    // size01 is 0.9 in the save and reaches the caliper as a blend shape weight on a scale of 100,
    // hence 90.
    EXPECT_FLOAT_EQ(rear.caliperMesh->BlendShapeWeight(0), 90);
    // camber01 0.25 lies below the neutral 0.5 and comes out as -4; wheel 0 has no tuning in the
    // save and must stay upright.
    EXPECT_FLOAT_EQ(car.wheels[2]->camber, -4);
    EXPECT_FLOAT_EQ(car.wheels[0]->camber, 0);
}

TEST(GarageJourney, TheSavedCarAppearsDrivesAndComesBack) {
    Files::CreateFolder(Files::dataFolder + "/saves");
    // Has to be on disk before Launch, because the game takes the car from it while starting.
    Files::Write(Files::dataFolder + "/saves/default.json", TunedCar);
    Launch({.scene = "BootScene"}, [] {
        WaitForGarageScene("GarageScene");
        Tap("Play");
        WaitForGarageScene("GameScene");
        const Ref<VehicleController> car = FindInScene<VehicleController>();
        ExpectTheTunedLook(*car);

        const Vec3 start = car->transform().Position();
        Hold("Throttle");
        RunFor(3);
        Release("Throttle");
        // Measures the straight line from the start, so wheels that spin on the spot do not pass.
        EXPECT_GT((car->transform().Position() - start).Length(), 15);
        ExpectTheTunedLook(*car);

        Tap("Garage");
        WaitForGarageScene("GarageScene");
    });
}

TEST(GarageJourney, TheStarterPackIsGrantedOnceAndTheBootSceneWorksTwice) {
    // Both launches share one data folder: the first grants the pack and stores that, so the
    // second must log no grant.
    for (const int grants : {1, 0}) {
        Launch({.scene = "BootScene"}, [grants] {
            WaitForGarageScene("GarageScene");
            Scenes::Open("BootScene");
            WaitForGarageScene("GarageScene");
            // The boot scene has run twice by now, yet the services may come up once per launch.
            EXPECT_EQ(Logged("[Services] Services ready."), 1);
            EXPECT_EQ(Logged("[Services] Starter pack granted."), grants);
        });
    }
}

}  // namespace
