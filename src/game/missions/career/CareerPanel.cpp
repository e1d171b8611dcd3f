/*
 * Fills the menu's level list from the stored records and starts the level that is clicked. The
 * panel loads every record first, adds up the stars, then gives each button its own record, the
 * one before it and the total, from which the button decides whether it is locked. A click stores
 * the chosen list and level and loads the scene for the level's map, where GameManger reads them
 * back.
 */
#include "game/missions/career/CareerPanel.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/classic/core/loading/SceneLoad.h"
#include "game/classic/core/records/Data.h"
#include "game/classic/core/widgets/LocalizationHelper.h"
#include "game/missions/RaceTime.h"
#include "game/missions/world/GiftManager.h"

using namespace engine;

namespace {

using CareerData = CareerSetting::CareerData;

constexpr int StarsPerLevel = 3;

// One stored number has two meanings: points for the drift events, seconds for the others. A best
// of 83 reads "83" for a drift and "01:23:000" for a race against time.
std::string ResultText(const CareerData& record) {
    const bool isDrift = record.eventType == "DriftFree" || record.eventType == "DriftCheckPoint";
    return isDrift ? std::to_string(record.bestScore) : FormatRaceTime(record.bestScore);
}

void ShowProgress(ui::Slider& bar, ui::Text& text, int done, int total) {
    // Without a total the bar stays at 0 instead of dividing by zero.
    bar.SetValue(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0);
    text.SetText(fmt::format("{}/{}", done, total));
}

}  // namespace

void CareerMissionButton::Init(const CareerData* prewCareerData, const CareerData& careerData, CareerPanel& careerPanel,
                               int totalStar) {
    panel = careerPanel;
    // The result goes through the helper: written after the label, it would be gone again with the label's first
    // translation.
    bestScore->SetCombineText(careerData.IsWon() ? ResultText(careerData) : "");
    // A won level stays playable whatever the stars or the previous level say.
    if (careerData.IsWon()) {
        button->interactable = true;
    } else if (requestLevel != NoLevel && prewCareerData) {
        // The test looks at the previous record; requestLevel itself just gives the number shown,
        // counted from 1, so 4 is shown as 5. The first level has no previous record and falls
        // through to the stars.
        SetLocked(!prewCareerData->IsWon(), requestLevel + 1);
    } else {
        SetLocked(totalStar < requiredStartLevel, requiredStartLevel);
    }
    star1->SetActive(careerData.Stars() >= 1);
    star2->SetActive(careerData.Stars() >= 2);
    star3->SetActive(careerData.Stars() >= 3);
}

void CareerMissionButton::SetLocked(bool locked, int shownNumber) const {
    if (locked) lockText->SetSmartArguments({std::to_string(shownNumber)});
    lockPanel->SetActive(locked);
    bottom->SetActive(!locked);
    button->interactable = !locked;
}

void CareerMissionButton::ButtonClick() const {
    const GameManger::Map map = panel->careerSetting->GetCareerSetup(levelIndex).map;
    // Saved before the scene is loaded, because GameManger reads this record as it is created.
    Data::SaveData(CareerSetting::CurrentCareerData{gameType, levelIndex}, CareerSetting::CurrentCareerData::Key);
    if (map == GameManger::Map::CityOpen) SceneLoad::Instance->LoadScene(SceneLoad::GameScene);
    if (map == GameManger::Map::DirftTrack) SceneLoad::Instance->LoadScene(SceneLoad::DriftTrack);
    if (map == GameManger::Map::RacingTrack) SceneLoad::Instance->LoadScene(SceneLoad::RacingTrack);
}

void CareerPanel::OnStart() {
    const int levels = Count(careerMissionButtons);
    std::vector<CareerData> careerDatas;
    int stars = 0;
    for (int level = 0; level < levels; ++level) {
        careerDatas.push_back(Data::LoadData<CareerData>(CareerData::Key(gameType, level)));
        stars += careerDatas.back().Stars();
    }
    // A second pass, since each button needs the stars of the whole list. The vector no longer
    // grows here, so the pointers to previous records hold.
    for (int level = 0; level < levels; ++level) {
        CareerMissionButton& button = *careerMissionButtons[level];
        button.gameType = gameType;
        button.Init(level > 0 ? &careerDatas[level - 1] : nullptr, careerDatas[level], *this, stars);
    }
    SetGift();
    SetCareerLevel(levels * StarsPerLevel, stars);
}

void CareerPanel::SetGift() const {
    using Record = GiftManager::GiftCollected;
    const auto gifts = Data::LoadData<Record>(Record::Key(GameManger::Map::CityOpen));
    // A place may have several entries.
    std::vector<std::string> seen, collected;
    for (const std::string& place : gifts.id) {
        // Each place counts once, and as collected if the record says so. Entries A, B, A with A
        // collected give 1/2.
        if (AddOnce(seen, place) && gifts.Has(place)) collected.push_back(place);
    }
    // With no entries stored yet, the total falls back on the fixed number of places in the city.
    const int total = seen.empty() ? GiftManager::CityPlaces : Count(seen);
    ShowProgress(*allGiftSlider, *allGiftText, Count(collected), total);
    ShowProgress(*GiftSliderCity, *GiftTextCityMap, Count(collected), total);
}

void CareerPanel::SetCareerLevel(int totalStar, int collectedStar) const {
    ShowProgress(*CareerSlider, *CareerText, collectedStar, totalStar);
}
