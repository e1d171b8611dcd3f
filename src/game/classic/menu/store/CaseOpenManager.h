// Opens a case: its lid lifts, a strip of cards runs to the prize, and the prize is paid exactly once.
#pragma once

#include "engine/core/Component.h"
#include "game/classic/menu/ItemDisplay.h"
#include "packages/tween/Tween.h"

namespace engine {
class Animator;
}
class CaseOpenManager;

// By weight. The weights must add up to more than 0.
const CaseBundle::CaseItem& DrawCaseItem(const CaseBundle& caseBundle);

// One card of the strip.
class CaseItem : public engine::Component {
public:
    engine::Ref<engine::ui::Text> amountText, itemText;
    engine::Ref<engine::ui::Image> image;
    ImageList coloredImage;
    const InventorySetting* inventorySetting = nullptr;

    void Setup(const std::string& itemType, int amount, bool reward) const;
    void Close() const { object().SetActive(false); }
};

// The strip.
class CaseOpenAnimasion : public engine::Component {
public:
    static constexpr int CardCount = 50;  // the last is the prize
    static constexpr float CardPitch = 195;

    engine::Ref<engine::ui::RectTransform> content;  // centred on the mark
    std::vector<engine::Ref<CaseItem>> spawnedItems;
    // Cards that run on after the prize, so the strip reaches the screen's edge to the end. They are not shuffled.
    engine::Ref<engine::ui::RectTransform> tail;
    std::vector<engine::Ref<CaseItem>> tailItems;
    engine::Ref<CaseOpenManager> caseOpenManager;
    engine::Ref<engine::Object> confirmButton;
    float spinDuration = 6;  // s

    std::string winType;
    int amount = 0;
    bool spinning = false, skipped = false, rewarded = false;

    // Nothing happens while it spins.
    void OpenCase(const CaseBundle& caseBundle, std::string winRewardType, int winAmount);
    // Jumps to the prize, which is paid a second later.
    void ConfirmButton();
    void OpenSkipButton() const { confirmButton->SetActive(true); }
    void SkipInvoke();

    void OnLateUpdate() override;

    bool IsBusy() const { return spinning || prizeOwed; }
    // Unless it has been paid already.
    void PayPrize(bool announce);

private:
    void DealCards(const CaseBundle& caseBundle) const;
    void OnStopped();

    tween::Tween tween1, tween2;  // the run, and the bump at its end
    bool prizeOwed = false;
};

class CaseOpenManager : public engine::Component {
public:
    // Ahead of the inventory, so that a prize still owed is paid before that is stored.
    static constexpr int ExecutionOrder = -1;

    static inline engine::Ref<CaseOpenManager> Instance;

    const InventorySetting* inventorySetting = nullptr;
    engine::Ref<PanelOpen> thisPanel;
    engine::Ref<engine::Animator> animatorController;
    engine::Ref<CaseOpenAnimasion> animasion;
    bool openedCase = false;  // the opening sequence runs

    // Whether asking for this case now would end in a prize.
    bool CanOpen(const std::string& itemType) const;
    void OpenCase(const std::string& itemType);
    void OpenCaseUI(const CaseBundle& caseBundle);
    void CaseOkeyButton() const;

    void OnCreate() override { Instance = this; }
    void OnDisable() override { PayWhatIsOwed(); }
    void OnAppQuit() override { PayWhatIsOwed(); }

private:
    engine::Routine Open(CaseBundle caseBundle);
    void SetOpening(bool opening);
    void PayWhatIsOwed();

    std::optional<CaseBundle> undrawnCase;  // paid for, while its lid lifts
};
