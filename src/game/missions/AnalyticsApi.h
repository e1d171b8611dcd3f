// The classic generation's one way to the analytics: the time spent in each scene, and each level's start and end.
// The first one made lives through every scene.
#pragma once

#include "engine/core/Component.h"
#include "packages/analytics/Analytics.h"

class AnalyticsApi : public engine::Component {
public:
    static inline engine::Ref<AnalyticsApi> Instance;

    void LogLevelStart(const std::string& levelName, int levelIndex) const;
    void LogLevelEnd(const std::string& levelName, int completedSubMissions, bool isSuccess) const;
    // Dropped, with a warning, until the analytics are ready.
    void LogCustomEvent(std::string_view eventName, const std::vector<analytics::Parameter>& parameters = {}) const;

    void OnCreate() override;
    void OnAppQuit() override { LogSceneDuration(); }

private:
    engine::Routine InitializeAnalytics();
    void BeginScene();
    void LogSceneDuration() const;

    std::string currentSceneName;
    float sceneStartTime = 0;
    bool isAnalyticsInitialized = false;
};
