/*
 * Names the fields under which levels and results are stored; renaming one cuts it off from data
 * already written.
 */
#include "game/missions/career/CareerSetting.h"

using namespace engine;

void CareerSetting::CareerSetup::Fields(Archive& a) {
    a("map", map)("levelIndex", levelIndex)("OverrideCar", OverrideCar)("carType", carType);
    a("defaultCustomizeData", defaultCustomizeData)("defaultCarUpgradeData", defaultCarUpgradeData);
}

// Levels count from 0, so the fourth career level is "CareerData3". Every type but Career shares
// the "SpecialData" keys.
std::string CareerSetting::CareerData::Key(GameManger::GameType gameType, int level) {
    return (gameType == GameManger::GameType::Career ? "CareerData" : "SpecialData") + std::to_string(level);
}

void CareerSetting::CareerData::Fields(Archive& a) {
    a("bestScore", bestScore)("eventType", eventType)("missionCompleted1", missionCompleted1);
    a("missionCompleted2", missionCompleted2)("missionCompleted3", missionCompleted3);
}
