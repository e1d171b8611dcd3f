/*
 * Scores sliding and speed each frame into one shared score, multiplier and progress. ScoreDrift
 * runs first, so the speed report of the same frame already includes the drift's points. Each half
 * opens and closes by itself, and the shared combo is reset once both are closed or when
 * BreakCombo ends it. Listeners get their figures through the events, with scores truncated to
 * whole points.
 */
#include "game/missions/score/ScoreManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/vehicle/handling/CarCollision.h"
#include "game/vehicle/handling/DriftHelper.h"
#include "game/vehicle/loading/SceneCarLoader.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;

namespace {

constexpr float FastestScoredDrift = 200;  // m/s
constexpr float DriftScale = 0.02f;

}  // namespace

void ScoreManager::OnCreate() {
    Instance = this;
    SceneCarLoader::OnReadyCar.Subscribe(this, [this](Object& car) {
        vc = car.GetInChildren<vehicle_physics::VehicleController>();
        driftHelper = car.GetInChildren<DriftHelper>();
    });
    CarCollision::OnCollisionImpact.Subscribe(this, &ScoreManager::OnCrash);
}

int ScoreManager::MaxMultiplier() const {
    // Both halves raise the same multiplier, so the higher of their caps holds for both.
    return std::max(driftScoreXMaxValue, highScoreXMaxValue);
}

void ScoreManager::OnUpdate() {
    if (driftHelper && vc) Score(driftHelper->driftAngle, vc->Speed(), Time::Delta());
}

void ScoreManager::Score(float driftAngle, float speed, float dt) {
    // The speed limit applies to the drift points alone; the speed half gets the full value,
    // converted to km/h.
    ScoreDrift(driftAngle, std::min(speed, FastestScoredDrift), dt);
    ScoreSpeed(speed * KmhPerMetrePerSecond, dt);
}

void ScoreManager::ScoreDrift(float angle, float speed, float dt) {
    currentDriftAngle = angle;
    currentDriftAngleNormalize = std::abs(angle);
    if (currentDriftAngleNormalize > LeastDriftAngle) {
        // A slide of 30 degrees at 20 m/s gives 30 * 20 * 0.02 = 12.
        const float slide = currentDriftAngleNormalize * speed * DriftScale;
        isDriftActive = true;
        // The points use the multiplier as it stood before this frame's progress is added.
        currentDriftScoreAdd = dt * slide * driftScoreMultipler * static_cast<float>(commonX);
        commonScore += currentDriftScoreAdd;
        AddCommonXProgress(dt * driftScoreXMultipler * slide);
        lastDriftTime = 0;
    } else {
        currentDriftScoreAdd = 0;
        // With an apply time of 3 this grows by a third each second, so it passes 3 after about 9
        // seconds without a slide.
        lastDriftTime += dt / driftScoreApplyTime;
    }
    if (!isDriftActive) return;

    if (lastDriftTime > driftScoreApplyTime) {
        isDriftActive = false;
        OnDriftScoreCompleted.Raise(TruncateToInt(commonScore));
        // While the speed half is open, the score and the multiplier live on with it.
        if (!isHighSpeedActive) ResetCombo();
    } else {
        OnDriftScore.Raise({TruncateToInt(angle), TruncateToInt(currentDriftAngleNormalize), TruncateToInt(commonScore),
                            commonX, commonXProgress, currentDriftScoreAdd});
    }
}

void ScoreManager::ScoreSpeed(float kmh, float dt) {
    const float excess = kmh - static_cast<float>(minspeed);
    if (excess <= 0) {
        currentHighspeedAdd = 0;
        // The speed half has no waiting time: it closes on the first frame at or below the
        // minimum, and the exchange makes sure that completion is raised once.
        if (!std::exchange(isHighSpeedActive, false)) return;
        OnHighScoreCompleted.Raise(TruncateToInt(commonScore));
        if (!isDriftActive) ResetCombo();
        return;
    }
    isHighSpeedActive = true;
    currentHighspeedAdd = dt * speedScoreMultipler * excess * static_cast<float>(commonX);
    commonScore += currentHighspeedAdd;
    AddCommonXProgress(dt * speedScoreXMultipler * excess);
    OnHighScore.Raise({.currentSpeed = TruncateToInt(kmh),
                       .currentScore = TruncateToInt(commonScore),
                       .xMultipler = commonX,
                       .multiplerProgress = commonXProgress,
                       .minSpeed = minspeed,
                       .currentHighAdd = currentHighspeedAdd});
}

// One large step can raise the multiplier several times: from X1 with 0.5, adding 2.7 gives X4
// with 0.2 left. At the cap the progress is held at 0.
void ScoreManager::AddCommonXProgress(float amount) {
    const int cap = MaxMultiplier();
    commonXProgress += amount;
    for (; commonXProgress >= 1 && commonX < cap; ++commonX) commonXProgress -= 1;
    if (commonX < cap) return;
    commonX = cap;
    commonXProgress = 0;
}

void ScoreManager::ResetCombo() {
    commonScore = commonXProgress = 0;
    commonX = 1;
}

void ScoreManager::OnCrash(float impactForce) {
    // A crash with no combo under way raises nothing.
    if (isDriftActive || isHighSpeedActive || commonScore > 0 || commonX > 1 || commonXProgress > 0) {
        BreakCombo(impactForce);
    }
}

void ScoreManager::BreakCombo(float impactForce) {
    // The figures are copied before the reset, as the events below still report them. By the time
    // listeners run, the combo is already closed and empty.
    const int score = TruncateToInt(commonScore), oldMultiplier = commonX;
    const bool wasDrifting = std::exchange(isDriftActive, false), wasFast = std::exchange(isHighSpeedActive, false);
    ResetCombo();
    currentDriftScoreAdd = currentHighspeedAdd = 0;
    lastDriftTime = driftScoreApplyTime + 1;

    // Completions come before the break, so a listener to both, such as ScoreUI, shows the break
    // last.
    if (wasDrifting) OnDriftScoreCompleted.Raise(score);
    if (wasFast) OnHighScoreCompleted.Raise(score);
    OnMultiplierReset.Raise(oldMultiplier);
    OnComboBroken.Raise(score, impactForce);
    OnCollisionScoreFinished.Raise(score, impactForce);
}
