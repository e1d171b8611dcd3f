// The all-time, daily and weekly missions, and the player's progress in them.
#pragma once

#include "engine/core/Event.h"
#include "engine/storage/Assets.h"

class MissionSetting : public engine::Asset {
public:
    static constexpr std::string_view Path = "classic/MissionSetting";

    struct MissionReward {
        std::string rewardType;  // an item type
        int rewardAmount = 0;

        void Fields(engine::Archive& a) { a("rewardType", rewardType)("rewardAmount", rewardAmount); }
    };

    struct Mission {
        std::string taskType;  // the mission type that advances it
        std::string ID;        // a GUID, and the key of its record
        std::string name;      // a key of the string table
        float amount = 0;
        std::vector<MissionReward> rewards;

        void Fields(engine::Archive& a);
        void AfterRead();
    };

    struct MissionData {
        std::string id;
        float currentAmount = 0;  // goes on growing past the target
        bool isCompleted = false, isRewarded = false;

        void Fields(engine::Archive& a);
    };

    // The name of the last mission that changed.
    using MissionDelegate = engine::Event<const std::string& /*comletedMissionName*/>;
    static inline MissionDelegate OnMissionChange;

    std::vector<std::string> missionType;  // for the designer's reference
    std::vector<Mission> allMission, dailyMission, weeklyMission;
    std::vector<MissionData> missionData;

    void LoadAllMission();
    void SaveAllMission() const;
    // The live record, until the next load or reset; for an unknown id, a blank one that is not kept.
    MissionData& GetMission(std::string_view id);
    // "All", "Weekly", "Daily" or nothing.
    std::string GetMissionType(std::string_view ID) const;

    // Adds to, or raises, the missions of a type. Both also tell the running event.
    void SetMission(const std::string& type, float amount);
    void SetMissionRecord(const std::string& type, float maxValue);
    // Sets those that are not completed.
    void SetMissionValue(const std::string& type, float value);
    // Counts a claimed reward.
    void CompleteMission();

    void ResetDailyMission() { Reset(dailyMission); }
    void ResetWeeklyMission() { Reset(weeklyMission); }

    void Fields(engine::Archive& a) override;

private:
    // Gives the last mission of that type whose record `change` reports as changed.
    const Mission* Update(std::string_view type, const std::function<bool(MissionData&)>& change);
    void Reset(const std::vector<Mission>& missions);

    MissionData unlisted;
};
