/*
 * Looks texts up by key in the chosen language, fills their numbered places, and falls back to
 * English and then to the key itself. The first two tests write small tables and point the asset
 * folder at them before anything is translated; the last compares the keys of the tables the game
 * comes with. Labels are followed through a change of language while shown, hidden and overwritten
 * by code.
 */
#include "packages/localization/Localization.h"

#include "engine/storage/Files.h"
#include "engine/ui/Interface.h"

using namespace engine;
using namespace localization;
using namespace test;
using testing::ElementsAre;

namespace {

constexpr int English = 0, Turkish = 1;

void UseTestTables() {
    Files::assetFolder = Files::dataFolder;
    const std::string strings = Files::assetFolder + "/strings/";
    Files::CreateFolder(strings + "english");
    Files::CreateFolder(strings + "turkish");
    Files::Write(strings + "english/menu.json", R"({"Play": "Play now", "Only": "English only"})");
    Files::Write(strings + "english/race.json", R"({"Lap": "Lap {0} of {1}"})");
    Files::Write(strings + "turkish/all.json", R"({"Play": "Oyna", "Lap": "{1} turdan {0}."})");
}

TEST(Localization, MergesFilesFillsArgumentsAndFallsBack) {
    UseTestTables();
    EXPECT_EQ(Translate("Play"), "Play now");
    // An argument that looks like a place is put in as it is and not filled again, and one too
    // many is ignored.
    EXPECT_EQ(Translate("Lap", {"{1}", "3", "surplus"}), "Lap {1} of 3");
    EXPECT_EQ(Translate("Lap"), "Lap {0} of {1}");
    SelectLocale(Turkish);
    // There is no such language, so Turkish stays chosen, as the next line shows.
    SelectLocale(7);
    EXPECT_EQ(Translate("Lap", {"2", "3"}), "3 turdan 2.");
    EXPECT_EQ(Translate("Only"), "English only");
    EXPECT_EQ(Translate("No such {key"), "No such {key");
}

TEST(Localization, LabelsFollowTheLanguageUnlessCodeHasWrittenThem) {
    UseTestTables();
    OpenInterface([](Object& canvas) {
        kit::Label(canvas, "Shown", "Play");
        kit::Label(canvas, "Hidden", "Play").Inactive();
        kit::Label(canvas, "Written", "Play");
        // A label without a key has nothing to translate, so the change of language must not reach
        // its subscribers.
        kit::Localized(kit::Label(canvas, "Keyless")).OnStringChanged.Subscribe(nullptr, [](auto&) { ADD_FAILURE(); });
    });
    Named<ui::Text>("Written").SetText("1,500");
    SelectLocale(Turkish);
    Named<ui::Text>("Hidden").object().SetActive(true);
    EXPECT_THAT(VisibleTexts(), ElementsAre("Oyna", "Oyna", "1,500"));
    Named<LocalizedString>("Written").SetKey("Only");
    EXPECT_TRUE(SeesText("English only"));
}

TEST(Localization, TheShippedLanguagesHaveTheSameKeys) {
    for (const std::string& key : Keys(English)) EXPECT_TRUE(HasTranslation(Turkish, key)) << key;
    for (const std::string& key : Keys(Turkish)) EXPECT_TRUE(HasTranslation(English, key)) << key;
}

}  // namespace
