// The missions' hub: carries progress to the running event, measures the driving, pays for combos, and starts each new
// day and week. The menu and every game scene have one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"

namespace vehicle_physics {
class VehicleController;
}
class MissionSetting;
struct InventoryItem;
struct DriftReport;
struct SpeedReport;

class MissionManager : public engine::Component {
public:
    static inline const std::string DriftAngleMission = "DriftAngle", DriftScoreMission = "DriftScore",
                                    TopHighSpeed = "TopSpeed", HighSpeedScore = "HighSpeedScore",
                                    DriveDistance = "DriveDistance", DriftDistance = "DriftDistance",
                                    DriveTimeMinute = "DriveTimeMinute";
    static constexpr std::string_view DailyMissionTimeKey = "DailyMissionTime",
                                      WeeklyMissionTimeKey = "WeeklyMissionTime",
                                      LoginStreakCountKey = "LoginStreakCount",
                                      LoginStreakLastDateKey = "LoginStreakLastDate";

    // The records are loaded before any screen lists them.
    static constexpr int ExecutionOrder = -40;

    // A plain message adds to a goal's progress; a record raises it.
    using MissionDelegate = engine::Event<const std::string& /*MissionType*/, float /*amount*/, bool /*isRecord*/>;

    static inline engine::Ref<MissionManager> Instance;
    static inline MissionDelegate OnMissionChange;

    MissionSetting* missionSetting = nullptr;
    float currentScoreMoneyMultipler = 0;  // money for each point

    engine::TimeSpan timeDaily, timeWeekly;  // until the resets

    void MissionSet(const std::string& missionType, float amount) const;
    void MissionRemove(const std::string& missionType, float amount) const { MissionSet(missionType, -amount); }
    void MissionSetRecord(const std::string& missionType, float amount) const;

    void ResetDailyMission() const;
    // Also begins the login streak again.
    void ResetWeeklyMission() const;
    // Monday at midnight.
    engine::DateTime GetWeekStart() const;
    // Records today, and gives the days in a row that the game was started.
    int UpdateLoginStreak() const;
    // Sets the clock by the device's.
    void CheckTime();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { Save(); }
    void OnAppQuit() override { Save(); }
    void OnAppFocus(bool focused) override;

private:
    // Gathered since the last flush.
    struct Statistics {
        float driveDistance = 0, driftDistance = 0;  // m
        float driftScore = 0, highSpeedScore = 0;
        float driveTimeMinute = 0;  // in seconds until it is handed over
    };

    void Save() const;
    void OnReadyCar(engine::Object& car);
    void OnItemAdded(const InventoryItem& item, int amount) const;
    void OnDrift(const DriftReport& drift);
    void OnSpeed(const SpeedReport& speed);
    void OnDriftCompleted();
    void OnSpeedCompleted();
    void ShowComboMoney();
    int ComboMoney() const;
    void PayCombo();
    void Flush();
    void Tick();
    bool ResetIfDue();

    Statistics gathered;
    int lastDriftScore = 0, lastSpeedScore = 0, currentScore = 0;
    bool driftContinue = false, highSpeedContinue = false;
    int lastDriftAngle = 0, lastTopSpeed = 0;  // the combo's greatest

    engine::Ref<vehicle_physics::VehicleController> vc;
    bool carIsMeasured = false;
    bool timmer = false;  // the flush has been started

    engine::DateTime now, targetTimeDaily, targetTimeWeekly;
    bool savedTargetsDirty = false;
};
