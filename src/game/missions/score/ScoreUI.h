// Shows the running combo: its angle, score and multiplier, a word at each mark, and how it ended.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

struct DriftReport;
struct SpeedReport;

class ScoreUI : public engine::Component {
public:
    // Every widget is optional. The three groups are the whole panel, its live part and its result.
    engine::Ref<engine::ui::CanvasGroup> driftParent, driftCurrent, driftEnd;
    engine::Ref<engine::ui::Image> driftMultiplerImage;
    engine::Ref<engine::ui::Slider> driftAnleSlider;
    engine::Ref<engine::ui::Text> scoreCompletedText, driftAngleText, xMultiplerText;
    // The second of each pair stands in when the first is missing.
    engine::Ref<engine::ui::Text> combinedScoreText, totalScoreText;
    engine::Ref<engine::ui::Text> feedbackText, driftBonusText;

    // A word is shown whenever the score passes a multiple of its limit.
    std::vector<std::string> bonusTextArray{"Good", "Excellent", "Amazing", "Perfect"};
    std::vector<int> scoreLimitArray{200, 500, 1000, 10000};
    float feedbackSlideDistance = 60;  // units
    float feedbackDuration = 0.8f;     // s
    float feedbackPunchScale = 1.35f, multiplierPunchScale = 1.3f;
    float multiplierPunchDuration = 0.18f;  // s
    engine::Color maxMultiplierColor{1, 0, 0};
    float continuousPulseSpeed = 6, continuousPulseAmount = 0.25f;
    engine::Color comboBrokenColor{1, 0.15f, 0.15f};
    std::string comboBrokenText = "CRASH";

    void OnCreate() override;

private:
    void OnDrift(const DriftReport& drift);
    void OnSpeed(const SpeedReport& speed);
    void OnCompleted(int& endedScore, int score);
    void OnComboBroken(int score);
    void ShowLive(int multiplier, float progress);
    void ShowRunningScore() const;
    void ShowMultiplier(int multiplier, float progress);
    void ShowResult(int score);
    void HideResult() const;
    void CheckBonus(int score);
    void ScaleMultiplier(float scale) const;
    void PunchMultiplier();
    void StopPulse();
    engine::Routine Pulse();
    void ShowFeedback(const std::string& word, engine::Color color);
    engine::Routine PlayFeedback(engine::Ref<engine::ui::Text> label);

    int lastDriftScore = 0, lastHighScore = 0, lastCheckedScore = 0;
    std::string lastXStr;
    engine::Vec3 xMultiplerBaseScale = engine::Vec3::One, feedbackBaseScale = engine::Vec3::One;
    engine::Color originalXMultiplerColor = engine::Color::White, originalFeedbackColor = engine::Color::White;
    engine::Vec2 feedbackBasePos;
    engine::RoutineHandle feedback, punch, pulse;
};
