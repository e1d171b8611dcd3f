/*
 * Draws a weighted prize and plays the opening around it. OpenCase starts the coroutine Open,
 * which lifts the lid and calls OpenCaseUI; that draws the prize and hands it to the strip, which
 * pays when it stops or after the player confirms. The debt is held first in undrawnCase and then,
 * once drawn, in prizeOwed. Both are cleared in the same step that reads them, so when several
 * paths lead to payment, the first one pays and the others find nothing.
 */
#include "game/classic/menu/store/CaseOpenManager.h"

#include "engine/math/Random.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "game/classic/core/inventory/InventoryManager.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "game/classic/menu/shell/MainGameManager.h"
#include "game/classic/menu/shell/MainMenuCameraManager.h"
#include "game/classic/menu/shell/MenuUIManager.h"

using namespace engine;

namespace {

constexpr float ConfirmDelay = 1;  // s, before the button shows and after it is pressed

int TotalWeight(const CaseBundle& caseBundle) {
    int total = 0;
    for (const auto& drop : caseBundle.caseItems) total += drop.possibility;
    return total;
}

}  // namespace

// The result refers into caseBundle and must not outlive it.
const CaseBundle::CaseItem& DrawCaseItem(const CaseBundle& caseBundle) {
    int roll = Random::Range(0, TotalWeight(caseBundle));
    for (const auto& drop : caseBundle.caseItems) {
        // With weights 70, 25 and 5, a roll of 80 becomes 10 and then -15, so the second item
        // wins. An item of weight 0 can't take the roll below 0 and is never picked here.
        roll -= drop.possibility;
        if (roll < 0) return drop;
    }
    return caseBundle.caseItems.at(0);
}

void CaseItem::Setup(const std::string& itemType, int amount, bool /*reward*/) const {
    const InventoryItem item = inventorySetting->GetItemWithType(itemType);
    itemText->SetText(item.itemName);
    ShowAmount(*amountText, amount);
    ShowRarity(coloredImage, *inventorySetting, item);
    ShowIcon(*image, item);
    object().SetActive(true);
}

void CaseOpenAnimasion::OpenCase(const CaseBundle& caseBundle, std::string winRewardType, int winAmount) {
    if (spinning) return;
    CallAfter(ConfirmDelay, [this] { OpenSkipButton(); });
    skipped = rewarded = false;
    // From here on PayPrize will pay, so the type and the amount are filled in within the same
    // call.
    spinning = prizeOwed = true;
    winType = std::move(winRewardType);
    amount = winAmount;
    DealCards(caseBundle);

    content->SetAnchoredPosition({});
    // A strip 9750 wide with a pitch of 195 stops at -(9750 - 195) / 2 = -4777.5, which brings the
    // middle of its last card to the mark.
    tween1 = tween::AnchoredMoveX(content, -(content->Width() - CardPitch) / 2, spinDuration)
                 .SetEase(tween::Ease::OutExpo)
                 .SetOwner(*this)
                 .OnComplete([this] { OnStopped(); });
}

void CaseOpenAnimasion::DealCards(const CaseBundle& caseBundle) const {
    for (const auto& card : spawnedItems) {
        const CaseBundle::CaseItem& drop = DrawCaseItem(caseBundle);
        card->Setup(drop.itemsType, drop.amount, false);
    }
    Object& strip = content->object();
    for (int i = 0; i < strip.ChildCount(); ++i) strip.Child(Random::Range(0, strip.ChildCount())).SetSiblingIndex(i);
    // Written after the shuffle, which would otherwise move the prize away from the end. The strip
    // needs at least CardCount children.
    strip.Child(CardCount - 1).Get<CaseItem>()->Setup(winType, amount, false);
    for (const auto& card : tailItems) {
        const CaseBundle::CaseItem& drop = DrawCaseItem(caseBundle);
        card->Setup(drop.itemsType, drop.amount, false);
    }
}

void CaseOpenAnimasion::OnLateUpdate() {
    if (!tail || !content) return;
    // Half of both widths, so the tail's near edge meets the strip's far edge when both are placed
    // by their centres.
    const float behind = (content->Width() + tail->Width()) / 2;
    tail->SetAnchoredPosition(content->AnchoredPosition() + Vec2{behind, 0});
}

void CaseOpenAnimasion::OnStopped() {
    constexpr float Bump = 15, BumpSeconds = 0.1f;
    // After ConfirmButton this is skipped, because rewarded is already set; SkipInvoke then pays
    // and closes the panel.
    if (!skipped && !rewarded) {
        PayPrize(true);
        caseOpenManager->thisPanel->SetActive(false);
        rewarded = true;
    }
    // Two yoyo loops carry the strip 15 units out and back again.
    tween2 = tween::AnchoredMoveX(content, content->AnchoredPosition().x + Bump, BumpSeconds)
                 .SetLoops(2, tween::Loop::Yoyo)
                 .SetOwner(*this)
                 .OnComplete([this] { spinning = false; });
}

void CaseOpenAnimasion::ConfirmButton() {
    if (rewarded) return;
    confirmButton->SetActive(false);
    // IsBusy stays true through prizeOwed until SkipInvoke has paid, so CanOpen refuses another
    // case that would overwrite this prize.
    spinning = false;
    rewarded = true;
    CallAfter(ConfirmDelay, [this] { SkipInvoke(); });
    // The run is completed first, because its completion handler creates the bump that the next
    // line completes.
    tween1.Complete();
    tween2.Complete();
}

void CaseOpenAnimasion::SkipInvoke() {
    caseOpenManager->thisPanel->SetActive(false);
    PayPrize(true);
    skipped = true;
}

void CaseOpenAnimasion::PayPrize(bool announce) {
    if (std::exchange(prizeOwed, false)) InventoryManager::Instance->AddItem(winType, amount, announce);
}

bool CaseOpenManager::CanOpen(const std::string& itemType) const {
    // The weight check upholds what DrawCaseItem requires, before the opening sequence starts.
    return !openedCase && !animasion->IsBusy() && TotalWeight(inventorySetting->GetCaseBundle(itemType)) > 0;
}

void CaseOpenManager::OpenCase(const std::string& itemType) {
    if (CanOpen(itemType)) Start(Open(inventorySetting->GetCaseBundle(itemType)));
}

// The bundle is taken by value, so the coroutine owns its copy across the waits.
Routine CaseOpenManager::Open(CaseBundle caseBundle) {
    constexpr float LidSeconds = 2, HiddenSeconds = 1;
    undrawnCase = caseBundle;
    SetOpening(true);
    co_await RealSeconds(LidSeconds);
    // If PayWhatIsOwed has settled the case while the lid was lifting, this is empty and no second
    // prize is drawn.
    if (std::exchange(undrawnCase, {})) OpenCaseUI(caseBundle);
    co_await RealSeconds(HiddenSeconds);
    SetOpening(false);
}

void CaseOpenManager::SetOpening(bool opening) {
    openedCase = opening;
    animatorController->SetBool("Open", opening);
    MenuUIManager::Instance->AllUIHide(opening);
    MainMenuCameraManager::Instance->hideUILock = opening;
    MainMenuCameraManager::Instance->SetWarehouseCamera(opening);
}

void CaseOpenManager::OpenCaseUI(const CaseBundle& caseBundle) {
    MainGameManager::Instance->SetWareHouse();
    const CaseBundle::CaseItem& prize = DrawCaseItem(caseBundle);
    animasion->OpenCase(caseBundle, prize.itemsType, prize.amount);
    thisPanel->SetActive(true);
}

void CaseOpenManager::CaseOkeyButton() const {
    thisPanel->SetActive(false);
}

// Covers both stages of an opening: a case not yet drawn is drawn now without any animation, and a
// drawn prize is paid as it stands.
void CaseOpenManager::PayWhatIsOwed() {
    if (const std::optional<CaseBundle> caseBundle = std::exchange(undrawnCase, {})) {
        const CaseBundle::CaseItem& prize = DrawCaseItem(*caseBundle);
        InventoryManager::Instance->AddItem(prize.itemsType, prize.amount, false);
    }
    if (animasion) animasion->PayPrize(false);
}
