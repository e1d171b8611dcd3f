/*
 * Exercises how the scene loader swaps, adopts and restarts vehicles, and what is saved or merged
 * along the way. Loads take time, so tests ask for a car, wait with FinishLoading or Shown, and
 * then compare the car in the scene with the loader's own selection. Garage tests step through the
 * inventory; free-drive tests add a GameManger whose map name ends the preference keys. The last
 * test needs no scene and combines small meshes directly.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/classic/core/inventory/InventoryManager.h"
#include "game/classic/core/loading/LoadingPanel.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/missions/GameManger.h"
#include "game/missions/hud/MiniMapObj.h"
#include "game/vehicle/ProvingGround.h"
#include "game/vehicle/loading/CarDatas.h"
#include "game/vehicle/loading/CarPositionSave.h"
#include "game/vehicle/loading/MeshBatching.h"
#include "game/vehicle/look/CarCustomize.h"
#include "game/vehicle/machine/MachineRot.h"

using namespace engine;
using namespace test;

namespace {

class CarLoading : public ProvingGround {
protected:
    // Owns a pipit, a zing and a regent, in that order.
    void OpenGarage() {
        Open(CarLoadType::GARAGE);
        for (const char* type : {"zing", "regent"}) InventoryManager::Instance->AddItem(type, 1, false);
        Loader().LoadCurrentCar();
        FinishLoading();
    }
    void OpenFreeDrive() {
        Open(CarLoadType::OFFLINE,
             [](Scene& scene) { scene.Add("Game").Add<GameManger>().gameMap = GameManger::Map::RacingTrack; });
        RunFor(1);
    }
    static void Sell(std::string_view type) {
        const auto& items = InventoryManager::Instance->inventory.items;
        for (int i = 0; i < Count(items); ++i) {
            // Leaves at the first match, because a sale changes the list being walked. A type that
            // is not owned sells nothing.
            if (items[i].item.itemType == type) return InventoryManager::Instance->SellItem(i);
        }
    }
    static std::string Shown() {
        // Waits first, so the answer is the car that finally stands in the scene. Current() asks
        // the loader for its selection instead, and the two may differ.
        FinishLoading();
        return Car().Get<CarDatas>()->data.type;
    }
    static std::string Current() { return Loader().GetCarData().type; }
};

TEST_F(CarLoading, StepsRoundTheOwnedCarsAndDropsRequestsDuringALoad) {
    OpenGarage();
    Loader().NextCar();
    // The first step has started loading the zing, so this step and the request after it are
    // dropped. Had the second step counted, the regent would appear.
    Loader().NextCar();
    Loader().LoadCarWithID("Default", CarLoadType::GARAGE);
    EXPECT_EQ(Shown(), "zing");
    EXPECT_EQ(Current(), "zing");
    // Stepping back from the zing gives the pipit, the first in the list, and from there it wraps
    // round to the regent, the last.
    for (const char* expected : {"pipit", "regent"}) {
        Loader().PrewCar();
        EXPECT_EQ(Shown(), expected);
    }
    Loader().LoadCarWithType("vespera", CarLoadType::STOCK);
    EXPECT_EQ(Shown(), "vespera");
    // A stock car is shown without becoming the selection, which stays on the regent.
    EXPECT_EQ(Current(), "regent");
    RunFrames();
    EXPECT_EQ(FindAllInScene<CarDatas>().size(), 1u);
}

TEST_F(CarLoading, ASaleKeepsItsPlaceInTheListEvenDuringALoad) {
    OpenGarage();
    Loader().NextCar();
    FinishLoading();
    Loader().NextCar();
    // Sold while the regent is loading, which moves the regent from index 2 to 1. The selection
    // has to move with it; the next step then wraps from the end of the shortened list to the
    // zing.
    Sell("pipit");
    EXPECT_EQ(Shown(), "regent");
    EXPECT_EQ(Current(), "regent");
    Loader().NextCar();
    EXPECT_EQ(Shown(), "zing");

    // The zing is the car on show, so its sale has to bring up the regent without a further
    // request.
    Sell("zing");
    EXPECT_EQ(Shown(), "regent");
    EXPECT_EQ(Current(), "regent");
}

TEST_F(CarLoading, AFailedLoadAnnouncesNothingAndLetsTheNextOneThrough) {
    AllowError("Araba yuklenirken hata olustu!");
    Open();
    int announced = 0;
    SceneCarLoader::OnReadyCar.Subscribe(nullptr, [&](Object&) { ++announced; });
    AllCarData::CarData broken = Loader().GetCarData("pipit");
    // Only this copy points to a template that cannot be loaded, so the later load of the same car
    // still finds the proper one.
    broken.assetReference = Template("cars/none");
    Loader().LoadCarWithType("pipit", CarLoadType::CUSTOM, broken);
    RunFor(1);
    EXPECT_EQ(Logged("Araba yuklenirken hata olustu!"), 1);
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(LoadingPanel::Instance->panelOpen->Active());
    Loader().LoadCurrentCar();
    EXPECT_EQ(Shown(), "pipit");
}

TEST_F(CarLoading, AnAdoptedVehicleIsNeitherRestartedNorDestroyed) {
    Open();
    const Ref<Object> adopted = Object::Create("Adopted");
    Loader().ReadyCarFake(*adopted);
    Loader().ReStartCar();
    Load("pipit");
    EXPECT_TRUE(adopted);
}

TEST_F(CarLoading, APlacedCarParksItselfAndLeavesThePlayersRecordsAlone) {
    Open(CarLoadType::OFFLINE, [](Scene& scene) { Template("cars/classic/brawler").BuildInto(scene.Add("Show Car")); });
    Press({.throttle = 1}, 1);
    const Object& car = *FindObject("Show Car");
    // The car was built straight into the scene and not by the loader, so it has to switch itself
    // off; otherwise the player's throttle would drive it too.
    EXPECT_FALSE(car.Get<vehicle_physics::VehicleController>()->IsEnabled());
    EXPECT_FALSE(car.Get<MiniMapObj>()->IsEnabled());
    EXPECT_LT(car.transform().Position().Length(), 0.05f);
    EXPECT_FALSE(Prefs::Has(CarCustomize::OwnedPartsKey + Data::CurrentCarID()));
}

TEST_F(CarLoading, OnlyACarForDrivingIsMergedAndBaked) {
    for (const CarLoadType type : {CarLoadType::GARAGE, CarLoadType::OFFLINE}) {
        Open(type);
        Load("pipit");
        const bool driven = type == CarLoadType::OFFLINE;
        EXPECT_EQ(static_cast<bool>(Car().FindDescendant("Combined_Color")), driven);
        EXPECT_EQ(static_cast<bool>(Car().FindDescendant("ShadowOnly_ShadowMesh")), driven);
        EXPECT_EQ(Car().GetAllInChildren<SkinnedMeshRenderer>().empty(), driven);
    }
}

TEST_F(CarLoading, FreeDriveSavesOnlyAMovingCarAndRestartsThere) {
    const std::string key = "LastCarPointRacingTrack";
    OpenFreeDrive();
    RunFor(6);
    EXPECT_FALSE(Prefs::Has(key));

    Press({.throttle = 1}, 5);
    const Vec3 saved = Data::LoadData<CarPositionSave::LastPoint>(key).GetVector();
    EXPECT_GT(saved.z, 10);
    pad->held = {};
    Loader().ReStartCar();
    RunFor(0.5f);
    EXPECT_LT(Distance(Car().transform().Position(), saved), 0.5f);

    // In a career level the same driving must write nothing. The key is deleted first, or the
    // point left from free drive would hide a missing check.
    GameManger::Instance->gameType = GameManger::GameType::Career;
    Prefs::Delete(key);
    Press({.throttle = 1}, 6);
    EXPECT_FALSE(Prefs::Has(key));
}

TEST_F(CarLoading, ALevelRestartsAtFreeDrivesLastStopOrLeavesTheCarAsItLies) {
    OpenFreeDrive();
    GameManger::Instance->gameType = GameManger::GameType::Career;
    // Rolled by 170 degrees and lifted by 0.4, the car drops onto its roof. With no saved point, a
    // restart must leave it there, which the negative dot product confirms.
    Car().transform().SetPose({Car().transform().Position() + Vec3{0, 0.4f, 0}, Quat::Euler(0, 30, 170)});
    RunFor(1);
    const Vec3 lying = Car().transform().Position();
    Press({.throttle = 1}, 6);
    Loader().ReStartCar();
    RunFor(1);
    EXPECT_LT(Distance(Car().transform().Position(), lying), 0.5f);
    EXPECT_LT(Dot(Car().transform().Up(), Vec3::Up), 0);
    EXPECT_FALSE(Prefs::Has("LastCarPointRacingTrack"));

    Data::SaveData(CarPositionSave::LastPoint({300, 0.5f, 300}), "LastCarPointRacingTrack");
    // The rotation is kept as Euler angles in the same type as the position, here a yaw of 90.
    Data::SaveData(CarPositionSave::LastPoint({0, 90, 0}), "LastCarRotRacingTrack");
    Loader().ReStartCar();
    RunFor(0.3f);
    EXPECT_LT(Distance(Car().transform().Position(), {300, 0.5f, 300}), 0.5f);
    EXPECT_NEAR(Car().transform().Euler().y, 90, 1);
}

TEST(MeshBatching, EachMeshJoinsItsFirstKeywordUnlessItMovesOrIsOff) {
    Object& root = Object::Create("Body");
    const MeshPtr triangle = Mesh::Create({{{0, 0, 0}}, {{0, 1, 0}}, {{1, 0, 0}}}, {0, 1, 2});
    const auto add = [&](const std::string& name) -> MeshRenderer& {
        return root.AddChild(name, {0, 0, 2}).Add<MeshRenderer>(triangle, Material::Create(Shader::Lit));
    };
    add("Door_Color_L").EditBlock().SetFloat("_Coat", 0.5f);
    const MeshRenderer& hood = add("Hood_color");
    add("Chrome_Color_Trim");
    add("Off_Color").SetEnabled(false);
    const MeshRenderer &glass = add("Glass"), &mast = add("Mast_Color");
    // Its name matches a keyword, but a mesh baked into the body could no longer move with its
    // MachineRot, so it must be left out.
    mast.object().Add<MachineRot>();

    auto& batcher = root.Add<DynamicBach>();
    // Order decides: "Chrome_Color_Trim" fits two keywords and goes to Chrome, which comes first.
    // Color is left with the door and the hood, whose lower-case name counts as well, hence two
    // triangles.
    batcher.searchKeywords = {"", "Chrome", "Color"};
    batcher.CombineMeshesByNames();

    const MeshRenderer& paint = *root.Find("Combined_Color")->Get<MeshRenderer>();
    EXPECT_EQ(paint.mesh->TriangleCount(), 2);
    // The children stand at z 2, so their offset has to be baked into the vertices of the combined
    // mesh.
    EXPECT_EQ(paint.mesh->LocalBounds().min.z, 2);
    EXPECT_EQ(paint.mesh->vertices[0].normal, (Vec3{0, 0, -1}));  // worked out anew: the sources said up
    EXPECT_EQ(paint.Block().GetFloat("_Coat"), 0.5f);
    EXPECT_EQ(root.Find("Combined_Chrome")->Get<MeshRenderer>()->mesh->TriangleCount(), 1);
    EXPECT_FALSE(hood.IsEnabled());
    EXPECT_TRUE(glass.IsEnabled() && mast.IsEnabled());
}

}  // namespace
