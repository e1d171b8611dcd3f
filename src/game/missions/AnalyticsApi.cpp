/*
 * Sends scene times and level results to the analytics once their dependencies have been checked.
 * OnCreate starts that check as a routine; its success raises the flag that LogCustomEvent tests
 * and starts the first scene's clock. From then on each loaded scene closes the account of the one
 * before and opens its own, through the stored name and start time, and quitting closes the last.
 */
#include "game/missions/AnalyticsApi.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/storage/Scenes.h"

using namespace engine;

void AnalyticsApi::OnCreate() {
    // A second instance goes before it can start the check or subscribe, so no scene is counted
    // twice.
    if (Instance) return object().Destroy();
    Instance = this;
    object().KeepAcrossScenes();
    Start(InitializeAnalytics());
}

Routine AnalyticsApi::InitializeAnalytics() {
    const analytics::DependencyStatus status = co_await analytics::CheckDependencies();
    if (status != analytics::DependencyStatus::Available) {
        Log::Error("Analytics bağımlılıkları çözülemedi: {}", EnumName(status));
        co_return;
    }
    isAnalyticsInitialized = true;
    Log::Info("Analytics başarıyla başlatıldı.");
    // The clock starts here, so the wait for the check isn't part of the first scene's time.
    BeginScene();
    Scenes::OnLoaded.Subscribe(this, [this] {
        // Comes first, because BeginScene overwrites the name and start time that this reads.
        LogSceneDuration();
        BeginScene();
    });
}

void AnalyticsApi::BeginScene() {
    currentSceneName = Scenes::ActiveName();
    sceneStartTime = Time::Now();
}

void AnalyticsApi::LogSceneDuration() const {
    // The name is empty until the check has succeeded, so quitting before that sends nothing.
    if (currentSceneName.empty()) return;
    const float seconds = Time::Now() - sceneStartTime;
    LogCustomEvent("scene_time_spent", {{"scene_name", currentSceneName}, {"duration_seconds", double{seconds}}});
    Log::Info("[AnalyticsApi] Sahne: {} - Geçirilen Süre: {} saniye.", currentSceneName, seconds);
}

void AnalyticsApi::LogCustomEvent(std::string_view eventName,
                                  const std::vector<analytics::Parameter>& parameters) const {
    if (!isAnalyticsInitialized)
        return Log::Warning("Analytics henüz başlatılmadı. Event gönderilemedi: {}", eventName);
    analytics::LogEvent(eventName, parameters);
}

void AnalyticsApi::LogLevelStart(const std::string& levelName, int levelIndex) const {
    LogCustomEvent("level_started", {{"level_name", levelName}, {"level_index", std::int64_t{levelIndex}}});
    Log::Info("[AnalyticsApi] Level Başladı: {}", levelName);
}

void AnalyticsApi::LogLevelEnd(const std::string& levelName, int completedSubMissions, bool isSuccess) const {
    LogCustomEvent("level_ended", {{"level_name", levelName},
                                   {"is_success", std::int64_t{isSuccess}},
                                   {"completed_sub_missions", std::int64_t{completedSubMissions}}});
    Log::Info("[AnalyticsApi] Level Bitti: {} - Başarı: {} - Tamamlanan Görevler: {}", levelName, FormatBool(isSuccess),
              completedSubMissions);
}
