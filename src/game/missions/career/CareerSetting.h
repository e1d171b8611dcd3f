// A list of levels, with the stored records of a level's result and of the chosen play mode.
#pragma once

#include "engine/storage/Assets.h"
#include "game/missions/GameManger.h"
#include "game/vehicle/records/CarCustomizeData.h"
#include "game/vehicle/records/CarUpgradeData.h"

class CareerSetting : public engine::Asset {
public:
    static constexpr std::string_view CareerPath = "classic/CareerLevels", SpecialPath = "classic/SpecialLevels";

    struct CareerSetup {
        GameManger::Map map = GameManger::Map::CityOpen;
        int levelIndex = 0;  // of its task in that scene
        bool OverrideCar = false;
        std::string carType;
        CarCustomizeData defaultCustomizeData;
        CarUpgradeData defaultCarUpgradeData;

        void Fields(engine::Archive& a);
    };

    struct CareerData {
        static constexpr int NeverWon = -1;

        int bestScore = NeverWon;
        std::string eventType;  // the class of the level's task
        bool missionCompleted1 = false, missionCompleted2 = false, missionCompleted3 = false;

        static std::string Key(GameManger::GameType gameType, int level);
        bool IsWon() const { return bestScore != NeverWon; }
        int Stars() const { return missionCompleted1 + missionCompleted2 + missionCompleted3; }
        void Fields(engine::Archive& a);
    };

    struct CurrentCareerData {
        static inline const std::string Key = "CurrentCarrerData";

        GameManger::GameType gameType = GameManger::GameType::Free;
        int currentLevel = 0;

        void Fields(engine::Archive& a) { a("gameType", gameType)("currentLevel", currentLevel); }
    };

    // Where a finished level leaves the name of its list, "Career" or "Special", for the menu to reopen.
    static constexpr std::string_view AutoOpenMenuPanelKey = "AutoOpenMenuPanel";

    std::vector<CareerSetup> CareerSettings;

    // Throws when there is no such level.
    const CareerSetup& GetCareerSetup(int level) const { return CareerSettings.at(level); }

    void Fields(engine::Archive& a) override { a("CareerSettings", CareerSettings); }
};
