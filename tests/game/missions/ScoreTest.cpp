/*
 * Drives the scorer with chosen angles, speeds and time steps, and checks its points, multiplier
 * and events as well as the panel that shows them. The fixture sets the scoring constants on which
 * the expected numbers rest and writes each completion or break into one string, so that order can
 * be compared too. The panel tests add the panel to that setup and either raise the score event
 * themselves or go through the scorer.
 */
#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/missions/score/ScoreManager.h"
#include "game/missions/score/ScoreUI.h"
#include "game/vehicle/handling/CarCollision.h"
#include "support/Harness.h"

using namespace engine;

namespace {

class Score : public testing::Test {
protected:
    Score() {
        score.driftScoreMultipler = 10;
        score.speedScoreMultipler = 1;
        score.minspeed = 90;
        ScoreManager::OnDriftScoreCompleted.Subscribe(&score, [this](int points) { Hear("drift", points); });
        ScoreManager::OnHighScoreCompleted.Subscribe(&score, [this](int points) { Hear("speed", points); });
        ScoreManager::OnComboBroken.Subscribe(&score, [this](int points, float) { Hear("broken", points); });
    }

    void Hear(const std::string& what, int points) { heard += what + std::to_string(points) + " "; }

    // The labels are assigned inside the builder, so they are in place as soon as the panel is
    // built.
    static ScoreUI& AddPanel() {
        const auto build = [](Object& root) {
            auto& panel = root.Add<ScoreUI>();
            panel.driftParent = root.Add<ui::CanvasGroup>();
            for (auto* label :
                 {&panel.combinedScoreText, &panel.xMultiplerText, &panel.feedbackText, &panel.scoreCompletedText}) {
                *label = root.AddChild("Label").Add<ui::Text>();
            }
        };
        return *Build("Panel", build).Get<ScoreUI>();
    }

    ScoreManager& score = Object::Create("Score").Add<ScoreManager>();
    std::string heard;
};

}  // namespace

TEST_F(Score, EachScorerBeginsJustPastItsThreshold) {
    const struct {
        // Drifting pays angle times speed over 5 per second once the angle is past 20 degrees
        // either way: 25 at 10 gives 50. Speed pays its km/h above 90: 30 m/s is 108 km/h and
        // gives 18. At 50 degrees and 30 both count, 300 + 18.
        float angle, speed, points;
    } cases[] = {{20, 10, 0}, {-20, 10, 0}, {-25, 10, 50}, {0, 25, 0}, {0, 30, 18}, {50, 30, 318}};
    for (const auto& [angle, speed, points] : cases) {
        score.BreakCombo(0);
        score.Score(angle, speed, 1);
        EXPECT_NEAR(score.CurrentScore(), points, 0.01f) << angle << " degrees at " << speed;
    }
}

TEST_F(Score, ADriftIsHeldForTheSquareOfItsConstant) {
    score.Score(50, 10, 1);
    score.Score(0, 10, 8.5f);
    score.Score(50, 10, 1);
    score.Score(0, 10, 8.5f);
    EXPECT_EQ(heard, "");
    score.Score(0, 10, 1);
    EXPECT_EQ(heard, "drift200 ");
    EXPECT_EQ(score.CurrentScore(), 0);
}

TEST_F(Score, TheMultiplierClimbsBySeveralStepsUpToItsCap) {
    score.driftScoreXMultipler = 0.25f;
    // One second is worth 2.5 steps, so the multiplier goes from 1 to 3 and half a step remains as
    // progress.
    score.Score(50, 10, 1);
    EXPECT_EQ(score.CurrentMultiplier(), 3);
    EXPECT_NEAR(score.commonXProgress, 0.5f, 0.001f);
    score.Score(50, 10, 10);
    EXPECT_EQ(score.CurrentMultiplier(), 10);
    EXPECT_EQ(score.commonXProgress, 0);
    // A step is paid at the multiplier it began with: 100 points at 1, then 1000 at 3, even though
    // that second step raises it to the cap of 10.
    EXPECT_NEAR(score.CurrentScore(), 100 + 3000, 0.1f);
}

TEST_F(Score, ACrashCompletesBothScorersBeforeItBreaksTheCombo) {
    // With no points in the combo, a crash announces nothing.
    CarCollision::OnCollisionImpact.Raise(9000);
    EXPECT_EQ(heard, "");
    score.Score(50, 30.1f, 1);
    CarCollision::OnCollisionImpact.Raise(9000);
    // 50 degrees at 30.1 m/s earn 301, and 108.36 km/h earn 18.36, together 319 in whole points.
    // Both scorers report the sum of the combo, which must therefore still stand when they
    // complete.
    EXPECT_EQ(heard, "drift319 speed319 broken319 ");
}

TEST_F(Score, ThePanelShowsTheWordOfTheLargestMarkPassed) {
    const ScoreUI& panel = AddPanel();
    const std::pair<int, const char*> steps[] = {{180, ""},          {220, "Good"},     {390, ""},
                                                 {510, "Excellent"}, {1010, "Amazing"}, {10010, "Perfect"}};
    for (const auto& [points, word] : steps) {
        ScoreManager::OnDriftScore.Raise({.driftScore = points, .xMultipler = 3, .multiplerProgress = 0.78f});
        EXPECT_EQ(panel.feedbackText->GetText(), word) << points;
        // The second lets the word disappear. At 390 the mark of "Good" is already behind and no
        // new one has been passed, so the label stays empty.
        test::RunFor(1);
    }
    EXPECT_EQ(panel.combinedScoreText->GetText(), "10,010");
    // Progress is cut to one digit, not rounded: 3 and 0.78 show as 3.7.
    EXPECT_EQ(panel.xMultiplerText->GetText(), "X3.7");
}

TEST_F(Score, ThePanelShowsACrashForASecond) {
    const ScoreUI& panel = AddPanel();
    score.Score(50, 10.05f, 1);
    score.BreakCombo(1);
    EXPECT_EQ(panel.feedbackText->GetText(), "CRASH");
    // The combo holds 100.5 points, and the panel drops the fraction.
    EXPECT_EQ(panel.scoreCompletedText->GetText(), "100");
    test::RunFor(0.9f);
    EXPECT_EQ(panel.driftParent->alpha, 1);
    test::RunFor(0.2f);
    EXPECT_EQ(panel.driftParent->alpha, 0);
}
