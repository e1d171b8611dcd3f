/*
 * Keeps a progress record for each mission of the three lists and changes the records by mission
 * type. The setters go through Update, which applies one change to the matching missions and
 * returns the last one changed, so a call announces at most one name. Records are tied to missions
 * by ID alone, and LoadAllMission has to fill them before the setters can have a lasting effect. A
 * reset works through the saved data: it saves, overwrites and loads again.
 */
#include "game/missions/progress/MissionSetting.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/math/Scalar.h"
#include "game/classic/core/records/Data.h"
#include "game/missions/progress/MissionManager.h"

using namespace engine;

namespace {

// Null means that no record changed, and then nothing is raised.
void Announce(const MissionSetting::Mission* changed) {
    if (changed) MissionSetting::OnMissionChange.Raise(changed->name);
}

}  // namespace

void MissionSetting::Mission::Fields(Archive& a) {
    a("taskType", taskType)("ID", ID)("name", name)("amount", amount)("rewards", rewards);
}

void MissionSetting::Mission::AfterRead() {
    // The ID is the key of the saved record, so missions with blank ones would all share a single
    // record.
    if (ID.empty()) ID = NewGuid();
}

void MissionSetting::MissionData::Fields(Archive& a) {
    a("id", id)("currentAmount", currentAmount)("isCompleted", isCompleted)("isRewarded", isRewarded);
}

void MissionSetting::Fields(Archive& a) {
    a("missionType", missionType)("allMission", allMission)("dailyMission", dailyMission);
    a("weeklyMission", weeklyMission);
}

void MissionSetting::LoadAllMission() {
    missionData.clear();
    for (const auto* list : {&allMission, &weeklyMission, &dailyMission}) {
        // The blank record passed along already carries the ID, which GetMission and
        // SaveAllMission go by.
        for (const Mission& mission : *list) missionData.push_back(Data::LoadData(mission.ID, MissionData{mission.ID}));
    }
}

void MissionSetting::SaveAllMission() const {
    for (const MissionData& record : missionData) Data::SaveData(record, record.id);
}

// Searches from the back, so if an ID is listed twice it finds the record that SaveAllMission
// writes last under that key. The reference points into missionData and does not outlive a reload.
MissionSetting::MissionData& MissionSetting::GetMission(std::string_view id) {
    for (auto record = missionData.rbegin(); record != missionData.rend(); ++record) {
        if (record->id == id) return *record;
    }
    return unlisted = {};
}

std::string MissionSetting::GetMissionType(std::string_view ID) const {
    const auto hasId = [ID](const Mission& mission) { return mission.ID == ID; };
    if (FindIf(allMission, hasId)) return "All";
    if (FindIf(weeklyMission, hasId)) return "Weekly";
    return FindIf(dailyMission, hasId) ? "Daily" : "";
}

const MissionSetting::Mission* MissionSetting::Update(std::string_view type,
                                                      const std::function<bool(MissionData&)>& change) {
    const Mission* last = nullptr;
    for (const auto* list : {&allMission, &dailyMission, &weeklyMission}) {
        for (const Mission& mission : *list) {
            // The type has to be tested first, because the change alters the record it is given.
            if (mission.taskType == type && change(GetMission(mission.ID))) last = &mission;
        }
    }
    return last;
}

// The running event hears of the amount before the records change. An amount of 0 still counts as
// a change and is announced.
void MissionSetting::SetMission(const std::string& type, float amount) {
    MissionManager::Instance->MissionSet(type, amount);
    Announce(Update(type, [amount](MissionData& record) {
        record.currentAmount += amount;
        return true;
    }));
}

void MissionSetting::SetMissionRecord(const std::string& type, float maxValue) {
    MissionManager::Instance->MissionSetRecord(type, maxValue);
    Announce(Update(type, [maxValue](MissionData& record) {
        // Only a higher value is stored: with 120 on record, 110 changes nothing and 130 replaces
        // it.
        if (record.currentAmount >= maxValue) return false;
        record.currentAmount = maxValue;
        return true;
    }));
}

void MissionSetting::SetMissionValue(const std::string& type, float value) {
    Announce(Update(type, [value](MissionData& record) {
        // A completed mission keeps its amount even when the value falls, as a login streak does
        // when it starts again. An equal value is not announced.
        if (record.isCompleted || Approximately(record.currentAmount, value)) return false;
        record.currentAmount = value;
        return true;
    }));
}

void MissionSetting::CompleteMission() {
    Log::Info("completedMission");
    Update("CompleteMission", [](MissionData& record) {
        record.currentAmount += 1;
        return true;
    });
}

void MissionSetting::Reset(const std::vector<Mission>& missions) {
    // The other lists are about to be read again, and must not lose what they have gained since the last save.
    SaveAllMission();
    // The blanks must follow the save, which has just written these missions' old progress too.
    for (const Mission& mission : missions) Data::SaveData(MissionData{mission.ID}, mission.ID);
    LoadAllMission();
    if (!missions.empty()) Announce(&missions.back());
}
