/*
 * Drives the save service against real files and checks what is on disk after loads, failed
 * writes, nested scopes and slot changes; the later tests do the same through the started
 * services. A test can put a file in place first, since constructing the service loads or creates
 * it at once. Failures come from the Files::shouldFail hook, which is shared state and has to be
 * cleared before files behave normally again.
 */
#include "engine/core/App.h"
#include "game/services/ServicesFixture.h"

namespace test {
namespace {

// Call this before the service is constructed, which is when the file is read. The folder is made
// here because no service may have done so yet. ASSERT_TRUE leaves this helper, not the calling
// test.
void WriteSaveFile(std::string_view text) {
    Files::CreateFolder(Files::dataFolder + "/saves");
    ASSERT_TRUE(Files::Write(SavePath(), text));
}

void FailStep(Files::Step failing) {
    Files::shouldFail = [failing](Files::Step step, const std::string&) { return step == failing; };
}

// The contents of every file in the save folder.
std::vector<std::string> SaveFolderContents() {
    std::vector<std::string> contents;
    for (const std::string& name : Files::List(Files::dataFolder + "/saves")) {
        contents.push_back(Files::Read(Files::dataFolder + "/saves/" + name).value());
    }
    return contents;
}

TEST(SaveService, AFreshFileHasTheStoredForm) {
    const SaveService save;
    EXPECT_FALSE(save.IsDirty());
    EXPECT_THAT(*Files::Read(SavePath()), testing::StartsWith(R"({
    "version": "1.0.0",
    "createdUnix": 1772366400,
    "updatedUnix": 1772366400,
    "profile": {
        "playerName": "",
        "activeVehicleId": "",
        "starterReward": 0
    },
    "economy": {
        "balances": [],
        "history": []
    },
    "item": {
        "items": []
    },
    "garage": {)"));
}

TEST(SaveService, AnOlderFileKeepsItsValuesAndGetsDefaultsForTheRest) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the amount comes back right
    // only if it is read and written as an integer. The version stays "0.9", and the missing
    // tuning gets its default of 0.5.
    WriteSaveFile(R"({"version": "0.9", "unknown": 1, "garage": {"cars": [{"carId": "a", "parts": null}]},
                      "economy": {"balances": [{"id": 77, "amount": 9007199254740993}]}})");
    SaveService().SaveNow();
    const SaveData data = SaveOnDisk();
    EXPECT_EQ(data.version, "0.9");
    EXPECT_EQ(data.garage.cars.at(0).wheelTuning.rear.camber01, 0.5f);
    EXPECT_THAT(data.economy.balances, ElementsAre(CurrencyAmount{CurrencyType{77}, 9007199254740993}));
}

TEST(SaveService, ABrokenFileIsKeptBesideTheFreshOne) {
    AllowError("[SaveService] Load failed: ");
    // A text cut off in the middle, bytes that are not JSON, and valid JSON that is not an object.
    // The kept copies need names of their own, as all three must still be there at the end, and
    // they must not show up as slots.
    const std::vector<std::string> broken{R"({"version": "1.0.0", "profile": {"activeVeh)", "\x01\xff junk", "[1]"};
    for (const std::string& text : broken) {
        WriteSaveFile(text);
        const SaveService save;
        EXPECT_THAT(save.GetExistingSlots(), ElementsAre("default"));
        EXPECT_EQ(SaveOnDisk().version, "1.0.0");
    }
    EXPECT_THAT(SaveFolderContents(), testing::IsSupersetOf(broken));
    EXPECT_EQ(Logged("Load failed"), 3);
}

TEST(SaveService, AnUnreadableFileThatCannotBeMovedIsNotOverwritten) {
    AllowError("[SaveService]");
    const std::string precious = R"({"profile": {"activeVehicleId": "precious"}})";
    WriteSaveFile(precious);
    // Only the slot's own file is stuck, so a new one could be written over it.
    bool moveTried = false;
    // Reads fail throughout, but only the first rename does: exchange returns false once and true
    // from then on. A fresh save could therefore replace the file, so its unchanged text shows
    // that the service did not write one.
    Files::shouldFail = [&](Files::Step step, const std::string&) {
        return step == Files::Step::Read || (step == Files::Step::Rename && !std::exchange(moveTried, true));
    };
    SaveService save;
    Files::shouldFail = nullptr;
    EXPECT_EQ(Files::Read(SavePath()), precious);
    EXPECT_TRUE(save.IsDirty());

    save.SaveNow();
    EXPECT_THAT(SaveFolderContents(), testing::Contains(precious));
}

TEST(SaveService, AFailedWriteLeavesTheOldFileAndTheNextWriteCatchesUp) {
    AllowError("[SaveService] Save failed: ");
    SaveService save;
    // Whichever step fails, the old file stays as it was and the item waits in memory with the
    // save marked dirty. The id is made from the step, so each round looks for its own item.
    for (Files::Step step : {Files::Step::Open, Files::Step::Write, Files::Step::Flush, Files::Step::Rename}) {
        const auto before = Files::Read(SavePath());
        const std::string itemId = "item" + std::to_string(static_cast<int>(step));
        FailStep(step);
        save.AddOwnedItem(itemId, 1, "0");
        Files::shouldFail = nullptr;
        EXPECT_EQ(Files::Read(SavePath()), before);
        EXPECT_TRUE(save.IsDirty());

        save.SaveNow();
        EXPECT_EQ(SaveOnDisk().item.items.back().id, itemId);
    }
}

TEST(SaveService, PaintRecordsIgnoreCaseAndStayWhereTheyAre) {
    SaveService save;
    EXPECT_EQ(save.TryGetCarPaintChannel("car", "Color"), nullptr);
    EXPECT_EQ(save.GetOrCreateCarPaintChannel("car", " "), nullptr);
    EXPECT_THAT(save.Data().carPaint.vehicles, IsEmpty());

    const CarPaintChannelState* channel = save.GetOrCreateCarPaintChannel("car", "Color");
    // Even numbers add 20 vehicles and odd ones add 20 channels to "car", so both lists grow while
    // channel is held. The pointer must still be good afterwards: what is saved under "CAR" and
    // "COLOR" has to show through it.
    for (int i = 0; i < 40; ++i) save.GetOrCreateCarPaintChannel(i % 2 ? "car" : std::to_string(i), std::to_string(i));
    save.SaveCarPaintChannel("CAR", "COLOR", "#FF0000FF", 2, true, "skin", "carbon");
    EXPECT_EQ(channel->paintType, "COLOR");
    EXPECT_EQ(SaveOnDisk().carPaint.vehicles.at(0).channels.at(0).colorHtml, "#FF0000FF");
}

TEST(SaveService, DeletingTheActiveSlotStartsAfresh) {
    SaveService save;
    save.Load("other");
    // A blank name means the default slot, so the item lands there and deleting "other" must not
    // touch it.
    save.Load(" ");
    save.AddOwnedItem("thing", 1, "0");
    save.DeleteSlot("other");
    EXPECT_TRUE(save.HasOwnedItem("THING", "anyone"));
    save.DeleteSlot("default");
    EXPECT_THAT(save.GetExistingSlots(), ElementsAre("default"));
    EXPECT_THAT(SaveOnDisk().item.items, IsEmpty());
}

// The writes of the save file that got as far as its temporary file.
class WriteCount {
public:
    // The hook holds a pointer to this object, so the destructor has to clear it, and two counters
    // cannot work at the same time. With failing set, every step fails, reads included.
    WriteCount() {
        Files::shouldFail = [this](Files::Step step, const std::string& path) {
            writes += step == Files::Step::Open && path == SavePath();
            return failing;
        };
    }
    ~WriteCount() { Files::shouldFail = nullptr; }

    int writes = 0;
    bool failing = false;
};

TEST(SaveService, AScopeHoldsItsWritesAndMakesThemOnceAtItsEndEvenWhenLeftByAnException) {
    SaveService save;
    WriteCount count;
    {
        const SaveScope outer(&save);
        {
            const SaveScope inner(&save);
            save.AddOwnedItem("a", 1, "0");
            save.SaveNow();
        }
        // The inner scope has ended by now, with a SaveNow inside it, yet nothing is written until
        // the outer one ends.
        save.SetItemUse("a");
        EXPECT_EQ(count.writes, 0);
        EXPECT_THAT(SaveOnDisk().item.items, IsEmpty());
    }
    EXPECT_EQ(count.writes, 1);
    EXPECT_EQ(SaveOnDisk().item.items.at(0).use, 1);

    EXPECT_THROW(
        {
            const SaveScope scope(&save);
            save.AddOwnedItem("b", 1, "0");
            throw std::runtime_error("interrupted");
        },
        std::runtime_error);
    EXPECT_EQ(count.writes, 2);
    EXPECT_TRUE(SaveOnDisk().item.items.size() == 2);

    // Nothing asked for, nothing written; and a load first writes what is held, so that it reads it back.
    { const SaveScope idle(&save); }
    {
        const SaveScope scope(&save);
        save.AddOwnedItem("c", 1, "0");
        // Load writes "c" and leaves the scope nothing to write at its end, so the count goes up
        // by one, from 2 to 3.
        save.Load("default");
        EXPECT_TRUE(save.HasOwnedItem("c", "0"));
    }
    EXPECT_EQ(count.writes, 3);
}

TEST(SaveService, AFailedWriteIsKeptInMemoryAndTriedAgainUntilOneSucceeds) {
    AllowError("[SaveService] Save failed: ");
    SaveService save;
    WriteCount count;
    count.failing = true;
    save.AddOwnedItem("kept", 1, "0");
    EXPECT_TRUE(save.WriteFailing());
    EXPECT_EQ(Logged("Save failed: "), 1);
    // Reading the file back would lose the item.
    save.Load("default");
    EXPECT_TRUE(save.HasOwnedItem("kept", "0"));
    // One try comes from AddOwnedItem and one from Load, which leaves the memory as it is when its
    // own write fails.
    EXPECT_EQ(count.writes, 2);

    count.failing = false;
    save.SaveNow();
    EXPECT_FALSE(save.WriteFailing());
    EXPECT_EQ(SaveOnDisk().item.items.at(0).id, "kept");
}

TEST(SaveService, DisposingWritesWhatAScopeStillHolds) {
    SaveService save;
    // Still open when Dispose is called, so the write cannot come from the end of the scope.
    const SaveScope forgotten(&save);
    save.AddOwnedItem("late", 1, "0");
    save.Dispose();
    EXPECT_EQ(SaveOnDisk().item.items.at(0).id, "late");
}

using Bootstrap = ServicesFixture;

TEST_F(Bootstrap, AnInstalledUpgradeIsMarkedDirtySavedAndAnnouncedInOneWrite) {
    StartServices();
    int changes = 0;
    upgrades->Changed.Subscribe(nullptr, [&](const std::string&) { ++changes; });
    WriteCount count;
    upgrades->Equip("car", PerformanceCategory::Engine, "engine1");
    EXPECT_EQ(count.writes, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(SaveOnDisk().performance.cars.at(0).categories.at(0).upgradeId, "engine1");
}

TEST_F(Bootstrap, TheFirstLaunchGrantIsOneWrite) {
    WriteCount count;
    StartServices();
    // The fresh file, then the grant whole.
    EXPECT_EQ(count.writes, 2);
}

TEST_F(Bootstrap, AFirstLaunchLogsItsLinesAndWritesTheStarterSave) {
    StartServices();
    // The second start must add neither a log line nor another starter pack.
    StartServices();
    EXPECT_THAT(LogLines(), ElementsAre(testing::Field(&LogLine::text, "[Services] Services ready."),
                                        testing::Field(&LogLine::text, "[Services] Starter pack granted.")));
    const SaveData data = SaveOnDisk();
    EXPECT_EQ(data.profile.starterReward, 1);
    EXPECT_THAT(data.economy.balances,
                ElementsAre(CurrencyAmount{CurrencyType::Money, 25000}, CurrencyAmount{CurrencyType::Gem, 10}));
}

TEST_F(Bootstrap, ALaterLaunchGrantsNothingButOutfitsTheActiveCar) {
    AddPart(AddCar("coupe"), "hood", "Type1");
    // A starterReward of 1 marks the pack as given, so Money stays at 0. The save has no part
    // equipped, and the hood's one variant is put on.
    WriteSaveFile(R"({"profile": {"activeVehicleId": "coupe", "starterReward": 1}})");
    StartServices();
    EXPECT_EQ(economy->Get(CurrencyType::Money), 0);
    EXPECT_EQ(parts->GetEquippedVariant("coupe", "hood"), "Type1");
}

TEST_F(Bootstrap, TheFirstMissingDatabaseStopsTheLaterOnes) {
    // One database is hidden, but ItemService reports six as null: after the first missing one the
    // rest are not looked up, which is also why there is a single "not found." line.
    Assets::Hide(ContentPaths::Wheel.Database);
    StartServices();
    EXPECT_EQ(Logged("not found."), 1);
    EXPECT_EQ(Logged("[Services] MainWheelDataBase not found."), 1);
    EXPECT_EQ(Logged("[ItemService] DB null "), 6);
}

TEST_F(Bootstrap, PausingWritesTheSave) {
    StartServices();
    // Changing Data() directly writes nothing, so this id can reach the file only through the
    // pause.
    save->Data().skin.ownedSkinIds = {"unsaved"};
    App::SetPaused(true);
    EXPECT_THAT(SaveOnDisk().skin.ownedSkinIds, ElementsAre("unsaved"));
}

TEST_F(Bootstrap, AGrantedItemTakesItsInventoryFlagFromTheCatalogue) {
    AddItem<ColorTrait>("prize");
    AddItem<ColorTrait>("kept").isInventory = true;
    StartServices();
    // The saved flag is the reverse of the catalogue's for a known item, and false for an unknown
    // one.
    for (const char* id : {"prize", "kept", "unknown"}) save->AddOwnedItem(id, 1, "0");
    EXPECT_TRUE(save->isInventory("prize"));
    EXPECT_FALSE(save->isInventory("kept"));
    EXPECT_FALSE(save->isInventory("unknown"));

    save->SetItemUse("PRIZE");
    EXPECT_TRUE(save->isUse("prize"));
    EXPECT_FALSE(save->isInventory("prize"));
}

}  // namespace
}  // namespace test
