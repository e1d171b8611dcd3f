// Turns drifting and speed into one combo under one multiplier, and announces it. It stores nothing.
#pragma once

#include "engine/core/Component.h"

namespace vehicle_physics {
class VehicleController;
}
class DriftHelper;

// Every frame while a drift combo is open, also between its slides.
struct DriftReport {
    int driftAngle = 0, driftAngleNormalize = 0;  // degrees, with and without the sign
    int driftScore = 0;
    int xMultipler = 1;
    float multiplerProgress = 0;
    float currentDriftAdd = 0;
};

// Every frame above the minimum speed.
struct SpeedReport {
    int currentSpeed = 0;  // km/h
    int currentScore = 0;
    int xMultipler = 1;
    float multiplerProgress = 0;
    int minSpeed = 0, maxSpeed = 500;
    float currentHighAdd = 0;
};

class ScoreManager : public engine::Component {
public:
    static constexpr int LeastDriftAngle = 20;  // degrees, to be exceeded
    // The events add up this frame's points after it.
    static constexpr int ExecutionOrder = -30;

    using DriftScore = engine::Event<const DriftReport&>;
    using DriftScoreCompleted = engine::Event<int /*driftScore*/>;
    using HighScore = engine::Event<const SpeedReport&>;
    using HighScoreCompleted = engine::Event<int /*completedScore*/>;
    using ComboBroken = engine::Event<int /*preservedScore*/, float /*impactForce*/>;
    using MultiplierReset = engine::Event<int /*oldMultiplier*/>;
    using CollisionScoreFinished = engine::Event<int /*finishedScore*/, float /*impactForce*/>;

    static inline engine::Ref<ScoreManager> Instance;
    static inline DriftScore OnDriftScore;
    static inline DriftScoreCompleted OnDriftScoreCompleted;
    static inline HighScore OnHighScore;
    static inline HighScoreCompleted OnHighScoreCompleted;
    static inline ComboBroken OnComboBroken;
    static inline MultiplierReset OnMultiplierReset;
    static inline CollisionScoreFinished OnCollisionScoreFinished;

    // For each scorer: the factor of its points, that of the multiplier's progress, and the multiplier's cap.
    float driftScoreMultipler = 0, driftScoreXMultipler = 0;
    int driftScoreXMaxValue = 10;
    float driftScoreApplyTime = 3;  // a combo stays open for the square of this, in seconds
    float speedScoreMultipler = 0, speedScoreXMultipler = 0;
    int minspeed = 0;  // km/h
    int highScoreXMaxValue = 10;

    engine::Ref<DriftHelper> driftHelper;
    engine::Ref<vehicle_physics::VehicleController> vc;

    float currentDriftAngle = 0, currentDriftAngleNormalize = 0;
    float currentDriftScoreAdd = 0, currentHighspeedAdd = 0;  // this frame's points
    float commonScore = 0;
    int commonX = 1;
    float commonXProgress = 0;
    float lastDriftTime = 0;
    bool isDriftActive = false, isHighSpeedActive = false;

    int MaxMultiplier() const;
    float CurrentDriftScore() const { return currentDriftScoreAdd; }
    int CurrentMultiplier() const { return commonX; }
    float CurrentScore() const { return commonScore; }
    // Ends the combo as a crash does. Its points still go to those who hear of completions.
    void BreakCombo(float impactForce);
    // One frame of both scorers, with the angle in degrees and the speed in m/s.
    void Score(float driftAngle, float speed, float dt);

    void OnCreate() override;
    void OnUpdate() override;

private:
    void ScoreDrift(float angle, float speed, float dt);
    void ScoreSpeed(float kmh, float dt);
    void AddCommonXProgress(float amount);
    void ResetCombo();
    void OnCrash(float impactForce);
};
