/*
 * Turns driving, score and inventory events into mission progress. OnUpdate and the two score
 * handlers add to one shared set of statistics, which Flush empties into MissionSetting once a
 * second after the first measured frame. The same handlers follow the open combo, and its money is
 * paid when neither the drift nor the speed half goes on. Apart from that, CheckTime sets the
 * targets of the day and the week, and Tick counts towards them on a clock of its own.
 */
#include "game/missions/progress/MissionManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/classic/core/inventory/InventoryManager.h"
#include "game/classic/core/records/TimeApi.h"
#include "game/missions/hud/CoinPanel.h"
#include "game/missions/progress/MissionSetting.h"
#include "game/missions/score/ScoreManager.h"
#include "game/missions/tasks/TaskManager.h"
#include "game/vehicle/loading/SceneCarLoader.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;

namespace {

constexpr float LeastMeasuredSpeed = 3;  // m/s
constexpr int DaysInWeek = 7;
constexpr TimeSpan OneSecond{TimeSpan::TicksPerSecond};
const std::string TickCall = "Tick", EnterGame = "EnterGame";

}  // namespace

// A duplicate leaves before it subscribes, so no event is counted twice. OnStart and Save test
// Instance as well, so that it neither counts a login nor writes records.
void MissionManager::OnCreate() {
    if (Instance) return object().Destroy();
    Instance = this;
    ScoreManager::OnDriftScore.Subscribe(this, &MissionManager::OnDrift);
    ScoreManager::OnHighScore.Subscribe(this, &MissionManager::OnSpeed);
    ScoreManager::OnDriftScoreCompleted.Subscribe(this, &MissionManager::OnDriftCompleted);
    ScoreManager::OnHighScoreCompleted.Subscribe(this, &MissionManager::OnSpeedCompleted);
    SceneCarLoader::OnReadyCar.Subscribe(this, &MissionManager::OnReadyCar);
    InventoryManager::OnInventoryAddItem.Subscribe(
        this, [this](const InventoryItem& item, int amount, bool) { OnItemAdded(item, amount); });
    TaskManager::OnTaskSucces.Subscribe(this, [this](Task&) { missionSetting->SetMission("CompleteEvent", 1); });
    missionSetting->LoadAllMission();
}

void MissionManager::OnStart() {
    if (Instance.Get() != this) return;
    CheckTime();
    missionSetting->SetMissionValue(EnterGame, static_cast<float>(UpdateLoginStreak()));
}

void MissionManager::OnAppFocus(bool focused) {
    if (!focused) Save();
}

void MissionManager::Save() const {
    if (Instance.Get() == this) missionSetting->SaveAllMission();
}

void MissionManager::MissionSet(const std::string& missionType, float amount) const {
    OnMissionChange.Raise(missionType, amount, false);
}

void MissionManager::MissionSetRecord(const std::string& missionType, float amount) const {
    OnMissionChange.Raise(missionType, amount, true);
}

void MissionManager::OnReadyCar(Object& car) {
    using LoadType = SceneCarLoader::CarLoadType;
    const LoadType carLoadType = SceneCarLoader::Instance->carLoadType;
    // This flag holds back only what OnUpdate measures; the score handlers do not test it.
    carIsMeasured = carLoadType != LoadType::GARAGE && carLoadType != LoadType::STOCK;
    vc = car.Get<vehicle_physics::VehicleController>();
}

void MissionManager::OnItemAdded(const InventoryItem& item, int amount) const {
    const auto added = static_cast<float>(amount);
    if (item.itemType == item_types::Money) missionSetting->SetMission("GetMoney", added);
    if (item.itemCatagory == InventoryItem::ItemCatagory::Cars) missionSetting->SetMission("GetCar", added);
}

void MissionManager::OnUpdate() {
    if (!carIsMeasured || !vc) return;
    // The exchange lets only the first measured frame start the chain; from then on Flush books
    // its own next call.
    if (!std::exchange(timmer, true)) CallAfter(1, [this] { Flush(); });
    if (vc->Speed() <= LeastMeasuredSpeed) return;
    gathered.driveDistance += Time::Delta() * vc->VelocityMagnitude();
    gathered.driveTimeMinute += Time::Delta();
}

// Hands over one interval's statistics. Distances and scores go in whole units, so 12.7 m adds 12.
void MissionManager::Flush() {
    CallAfter(1, [this] { Flush(); });
    // Taking and clearing in one step keeps anything from being handed over twice.
    const Statistics second = std::exchange(gathered, {});
    missionSetting->SetMission(DriftDistance, std::trunc(second.driftDistance));
    missionSetting->SetMission(DriveDistance, std::trunc(second.driveDistance));
    missionSetting->SetMission(DriftScoreMission, std::trunc(second.driftScore));
    missionSetting->SetMission(HighSpeedScore, std::trunc(second.highSpeedScore));
    // Minutes stay fractional, because one second is only about 0.017 of a minute and truncating
    // it would leave nothing.
    missionSetting->SetMission(DriveTimeMinute, second.driveTimeMinute / 60);
    // These two are not cleared here. Sending the same maximum again, or the 0 left by PayCombo,
    // changes no record that is already as high.
    missionSetting->SetMissionRecord(TopHighSpeed, static_cast<float>(lastTopSpeed));
    missionSetting->SetMissionRecord(DriftAngleMission, static_cast<float>(lastDriftAngle));
}

void MissionManager::OnDrift(const DriftReport& drift) {
    driftContinue = true;
    lastDriftAngle = std::max(lastDriftAngle, drift.driftAngleNormalize);
    lastDriftScore = drift.driftScore;
    gathered.driftScore += drift.currentDriftAdd;
    // The report holds whole degrees, so a slide of 20.9 arrives as 20 and adds no distance.
    if (drift.driftAngleNormalize > ScoreManager::LeastDriftAngle && vc) {
        gathered.driftDistance += Time::Delta() * vc->VelocityMagnitude();
    }
    ShowComboMoney();
}

void MissionManager::OnSpeed(const SpeedReport& speed) {
    highSpeedContinue = true;
    lastTopSpeed = std::max(lastTopSpeed, speed.currentSpeed);
    lastSpeedScore = speed.currentScore;
    gathered.highSpeedScore += speed.currentHighAdd;
    ShowComboMoney();
}

// The combo is paid by whichever half ends last. When a crash ends both, this call finds the speed
// half still open and leaves the payment to OnSpeedCompleted.
void MissionManager::OnDriftCompleted() {
    driftContinue = false;
    lastDriftScore = 0;
    if (!highSpeedContinue) PayCombo();
}

void MissionManager::OnSpeedCompleted() {
    highSpeedContinue = false;
    lastSpeedScore = 0;
    if (!driftContinue) PayCombo();
}

int MissionManager::ComboMoney() const {
    // The fraction is dropped: 251 points at 0.5 each give 125.
    return TruncateToInt(static_cast<float>(currentScore) * currentScoreMoneyMultipler);
}

void MissionManager::ShowComboMoney() {
    // Both reports carry the same shared score, so adding them would count it twice. The greater
    // one is the later state.
    currentScore = std::max(lastDriftScore, lastSpeedScore);
    if (CoinPanel::Instance) CoinPanel::Instance->SetMoneyPlus(ComboMoney());
}

void MissionManager::PayCombo() {
    if (CoinPanel::Instance) CoinPanel::Instance->MoneyEnd();
    // The money is worked out from currentScore, which therefore must not be cleared until the
    // next line.
    InventoryManager::Instance->AddItem(item_types::Money, ComboMoney(), false);
    currentScore = lastDriftAngle = lastTopSpeed = 0;
}

DateTime MissionManager::GetWeekStart() const {
    const DateTime today = TimeApi::GetTimeNow().Date();
    // With Sunday as day 0, this is the number of days since Monday: Monday gives 7 % 7 = 0,
    // Wednesday 9 % 7 = 2 and Sunday 6.
    return today.AddDays(-((today.DayOfWeek() + DaysInWeek - 1) % DaysInWeek));
}

// Also called again by Tick after a reset or a passed target. The old Tick call is cancelled
// first, so that two chains cannot advance the clock at double speed.
void MissionManager::CheckTime() {
    now = TimeApi::GetTimeNow();
    // The day's target is 23:59:59, so the tick that reaches midnight is already one second past
    // it. ResetIfDue also uses the targets to tell one day or week from another.
    targetTimeDaily = now.Date().AddDays(1) - OneSecond;
    targetTimeWeekly = GetWeekStart().AddDays(DaysInWeek);
    savedTargetsDirty = true;
    CancelCalls(TickCall);
    CallAfter(
        0, [this] { Tick(); }, TickCall);
}

void MissionManager::Tick() {
    now = now + OneSecond;
    timeDaily = TimeApi::GetRemainingTime(now, targetTimeDaily);
    timeWeekly = TimeApi::GetRemainingTime(now, targetTimeWeekly);
    // The saved targets are compared once after each CheckTime. A reset calls CheckTime again, and
    // that second pass ends quietly because the targets just saved now match.
    const bool wasReset = std::exchange(savedTargetsDirty, false) && ResetIfDue();
    if (wasReset || timeDaily.ticks < 0 || timeWeekly.ticks < 0) return CheckTime();
    CallAfter(
        1, [this] { Tick(); }, TickCall);
}

// Any difference counts, whether the saved target is earlier or later. The day and the week are
// tested separately, since on a Monday both can be due.
bool MissionManager::ResetIfDue() {
    const bool newDay = TimeApi::LoadTime(DailyMissionTimeKey) != targetTimeDaily;
    if (newDay) {
        ResetDailyMission();
        TimeApi::SaveTime(DailyMissionTimeKey, targetTimeDaily);
    }
    const bool newWeek = TimeApi::LoadTime(WeeklyMissionTimeKey) != targetTimeWeekly;
    if (newWeek) {
        ResetWeeklyMission();
        TimeApi::SaveTime(WeeklyMissionTimeKey, targetTimeWeekly);
    }
    return newDay || newWeek;
}

void MissionManager::ResetDailyMission() const {
    missionSetting->ResetDailyMission();
}

void MissionManager::ResetWeeklyMission() const {
    missionSetting->ResetWeeklyMission();
    // The saved date has to go first, or UpdateLoginStreak would find today in it and return the
    // old count.
    Prefs::Delete(LoginStreakCountKey);
    Prefs::Delete(LoginStreakLastDateKey);
    missionSetting->SetMissionValue(EnterGame, static_cast<float>(UpdateLoginStreak()));
}

// A start on the day after the last one adds 1, and a longer gap begins again: a count of 3 on
// Monday becomes 4 on Tuesday, but 1 if the next start is on Thursday.
int MissionManager::UpdateLoginStreak() const {
    const DateTime today = TimeApi::GetTimeNow().Date();
    const int count = Prefs::GetInt(LoginStreakCountKey);
    int streak = 1;
    if (const auto last = DateTime::ParseDate(Prefs::GetString(LoginStreakLastDateKey))) {
        const int days = (today - *last).Days();
        // A second start on the same day, or a clock set back, writes nothing and keeps the count.
        if (days <= 0) return std::max(count, 1);
        if (days == 1) streak = count + 1;
    }
    Prefs::SetInt(LoginStreakCountKey, streak);
    Prefs::SetString(LoginStreakLastDateKey, today.DateText());
    Prefs::Flush();
    return streak;
}
