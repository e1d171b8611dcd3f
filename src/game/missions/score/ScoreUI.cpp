/*
 * Draws the running combo from the score events and shows its result when it ends. Reports of both
 * kinds go through ShowLive, which refreshes the multiplier, the score and the bonus words. The
 * last drift and speed scores are kept apart, so that OnCompleted can tell when both halves are
 * over. The punch and the pulse both set the multiplier's scale, so one is stopped before the
 * other takes over. Labels and groups that are not set are skipped.
 */
#include "game/missions/score/ScoreUI.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/missions/hud/Punch.h"
#include "game/missions/score/ScoreManager.h"

using namespace engine;

namespace {

constexpr float ResultSeconds = 1;
constexpr int DefaultCap = 10;
// The shares of a word's time on the screen.
constexpr float SlideInShare = 0.25f, HoldShare = 0.4f, FadeOutShare = 0.35f;
const std::string HideCall = "HideResult";

void SetAlpha(const Ref<ui::CanvasGroup>& group, float alpha) {
    if (group) group->alpha = alpha;
}

void Write(const Ref<ui::Text>& label, std::string_view text) {
    if (label) label->SetText(text);
}

void Blank(const Ref<ui::Text>& label) {
    Write(label, "");
    if (label) label->color.a = 0;
}

}  // namespace

void ScoreUI::OnCreate() {
    ScoreManager::OnDriftScore.Subscribe(this, &ScoreUI::OnDrift);
    ScoreManager::OnHighScore.Subscribe(this, &ScoreUI::OnSpeed);
    ScoreManager::OnDriftScoreCompleted.Subscribe(this, [this](int score) { OnCompleted(lastDriftScore, score); });
    ScoreManager::OnHighScoreCompleted.Subscribe(this, [this](int score) { OnCompleted(lastHighScore, score); });
    ScoreManager::OnComboBroken.Subscribe(this, [this](int score, float) { OnComboBroken(score); });

    // The designed scale, colours and position are read before Blank makes the labels transparent,
    // since the animations later return to them.
    if (xMultiplerText) {
        xMultiplerBaseScale = xMultiplerText->transform().LocalScale();
        originalXMultiplerColor = xMultiplerText->color;
    }
    if (const auto label = feedbackText ? feedbackText : driftBonusText) {
        originalFeedbackColor = label->color;
        feedbackBasePos = label->rect().AnchoredPosition();
    }
    if (feedbackText) feedbackBaseScale = feedbackText->transform().LocalScale();
    Blank(feedbackText);
    Blank(driftBonusText);
    Write(scoreCompletedText, "");
}

void ScoreUI::OnDrift(const DriftReport& drift) {
    if (driftAnleSlider) driftAnleSlider->SetValue(static_cast<float>(drift.driftAngle));
    Write(driftAngleText, std::to_string(drift.driftAngleNormalize));
    lastDriftScore = drift.driftScore;
    ShowLive(drift.xMultipler, drift.multiplerProgress);
}

void ScoreUI::OnSpeed(const SpeedReport& speed) {
    lastHighScore = speed.currentScore;
    ShowLive(speed.xMultipler, speed.multiplerProgress);
}

void ScoreUI::ShowLive(int multiplier, float progress) {
    // This is repeated with each report, because the hiding of an earlier result may fall into a
    // new combo.
    SetAlpha(driftParent, 1);
    SetAlpha(driftCurrent, 1);
    ShowMultiplier(multiplier, progress);
    ShowRunningScore();
    CheckBonus(std::max(lastDriftScore, lastHighScore));
}

void ScoreUI::ShowRunningScore() const {
    // Both halves report the same shared score, so the greater is shown and not the sum.
    Write(combinedScoreText ? combinedScoreText : totalScoreText,
          FormatGrouped(std::max(lastDriftScore, lastHighScore)));
}

void ScoreUI::ShowMultiplier(int multiplier, float progress) {
    const int cap = ScoreManager::Instance ? ScoreManager::Instance->MaxMultiplier() : DefaultCap;
    const bool atCap = multiplier >= cap;
    if (driftMultiplerImage) driftMultiplerImage->fillAmount = atCap ? 1 : progress;
    if (!xMultiplerText) return;

    // The digit after the point is the progress in tenths, truncated: multiplier 3 with 0.37 reads
    // X3.3. At the cap it stays 0.
    const std::string text = fmt::format("X{}.{}", std::min(multiplier, cap), atCap ? 0 : TruncateToInt(progress * 10));
    xMultiplerText->SetText(text);
    xMultiplerText->color = atCap ? maxMultiplierColor : originalXMultiplerColor;
    if (!atCap) {
        StopPulse();
        // An empty lastXStr marks the start of a combo, whose first text appears without a punch.
        if (!lastXStr.empty() && lastXStr != text) PunchMultiplier();
    } else if (!pulse) {
        punch.Stop();
        pulse = Start(Pulse());
    }
    lastXStr = text;
}

void ScoreUI::ScaleMultiplier(float scale) const {
    if (xMultiplerText) xMultiplerText->transform().SetLocalScale(xMultiplerBaseScale * scale);
}

void ScoreUI::PunchMultiplier() {
    punch.Stop();
    punch = Start(Animate(multiplierPunchDuration,
                          [this](float share) { ScaleMultiplier(PunchScale(multiplierPunchScale, share)); }));
}

Routine ScoreUI::Pulse() {
    while (true) {
        // The sine is shifted into 0 to 1, so an amount of 0.2 swings the scale between 1 and 1.2.
        // The loop has no end of its own and runs until StopPulse.
        ScaleMultiplier(1 + continuousPulseAmount * (std::sin(Time::Now() * continuousPulseSpeed) + 1) / 2);
        co_await NextFrame();
    }
}

void ScoreUI::StopPulse() {
    // Leaving early matters: ShowMultiplier calls this on each report below the cap, and setting
    // the scale to 1 would spoil a running punch.
    if (!pulse) return;
    pulse.Stop();
    ScaleMultiplier(1);
}

// Shows a word whenever the score passes another multiple of a limit: with a limit of 1000, going
// from 1950 to 2050 takes the quotient from 1 to 2. The search runs from the last limit to the
// first and stops at the first hit, so one call shows at most one word.
void ScoreUI::CheckBonus(int score) {
    const int previous = std::exchange(lastCheckedScore, std::max(score, 0));
    for (int mark = Count(scoreLimitArray) - 1; mark >= 0; --mark) {
        const int limit = scoreLimitArray[mark];
        // Limits of 0 or less are skipped, which also keeps the division from failing.
        if (limit <= 0 || score / limit <= previous / limit) continue;
        if (InRange(bonusTextArray, mark)) ShowFeedback(bonusTextArray[mark], originalFeedbackColor);
        return;
    }
}

void ScoreUI::ShowFeedback(const std::string& word, Color color) {
    const auto label = feedbackText ? feedbackText : driftBonusText;
    if (!label) return;
    // The earlier word's animation has to stop first, or it would go on moving the label and clear
    // the new text at its end.
    feedback.Stop();
    label->SetText(word);
    label->color = color;
    feedback = Start(PlayFeedback(label));
}

// The label is taken by value, because the routine outlives the call that started it and a
// reference to the caller's local would dangle.
Routine ScoreUI::PlayFeedback(Ref<ui::Text> label) {
    const auto show = [&](float rise, float alpha, float scale) {
        label->rect().SetAnchoredPosition(feedbackBasePos + Vec2{0, rise * feedbackSlideDistance});
        label->color.a = alpha;
        label->transform().SetLocalScale(feedbackBaseScale * scale);
    };
    co_await Animate(feedbackDuration * SlideInShare, [&](float share) {
        // A cubic ease-out: halfway through the time the word has covered 1 - 0.125 = 0.875 of its
        // way.
        const float eased = 1 - Square(1 - share) * (1 - share);
        show(eased - 1, eased, PunchScale(feedbackPunchScale, eased));
    });
    co_await Seconds(feedbackDuration * HoldShare);
    co_await Animate(feedbackDuration * FadeOutShare, [&](float share) {
        // Starts slowly: halfway through, eased is 0.25, which gives an alpha of 0.75 and a scale
        // of 0.95.
        const float eased = Square(share);
        show(0.5f * eased, 1 - eased, 1 - 0.2f * eased);
    });
    label->SetText("");
    // Restoring the colour brings its alpha back too, so the call that hides the label has to come
    // after it.
    label->color = originalFeedbackColor;
    show(0, 0, 1);
}

// Clears the score of the half that ended, which the subscriber passes by reference. The result
// appears only once both are 0; until then the other half keeps the display running.
void ScoreUI::OnCompleted(int& endedScore, int score) {
    endedScore = 0;
    lastXStr.clear();
    if (lastDriftScore == 0 && lastHighScore == 0) {
        StopPulse();
        if (xMultiplerText) xMultiplerText->color = originalXMultiplerColor;
        ShowResult(score);
    }
    ShowRunningScore();
}

void ScoreUI::OnComboBroken(int score) {
    ShowMultiplier(1, 0);
    // The colour and the punch follow ShowMultiplier, which sets the colour itself and would
    // overwrite this one.
    if (xMultiplerText) xMultiplerText->color = comboBrokenColor;
    PunchMultiplier();
    ShowFeedback(comboBrokenText, comboBrokenColor);
    lastDriftScore = lastHighScore = 0;
    lastXStr.clear();
    // A hide still pending from an earlier result would cut this one short.
    CancelCalls(HideCall);
    ShowResult(score);
    ShowRunningScore();
}

void ScoreUI::ShowResult(int score) {
    SetAlpha(driftCurrent, 0);
    SetAlpha(driftEnd, 1);
    SetAlpha(driftParent, 1);
    Write(scoreCompletedText, std::to_string(score));
    // The next combo starts from 0, so its bonus words can appear again from the first limit.
    lastCheckedScore = 0;
    CallAfter(
        ResultSeconds, [this] { HideResult(); }, HideCall);
}

void ScoreUI::HideResult() const {
    for (const auto& group : {driftEnd, driftCurrent, driftParent}) SetAlpha(group, 0);
    Blank(feedbackText);
    Blank(driftBonusText);
    Write(scoreCompletedText, "");
}
