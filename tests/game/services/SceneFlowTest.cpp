/*
 * Moves between registered scenes with the loader and checks the active scene, the overlay and the
 * signals. A request only begins a load; RunFor lets time pass so that it can finish, after which
 * the new flow state is announced on the bus. The loader and the state machine are each reached
 * through a static Instance.
 */
#include "content/kit/ScreenKit.h"
#include "engine/storage/Scenes.h"
#include "game/services/ServicesFixture.h"
#include "game/services/scene/GameStateMachine.h"
#include "game/services/scene/SceneLoadManager.h"

namespace test {
namespace {

using Talvoric::Scene::SceneLoadManager;

void BuildOverlay(Object& root) {
    const auto screen = kit::Screen(kit::Canvas(root), "Overlay");
    kit::Bar(screen, "Progress");
    kit::Label(screen, "PercentText");
    kit::Label(screen, "TipText");
}

// Starts in an empty garage.
class SceneFlow : public ServicesFixture {
protected:
    // The services start before the subscriptions because bus is null until then, and the loader
    // is built last, so that the two signals of the first scene are caught in heard.
    void SetUp() override {
        Scenes::Register(Scenes::NoIndex, "GarageScene", [](Scene& s) { s.Add("State").Add<GameStateMachine>(); });
        for (const char* name : {"GameScene", "Elsewhere"}) Scenes::Register(Scenes::NoIndex, name, [](Scene&) {});
        StartServices();
        bus->Subscribe<GameFlowStateChangedSignal>([this](auto s) { heard.push_back(s.ToString()); });
        bus->Subscribe<CarRefreshRequestedSignal>([this](auto s) { heard.push_back(s.ToString()); });
        Build("Loader", [](Object& root) { root.Add<SceneLoadManager>().loadingUIPrefab = {"Overlay", BuildOverlay}; });
        RunFor(1);
    }

    static SceneLoadManager& Loader() { return *SceneLoadManager::Instance; }

    std::vector<std::string> heard;
};

TEST_F(SceneFlow, StartsInTheGarageAndAnnouncesIt) {
    EXPECT_THAT(heard, ElementsAre("GameFlowStateChanged(Unknown -> Garage) scene=GarageScene",
                                   "CarRefreshRequested(flow=Garage, carId=, reason=scene-loaded)"));
    EXPECT_EQ(Logged("[State] Boot -> Garage"), 1);
    EXPECT_FALSE(Loader().loadingCanvas->blocksRaycasts);
}

TEST_F(SceneFlow, CoversALoadAndDropsRequestsDuringIt) {
    Loader().GoToGame();
    // No frame has run since GoToGame, so this request falls within the load and is dropped.
    Loader().GoToByName("Elsewhere");
    EXPECT_TRUE(Loader().loadingCanvas->blocksRaycasts);
    EXPECT_EQ(Loader().percentText->GetText(), "0%");
    EXPECT_THAT(Loader().tips, testing::Contains(Loader().tipText->GetText()));
    RunFor(2);
    EXPECT_EQ(Scenes::ActiveName(), "GameScene");
    EXPECT_EQ(Loader().percentText->GetText(), "100%");
    EXPECT_EQ(Loader().loadingCanvas->alpha, 0);
}

TEST_F(SceneFlow, GoesBackOneStepOnly) {
    Loader().GoToByName("Elsewhere");
    RunFor(1);
    EXPECT_EQ(heard.at(2), "GameFlowStateChanged(Garage -> Unknown) scene=Elsewhere");
    for (int i = 0; i < 2; ++i) {
        Loader().Back();
        RunFor(1);
    }
    EXPECT_EQ(Scenes::ActiveName(), "GarageScene");
    // Two signals come from the start, two from leaving and two from the return; a second Back
    // that went anywhere would add more.
    EXPECT_EQ(heard.size(), 6u);
}

TEST_F(SceneFlow, AnUnknownSceneBlocksNothingAndKeepsTheWayBack) {
    AllowError("Scene cannot be loaded: Nowhere");
    Loader().GoToGame();
    RunFor(1);
    heard.clear();
    Loader().GoToByName("Nowhere");
    RunFor(1);
    EXPECT_FALSE(Loader().loadingCanvas->blocksRaycasts);
    EXPECT_THAT(heard, IsEmpty());
    // The failed request must not count as a step, or Back would no longer lead from GameScene to
    // the garage.
    Loader().Back();
    RunFor(1);
    EXPECT_EQ(Scenes::ActiveName(), "GarageScene");
}

TEST_F(SceneFlow, SecondCopiesRemoveThemselves) {
    const Ref<Object> loader = Build("Copy", [](Object& root) { root.Add<SceneLoadManager>(); });
    const Ref<Object> machine = Build("Copy", [](Object& root) { root.Add<GameStateMachine>(); });
    RunFrames();
    // The references turn false once their objects are gone, while Instance still gives the first
    // machine.
    EXPECT_FALSE(loader || machine);
    EXPECT_EQ(GameStateMachine::Instance->Current(), GameState::Garage);
}

}  // namespace
}  // namespace test
