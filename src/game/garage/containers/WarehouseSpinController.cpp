/*
 * Runs a paid spin: Open builds the reel and starts StartSpin, which draws and stores the winner
 * before it starts Spin to animate it. The reel is a ring of cards; each step slides the row one
 * card to the left, and Wrap puts the first card at the end, so a few cards serve for many turns.
 * The number of steps is worked out so that the reel stops on the winner, and skipping changes
 * only the pace. SetState matches the panels and cameras to the phase.
 */
#include "game/garage/containers/WarehouseSpinController.h"

#include "engine/math/Random.h"
#include "engine/render/Animator.h"
#include "engine/ui/Layout.h"
#include "game/garage/GarageHelpers.h"
#include "game/garage/containers/ContainerWidgets.h"

using namespace engine;
using namespace garage;

namespace {

constexpr float StartDelay = 0.01f;        // s
constexpr float SmallestItemStep = 0.01f;  // units
// The default speed curve starts at 0, which would make the first step endless. At this floor a
// step takes 20 times as long as at speed 1.
constexpr float SlowestSpeed = 0.05f;
constexpr float ShortestStep = 0.0001f;  // s

void BindReward(const Object& card, const ContainerRewardEntry& reward) {
    if (const auto view = card.Get<ISpinItemUI>()) view->Bind(reward.id(), reward.ShownTitle(), reward.ShownIcon());
}

}  // namespace

void WarehouseSpinController::OnCreate() {
    if (!skipButton) return;
    ReplaceClick(skipButton, this, [this] { skipRequested = true; });
    AddClick(acceptButton, this, &WarehouseSpinController::BackToHome);
    AddClick(claimButton, this, &WarehouseSpinController::BackToHome);
}

void WarehouseSpinController::OnDestroy() {
    RemoveClicks(skipButton);
}

void WarehouseSpinController::Open(const ContainerTrait* container) {
    _container = container;
    ring.clear();
    if (content) DiscardChildren(content->object());
    if (content && spinPrefab && container) BuildReel();
    SetState(ViewState::Home);
    // Must be set before the routine starts, since StartSpin moves it into its own frame.
    _paidWrite = SaveScope(ServiceManager::Find<ISaveService>());
    Start(StartSpin());
    // Left here only when the routine could not start.
    _paidWrite.Close();
}

void WarehouseSpinController::BackToHome() {
    spinCo.Stop();
    skipRequested = false;
    SetOpen(false);
    SetState(ViewState::Home);
}

void WarehouseSpinController::SetState(ViewState view) {
    _state = view;
    const bool spinning = view == ViewState::Spinning;
    SetShown(mainPanel, view == ViewState::Home);
    SetShown(spinPanel, spinning);
    SetShown(youWonPanel, view == ViewState::Result);
    SetShown(mainCamera, !spinning);
    SetShown(animationCamera, spinning);
    SetShown(skipButton, spinning);
}

void WarehouseSpinController::SetOpen(bool open) {
    if (animator) animator->SetBool("Open", open);
}

void WarehouseSpinController::BuildReel() {
    for (const ContainerRewardEntry& reward : _container->rewards) {
        // A reward with a blank id gets no card and so cannot be drawn, because the draw picks
        // among the cards.
        if (!IsBlank(reward.id())) BindReward(Spawn<ui::RectTransform>(spinPrefab, content->object()).object(), reward);
    }
    RebuildRing();
}

void WarehouseSpinController::RebuildRing() {
    ui::RebuildLayout(*content);
    ring.clear();
    for (const Ref<Object>& child : content->object().Children()) {
        // Inactive children stay out of the ring, so they are neither drawn nor counted as steps.
        if (const auto rect = child->Get<ui::RectTransform>(); rect && child->IsActiveSelf()) ring.push_back(rect);
    }
}

Routine WarehouseSpinController::StartSpin() {
    // However the routine ends, stopped included, the held write is made then: with the prize when one was drawn.
    const SaveScope paid = std::move(_paidWrite);
    co_await Seconds(StartDelay);
    Log::Info("[WarehouseSpin] Spin Start");
    if (!content || !viewport) {
        Log::Error("[WarehouseSpin] viewport/content atanmadı.");
        co_return;
    }
    Log::Info("[WarehouseSpin] Spin Open");
    SetOpen(true);
    if (animator) Log::Info("[WarehouseSpin] Spin Active");
    Log::Info("[WarehouseSpin] Spin Camera");
    if (!PrepareReel()) {
        SetState(ViewState::Home);
        co_return;
    }

    // The steps are counted from the card on the centre line, so this has to come before the sum
    // below.
    const int centerSlotIndex = CenterNearest();
    // The draw is over cards, not ids: an id that stands on two cards has two chances.
    const int winner = Random::Range(0, Count(ring));
    const auto view = ring[winner]->Get<ISpinItemUI>();
    _winnerItemId = view ? view->ItemId() : "";
    // Still within the life of the held write, so the prize goes into the same write as the
    // payment.
    SecureWinner();
    // The steps from the centred card to the winner, going right, plus the full turns. With 8
    // cards, card 6 centred, card 2 drawn and 3 loops: -4 wraps to 4, and 4 + 24 = 28 steps. Only
    // a draw of the centred card with no loops gives 0.
    spinCo = Start(Spin(engine::Wrap(winner - centerSlotIndex, Count(ring)) + std::max(loops, 0) * Count(ring)));
}

bool WarehouseSpinController::PrepareReel() {
    spinCo.Stop();
    skipRequested = false;
    DiscardChildren(youWonHolder);
    SetState(ViewState::Spinning);
    RebuildRing();
    if (ring.empty()) {
        Log::Error("[WarehouseSpin] Content altında hiç item yok.");
        return false;
    }
    const auto row = content->Get<ui::RowLayout>();
    // One step is a card and a gap, measured on the first card, so the cards must share one width.
    itemStep = (row ? row->spacing : 0) + ring.front()->Width();
    if (itemStep <= SmallestItemStep) Log::Error("[WarehouseSpin] itemStep hesaplanamadı. (item genişliği 0?)");
    return itemStep > SmallestItemStep;
}

float WarehouseSpinController::CenterX(const ui::RectTransform& item) const {
    // Measured from the viewport's pivot, so 0 is the centre line and the sign tells the side.
    return viewport->transform().ToLocalPoint(item.WorldCenter()).x;
}

// Moves the item nearest the centre line onto it, and gives its place in the ring.
int WarehouseSpinController::CenterNearest() {
    ui::RebuildLayout(*content);
    int nearest = 0;
    for (int i = 1; i < Count(ring); ++i) {
        // A tie keeps the card further left.
        if (std::abs(CenterX(*ring[i])) < std::abs(CenterX(*ring[nearest]))) nearest = i;
    }
    Shift(-CenterX(*ring.at(nearest)));
    return nearest;
}

void WarehouseSpinController::Shift(float x) {
    content->SetAnchoredPosition(content->AnchoredPosition() + Vec2{x, 0});
}

Routine WarehouseSpinController::Spin(int steps) {
    std::optional<float> skippedStep;
    for (int step = 0; step < steps; ++step) {
        // Fixed once, at the first step after the request: the steps left share the skip time, so
        // 10 left of 0.1 s get 0.01 s each. A step already under way runs to its end.
        if (skipRequested && !skippedStep) skippedStep = skipTotalDuration / static_cast<float>(steps - step);
        // A single step would divide by zero, so it counts as the end of the curve.
        const float progress = steps == 1 ? 1 : static_cast<float>(step) / static_cast<float>(steps - 1);
        const float speed = std::max(speedCurve.Evaluate(progress), SlowestSpeed);
        // At speed 1, 28 steps in 2.8 s take 0.1 s each; at the slowest speed of 0.05 one takes 2
        // s.
        co_await Step(skippedStep.value_or(totalDuration / static_cast<float>(steps) / speed));
        Wrap();
    }
    // Takes up what rounding has added over the steps, so the winner stands exactly on the line.
    CenterNearest();
    // The item itself was stored by SecureWinner; this only announces it, so the inventory does
    // not change on screen before the reel has stopped.
    GrantWinnerToInventoryAndRefreshUI();
    // With no steps the reel has not moved, and the card is made from the reel's own prefab
    // instead of the winner's.
    if (steps > 0) {
        ShowWinnerById();
    } else {
        ShowCard(spinPrefab);
    }
}

Routine WarehouseSpinController::Step(float seconds) {
    const Vec2 from = content->AnchoredPosition(), to = from - Vec2{itemStep, 0};
    // A step longer than ShortestStep takes at least one frame, so a skipped spin lasts at least
    // as many frames as it has such steps left. A shorter one goes straight to its end.
    for (float elapsed = 0; seconds > ShortestStep && elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        content->SetAnchoredPosition(Lerp(from, to, SmoothStep(0, 1, elapsed / seconds)));
        co_await NextFrame();
    }
    content->SetAnchoredPosition(to);
}

// The item that has left on the left comes in again on the right; the row looks unchanged.
void WarehouseSpinController::Wrap() {
    if (ring.size() < 2) return;
    // The sibling order and the ring must change together, since ring positions stand for places
    // in the row. Losing its first card moves the row one step left, and the shift by itemStep
    // makes up for it; content is then back at the x it had before the step.
    ring.front()->object().SetAsLastSibling();
    ring.push_back(ring.front());
    ring.erase(ring.begin());
    Shift(itemStep);
}

// The spin has been paid for, so the prize is saved before the reel runs: leaving or quitting cannot lose it.
void WarehouseSpinController::SecureWinner() const {
    if (!IsBlank(_winnerItemId)) ServiceManager::Get<ISaveService>()->AddOwnedItem(_winnerItemId, 1, ownerId);
}

void WarehouseSpinController::GrantWinnerToInventoryAndRefreshUI() const {
    if (IsBlank(_winnerItemId)) return;
    AnnounceInventoryChange(ownerId, _winnerItemId, meta, UIRefreshReason::Inventory, meta);
    Log::Info("[WarehouseSpin] Granted to inventory: {} owner={} meta={}", _winnerItemId, ownerId, meta);
}

// Whether there was a card to show.
bool WarehouseSpinController::ShowCard(const Template& source) {
    // Comes before the checks, so the result panel appears even when there is no card to put in
    // it.
    SetState(ViewState::Result);
    if (!youWonHolder || !source) return false;
    DiscardChildren(youWonHolder);
    const auto isWinner = [this](const ContainerRewardEntry& reward) { return reward.id() == _winnerItemId; };
    const ContainerRewardEntry* reward = _container ? FindIf(_container->rewards, isWinner) : nullptr;
    if (!reward || IsBlank(_winnerItemId)) return false;

    const Object& card = Spawn<ui::RectTransform>(source, youWonHolder).object();
    card.transform().SetLocalScale(Vec3::One);
    BindReward(card, *reward);
    // The card is only for show here, so its buttons are disabled, hidden ones included.
    SetInteractable(card.GetInChildren<ui::Button>(Inactive::Include), false);
    return true;
}

void WarehouseSpinController::ShowWinnerById() {
    if (!ShowCard(wonPrefab)) return;
    SetOpen(false);
    Log::Info("[WarehouseSpin] Spin Bİtti");
}
