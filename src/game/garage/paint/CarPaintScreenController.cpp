/*
 * Turns widget events into edits of a pending entry for the current slot and region, previews them
 * on the car, and makes them permanent on confirmation. Choose is the one path for colour, finish,
 * skin and pattern picks. Pending edits are laid over a snapshot of the paint to decide whether
 * there is anything to confirm. A confirmation pays first, then paints with saving on, and takes
 * the result as the new snapshot.
 */
#include "game/garage/paint/CarPaintScreenController.h"

#include "game/garage/GarageHelpers.h"
#include "game/garage/paint/HSVColorPickerUI.h"
#include "game/garage/shops/AxleModeSelectorUI.h"
#include "game/garage/shops/CarPartItemUI.h"
#include "game/loadout/CarController.h"

using namespace engine;
using namespace garage;

namespace {

// Largest difference per colour component that still counts as unchanged: 0.5 against 0.5005 is
// the same colour, 0.5 against 0.502 is not.
constexpr float SameColor = 0.001f;

// Names the applier's channel for a slot. Body has no channel under its own name and falls through
// to the shared default; a new slot would do the same unless it is added to the condition.
std::string ChannelOf(CarTrait::PaintSlotId slot) {
    return CarPaintScreenController::SlotSupportsSplitRegion(slot) || slot == CarTrait::PaintSlotId::Glass
               ? EnumName(slot)
               : "Color";
}

}  // namespace

bool CarPaintScreenController::SlotSupportsSplitRegion(PaintSlotId slot) {
    return slot == PaintSlotId::Wheel || slot == PaintSlotId::Rim || slot == PaintSlotId::Caliper;
}

// Everything that stores or compares a region goes through here, so a slot that cannot be split
// never ends up with separate front and rear choices.
CarPaintScreenController::PaintRegion CarPaintScreenController::GetEffectiveRegion(PaintSlotId slot,
                                                                                   PaintRegion region) {
    return SlotSupportsSplitRegion(slot) ? region : PaintRegion::All;
}

CarPaintScreenController::PaintRegion CarPaintScreenController::ToPaintRegion(AxleMode mode) {
    if (mode == AxleMode::Front) return PaintRegion::Front;
    return mode == AxleMode::Rear ? PaintRegion::Rear : PaintRegion::All;
}

AxleMode CarPaintScreenController::ToAxleMode(PaintRegion region) {
    if (region == PaintRegion::Front) return AxleMode::Front;
    return region == PaintRegion::Rear ? AxleMode::Rear : AxleMode::All;
}

// A currency that the price does not list gives 0, the same as one listed with a zero amount.
std::int64_t CarPaintScreenController::GetPriceAmount(const Price& price, CurrencyType currency) {
    const auto* line = FindIf(price.lines, [currency](const CurrencyAmount& each) { return each.id == currency; });
    return line ? line->amount : 0;
}

// Money wins when a price has several lines: 500 money beside another currency reads "500".
// Without a positive money amount the text comes from the helper instead.
std::string CarPaintScreenController::BuildPriceLabel(const Price& price) {
    const std::int64_t money = GetPriceAmount(price, CurrencyType::Money);
    return money > 0 ? std::to_string(money) : FirstAmountText(price);
}

bool CarPaintScreenController::ColorsEqual(Color a, Color b, float epsilon) {
    const auto close = [epsilon](float x, float y) { return std::abs(x - y) <= epsilon; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

// Blank and empty ids count as equal, and so do " Carbon" and "carbon", so stray spaces or case do
// not make a pending change.
bool CarPaintScreenController::OptionalIdEquals(const std::string& a, const std::string& b) {
    return EqualsIgnoreCase(Trim(a), Trim(b));
}

void CarPaintScreenController::Bind(const std::string& id, const CarTrait* car, const Ref<CarController>& controller) {
    carId = id;
    carTrait = car;
    carController = controller;
    _pending.clear();
    _committed.clear();
    purchase = ServiceManager::Find<IPurchaseService>();
    economy = ServiceManager::Find<IEconomyService>();
    ResolveApplier();
    // Tests the old flag while setting it, so these handlers are attached at the first bind only.
    // The selectors below are hooked again on every bind.
    if (!std::exchange(_hooked, true)) HookOnce();
    HookSelectors();
    SyncWidgets();
}

// Runs again whenever the screen is switched on, because a car that was just bound gets its paint a moment later.
void CarPaintScreenController::OnEnable() {
    if (colorApplier) SyncWidgets();
}

void CarPaintScreenController::SyncWidgets() {
    RefreshDynamicSelectorsFromCurrentState();
    SetActiveSlot(activeSlot);
    RefreshDynamicSelectorsFromCurrentState();
}

// Swaps only the two references. Pending choices, snapshots, services and widgets stay as they
// are.
void CarPaintScreenController::Bind(const Ref<CarColorApplier>& applier, const Ref<CarController>& controller) {
    colorApplier = applier;
    carController = controller;
}

std::vector<std::pair<CarPaintScreenController::PaintSlotId, Ref<CarPartItemUI>>>
CarPaintScreenController::SlotButtons() const {
    using enum PaintSlotId;
    return {{Body, bodyButton}, {Wheel, wheelButton}, {Rim, rimButton}, {Glass, glassButton}, {Caliper, caliperButton}};
}

void CarPaintScreenController::HookOnce() {
    if (axleSelector) axleSelector->Notify(this, &CarPaintScreenController::OnAxleModeChanged);
    for (const auto& [slot, tile] : SlotButtons()) {
        // The slot is copied into the handler because the list being looped over is gone by the
        // time of a click.
        if (tile) AddClick(tile->button, this, [this, chosen = slot] { SetActiveSlot(chosen); });
    }
    if (picker) picker->OnColorChanged.Subscribe(this, &CarPaintScreenController::OnPickerColor);
    ReplaceClick(commitButton, this, &CarPaintScreenController::CommitActiveSlot);
}

void CarPaintScreenController::HookSelectors() {
    const auto hook = [this](const auto& selector, auto handler) {
        if (!selector) return;
        // Dropping the earlier subscription first keeps one handler per selector however often the
        // screen is bound.
        selector->Changed.Unsubscribe(this);
        selector->Changed.Subscribe(this, handler);
    };
    hook(finishSelector, &CarPaintScreenController::OnFinishChanged);
    hook(skinSelector, &CarPaintScreenController::OnSkinChanged);
    hook(secondarySelector, &CarPaintScreenController::OnSecondaryChanged);
}

void CarPaintScreenController::ResolveApplier() {
    // Inactive children are searched too, so a car that is switched off still yields its applier.
    if (!colorApplier && carController) colorApplier = carController->GetInChildren<CarColorApplier>(Inactive::Include);
}

const CarPaintScreenController::Committed* CarPaintScreenController::RuntimeState() const {
    return colorApplier ? colorApplier->GetRuntimeState(ChannelOf(activeSlot)) : nullptr;
}

// Null while the applier does not know the channel.
const CarPaintScreenController::Committed* CarPaintScreenController::GetCommitted() {
    // A snapshot already taken wins over the live state, which by now may show a preview. The
    // returned pointer stays valid while other keys are added, because a std::map does not move
    // its elements; clearing the map in Bind ends it.
    const auto known = _committed.find(CurrentKey());
    if (known != _committed.end()) return &known->second;
    ResolveApplier();
    return RuntimeState() ? &(_committed[CurrentKey()] = *RuntimeState()) : nullptr;
}

// Passes the current region on to be checked against the new slot. Going from Wheel with Front to
// Body turns the region into All, and it is still All after going back to Wheel.
void CarPaintScreenController::SetActiveSlot(PaintSlotId slot) {
    activeSlot = slot;
    for (const auto& [own, tile] : SlotButtons()) {
        if (tile) tile->SetState(false, false, own == slot);
    }
    // Only the picker follows the slot; the finish and the pattern go on showing what they showed.
    SetActiveRegion(activeRegion);
}

void CarPaintScreenController::SetActiveRegion(PaintRegion region) {
    activeRegion = GetEffectiveRegion(activeSlot, region);
    RefreshAxleSelectorUI();
    RefreshCommitButtonUI();
    // Set silently, because a notification would count as a choice and create a pending entry just
    // for switching slots. If the channel is unknown the picker keeps its colour.
    if (picker && RuntimeState()) picker->SetColorWithoutNotify(RuntimeState()->color);
}

void CarPaintScreenController::OnAxleModeChanged(AxleMode mode) {
    if (SlotSupportsSplitRegion(activeSlot)) SetActiveRegion(ToPaintRegion(mode));
}

// The picker is moved silently and the handler called directly, so a preset counts as one choice,
// and it works without a picker too.
void CarPaintScreenController::PreviewPresetColor(Color color) {
    if (picker) picker->SetColorWithoutNotify(color);
    OnPickerColor(color);
}

void CarPaintScreenController::OnPickerColor(Color color) {
    // Taking the picker's starting colour would preview it over the car's real paint and offer it
    // for sale.
    if (picker && picker->IsStartingUp()) return;
    Choose([color](Pending& pending) { pending.color = color; });
}

void CarPaintScreenController::OnFinishChanged(CarPaintFinishType finish) {
    Choose([finish](Pending& pending) { pending.finishType = finish; });
}

// An entry with a blank id means no skin, and is stored as false with an empty id. Either way the
// pattern is reset, so a pattern has to be picked after the skin.
void CarPaintScreenController::OnSkinChanged(const PaintOptionCarouselUI::Entry& entry) {
    Choose([&entry](Pending& pending) {
        pending.useSkin = !IsBlank(entry.id);
        pending.skinItemId = FirstNotBlank(entry.id, "");
        pending.secondaryOptionId = "";
    });
}

void CarPaintScreenController::OnSecondaryChanged(const PaintOptionCarouselUI::Entry& entry) {
    Choose([&entry](Pending& pending) { pending.secondaryOptionId = FirstNotBlank(entry.id, ""); });
}

void CarPaintScreenController::Choose(const std::function<void(Pending&)>& change) {
    // Called for its side effect: the snapshot must be taken before the preview below changes the
    // paint it is copied from.
    GetCommitted();
    // The first choice creates an empty entry and later ones add to it, so picking blue and then
    // matte leaves both pending.
    change(_pending[CurrentKey()]);
    ApplyPending(false);
    RefreshCommitButtonUI();
}

// Skins are the vinyl shop's to put on, so they are not handed over.
void CarPaintScreenController::ApplyPending(bool saveNow) {
    ResolveApplier();
    if (!colorApplier) return;
    // Needs an existing entry, as at() throws without one; Choose creates it and CommitActiveSlot
    // checks for it. This is a copy, so dropping the skin here leaves it in the pending entry,
    // where HasPendingChanges still compares it.
    Pending values = _pending.at(CurrentKey());
    values.useSkin.reset();
    values.skinItemId.reset();
    colorApplier->SetChannelValues(ChannelOf(activeSlot), values, true, saveNow);
}

// Compares results rather than clicks: choosing blue and then the original colour again leaves
// nothing to confirm. If no snapshot can be had, a pending entry alone counts as a change.
bool CarPaintScreenController::HasPendingChanges() {
    if (!_pending.contains(CurrentKey())) return false;
    const Committed* before = GetCommitted();
    if (!before) return true;
    Committed after = *before;
    _pending.at(CurrentKey()).CopyInto(after);
    return !ColorsEqual(after.color, before->color, SameColor) || after.finishType != before->finishType ||
           after.useSkin != before->useSkin || !OptionalIdEquals(after.skinItemId, before->skinItemId) ||
           !OptionalIdEquals(after.secondaryOptionId, before->secondaryOptionId);
}

// Tries the purchase item's price first, then the configured one if it is above zero. No value
// means the slot is free, which is also the answer for a slot without a configuration.
std::optional<Price> CarPaintScreenController::TryResolveSlotPrice() const {
    const SlotPrice* config = FindIf(slotPrices, [this](const SlotPrice& entry) { return entry.slotId == activeSlot; });
    if (!config) return std::nullopt;
    if (const ItemTrait* item = purchase ? purchase->TryGetItem(config->purchaseItemId) : nullptr) {
        if (auto price = purchase->GetPrice(item); price && !price->lines.empty()) return price;
    }
    if (config->price <= 0) return std::nullopt;
    return Price::Single(ParseCurrency(config->currencyId), config->price);
}

CurrencyType CarPaintScreenController::ParseCurrency(const std::string& id) const {
    const auto currency = ParseEnum<CurrencyType>(Trim(id), true);
    // A blank id takes the fallback quietly; only text that names no currency is logged.
    if (!currency && !IsBlank(id) && log) Log::Warning("[CarPaintScreen] Unknown currencyId '{}', fallback Money.", id);
    return currency.value_or(CurrencyType::Money);
}

// True means painting may go ahead, either because the payment went through or because there was
// nothing to pay.
bool CarPaintScreenController::TryPurchaseForSlot() {
    const std::optional<Price> price = TryResolveSlotPrice();
    if (!price) return true;
    if (!economy) {
        if (log) Log::Warning("[CarPaintScreen] IEconomyService yok.");
        return false;
    }
    const bool paid = economy->TrySpend(*price, EconReason::Purchase, "paint_slot:" + EnumName(activeSlot));
    if (!paid && log) Log::Info("[CarPaintScreen] Payment fail (slot={}).", EnumName(activeSlot));
    return paid;
}

void CarPaintScreenController::CommitActiveSlot() {
    if (!colorApplier || !_pending.contains(CurrentKey())) return;
    // The payment and the paint are stored together.
    const SaveScope once(ServiceManager::Find<ISaveService>());
    // Returning here keeps the pending entry and its preview, so the player can try again after a
    // refused payment.
    if (!TryPurchaseForSlot()) return;
    ApplyPending(true);
    // Read back from the applier instead of built from the pending values, so later edits are
    // compared with what is really on the car.
    if (RuntimeState()) _committed[CurrentKey()] = *RuntimeState();
    // Must come before the refresh, which would otherwise find the entry.
    _pending.erase(CurrentKey());
    RefreshCommitButtonUI();
}

std::vector<PaintOptionCarouselUI::Entry> CarPaintScreenController::BuildSecondaryEntries() const {
    std::vector<PaintOptionCarouselUI::Entry> entries{{"", "Kapalı"}};
    if (!carTrait) return entries;
    for (const CarTrait::PaintOption& option : carTrait->paintOptions) {
        // A blank id already stands for the "off" entry at the top, so an option without an id
        // could not be told apart from it.
        if (!IsBlank(option.id)) entries.push_back({option.id, option.id});
    }
    return entries;
}

// The pattern list is rebuilt even for a channel the applier does not know, with nothing selected;
// finish and picker are then left alone.
void CarPaintScreenController::RefreshDynamicSelectorsFromCurrentState() {
    if (!colorApplier) return;
    const Committed* state = RuntimeState();
    if (secondarySelector)
        secondarySelector->SetEntries(BuildSecondaryEntries(), state ? state->secondaryOptionId : "", false);
    if (!state) return;
    if (finishSelector) finishSelector->SetValue(state->finishType, false);
    if (picker) picker->SetColorWithoutNotify(state->color);
}

void CarPaintScreenController::RefreshAxleSelectorUI() {
    const bool split = SlotSupportsSplitRegion(activeSlot);
    SetShown(axleSelectorRoot, split);
    if (split && axleSelector) axleSelector->SetMode(ToAxleMode(activeRegion), false);
}

// Starts from the wording for paint that is already owned and replaces it only if something
// differs from the snapshot.
void CarPaintScreenController::RefreshCommitButtonUI() {
    if (!commitButton) return;
    Offer offer{"Onaylandi", "Satin Alindi"};
    if (HasPendingChanges()) {
        const Price price = TryResolveSlotPrice().value_or(Price{});
        offer = {"Onayla", BuildPriceLabel(price), !economy || economy->CanAfford(price)};
    }
    offer.Show(commitButton, commitButtonText, commitPriceText);
}
