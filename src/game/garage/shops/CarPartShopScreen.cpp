/*
 * Runs the body-part shop for one car. Show takes the car, fills the slot list and opens the first
 * slot; opening a slot fills the grid and selects the fitted part, or else the first. Each
 * selection previews the part on the car and works out the offer on the single action button.
 * PerformAction then buys what is not yet owned and fits it. These steps share _activeSlot and
 * _selectedPart, which must be set before the grid and the button are refreshed from them.
 */
#include "game/garage/shops/CarPartShopScreen.h"

#include "engine/ui/Layout.h"
#include "game/garage/GarageHelpers.h"
#include "game/garage/effects/ScrollCenterSelector.h"
#include "game/garage/screen/PreviewAdapter.h"
#include "game/garage/shops/CarPartGridController.h"
#include "game/garage/shops/PartSlotListUI.h"
#include "game/loadout/CarController.h"
#include "game/loadout/CarPartApplier.h"
#include "game/services/equip/CarPartEquipService.h"

using namespace engine;
using namespace garage;

namespace {

constexpr std::string_view FullBodySlot = "fullbody";

// Joins the bodies of all sets in the kit into one list and drops the null entries, so callers may
// dereference each member.
std::vector<const CarPartTrait*> MembersOf(const CarPartTrait& kit) {
    std::vector<const CarPartTrait*> members;
    for (const auto& set : kit.FullBody) members.insert(members.end(), set.body.begin(), set.body.end());
    std::erase(members, nullptr);
    return members;
}

// Finds the car's own part with the same slot and variant ids, ignoring case. The first match
// wins; null means the car's catalog has none.
const CarPartTrait* FindVariant(const CarTrait& car, const CarPartTrait& like) {
    for (const CarPartSlotCatalog& slot : car.partCatalog) {
        for (const CarPartTrait* part : slot.variants) {
            if (part && EqualsIgnoreCase(part->slotId, like.slotId) &&
                EqualsIgnoreCase(part->variantId, like.variantId)) {
                return part;
            }
        }
    }
    return nullptr;
}

}  // namespace

void CarPartShopScreen::OnCreate() {
    _save = ServiceManager::Find<ISaveService>();
    _items = ServiceManager::Find<IItemService>();
    _purchase = ServiceManager::Find<IPurchaseService>();
    _equip = ServiceManager::Find<ICarPartEquipService>();
}

void CarPartShopScreen::OnEnable() {
    _stateToken = Listen<GarageUIStateChangedSignal>(this, &CarPartShopScreen::OnGarageStateChanged);
    if (dotSelector) dotSelector->OnSelectionChanged.Subscribe(this, &CarPartShopScreen::OnDotCentered);
}

void CarPartShopScreen::OnDisable() {
    StopListening(_stateToken);
    if (dotSelector) dotSelector->OnSelectionChanged.Unsubscribe(this);
}

void CarPartShopScreen::OnGarageStateChanged(GarageUIStateChangedSignal signal) {
    // Signals for other garage states are ignored, so the car and selection stay as they were.
    if (signal.Requested == garageState) Show(ActiveCar(_save, _items));
}

void CarPartShopScreen::Show(const CarTrait* car) {
    if (!car) return;
    _carTrait = car;
    // A car without an id takes that of the active vehicle. With no save service the id stays
    // empty, and EnsureOwnedThenEquip then refuses to buy or fit anything.
    _carId = car->id.empty() && _save ? _save->GetActiveVehicle() : car->id;
    // The preview is bound first because opening a slot below already previews a part through
    // _applier.
    if (carPreview) BindPreview();
    slotList->SetSlots(
        car->partCatalog, [this](const CarPartSlotCatalog& slot) { OnSlotSelected(slot); }, "");
    if (!car->partCatalog.empty()) return OnSlotSelected(car->partCatalog.front());

    // Reached only when the car has no slots: dropping the slot and part keeps the previous car's
    // selection from being offered.
    _activeSlot = nullptr;
    _selectedPart = nullptr;
    grid->SetItems({}, {}, {}, {});
    RefreshAction();
}

// Binding applies the saved parts again, and so ends earlier previews.
void CarPartShopScreen::BindPreview() {
    carPreview->Show(_carTrait);
    const Ref<CarController> hub = carPreview->GetCarController();
    // Without a car controller _applier becomes null, and Preview then does nothing.
    _applier = hub ? hub->partApplier : nullptr;
    if (_applier) _applier->Bind(_carTrait, _equip, true);
}

void CarPartShopScreen::OnSlotSelected(const CarPartSlotCatalog& slot) {
    // Keeps the slot's address, so the slot must outlive its time as the active one. It is set
    // before the grid is filled because IsEquippedPart, handed over below, reads it.
    _activeSlot = &slot;
    _selectedPart = nullptr;
    grid->SetItems({slot.variants.begin(), slot.variants.end()},
                   std::bind_front(&CarPartShopScreen::OnPartSelected, this),
                   std::bind_front(&CarPartShopScreen::IsOwnedPart, this),
                   std::bind_front(&CarPartShopScreen::IsEquippedPart, this));
    if (slot.variants.empty()) return RefreshAction();

    // IndexWhere gives -1 when no variant is fitted, and max turns that into 0. With the third
    // variant fitted the index is 2.
    const int index = std::max(0, IndexWhere(slot.variants, [this](auto* part) { return IsEquippedPart(part); }));
    OnPartSelected(slot.variants[index]);
    Start(CenterAfterLayout(index));
}

Routine CarPartShopScreen::CenterAfterLayout(int index) {
    // The jump waits a frame and then has the due layouts rebuilt, so that it works with the
    // positions of the new tiles.
    co_await NextFrame();
    ui::RebuildDueLayouts();
    if (dotSelector) dotSelector->JumpToIndex(index, true);
}

void CarPartShopScreen::OnPartSelected(const CarPartTrait* part) {
    _selectedPart = part;
    // A null part clears the selection and is not previewed; the button and the tiles are still
    // refreshed.
    if (_activeSlot && part) Preview(_activeSlot->slotId, *part);
    RefreshAction();
    grid->RefreshVisuals();
}

void CarPartShopScreen::OnDotCentered(int index) {
    if (grid) grid->SelectIndex(index, true);
}

void CarPartShopScreen::Preview(const std::string& slotId, const CarPartTrait& part) {
    if (_applier) _applier->PreviewSlot(slotId, part.variantId);
}

bool CarPartShopScreen::IsOwnedPart(const CarPartTrait* part) const {
    if (!part) return false;
    // Either source is enough: the save's item list or the purchase service.
    return (_save && _save->HasOwnedItem(part->id, ownerId)) || (_purchase && _purchase->IsOwned(part->id, ownerId));
}

bool CarPartShopScreen::IsEquippedPart(const CarPartTrait* part) const {
    // The question is put for the open slot, not for the part's own slotId, so the answer only
    // holds for parts of that slot.
    return part && _equip && _activeSlot && _equip->IsEquipped(_carId, _activeSlot->slotId, part->variantId);
}

Offer CarPartShopScreen::CurrentOffer() const {
    if (!_selectedPart || !_activeSlot) return {labels::Nothing};
    const bool affordable = _purchase && _purchase->CanAfford(_selectedPart);
    // Sets come before the ownership test because their offer depends on which members are owned,
    // not on the set itself.
    if (_activeSlot->slotId == FullBodySlot && !_selectedPart->FullBody.empty()) return FullBodyOffer(affordable);
    if (IsOwnedPart(_selectedPart))
        return IsEquippedPart(_selectedPart) ? Offer{labels::Fitted} : Offer{labels::Fit, "", true};

    const int money = QuotedMoney(_purchase, _selectedPart);
    if (money <= 0) return {labels::Nothing, labels::Buy, affordable};
    return {labels::Buy, std::to_string(money), affordable};
}

// The price shown is that of the missing members, though the button follows the set's own.
Offer CarPartShopScreen::FullBodyOffer(bool affordable) const {
    std::vector<const CarPartTrait*> missing = MembersOf(*_selectedPart);
    std::erase_if(missing, [this](const CarPartTrait* member) { return IsOwnedPart(member); });
    if (missing.empty()) return {labels::Fit, "", true};
    // Prices are added in 64 bits, so several large ones cannot overflow. With one of three
    // members owned and the others at 300 and 500, the price reads 800.
    std::int64_t sum = 0;
    for (const CarPartTrait* member : missing) sum += QuotedMoney(_purchase, member);
    return {labels::Buy, sum > 0 ? std::to_string(sum) : labels::Nothing, affordable};
}

void CarPartShopScreen::RefreshAction() {
    if (!actionButton || !actionLabel) return;
    const Offer offer = CurrentOffer();
    offer.Show(actionButton, actionLabel, priceLabel);
    // Old clicks go first; otherwise each refresh would add another PerformAction to the same
    // press.
    RemoveClicks(actionButton);
    if (_selectedPart && offer.label != labels::Fitted) AddClick(actionButton, this, &CarPartShopScreen::PerformAction);
}

void CarPartShopScreen::PerformAction() {
    if (!_selectedPart || !_activeSlot) return;
    // The scope spans the whole action, so it covers the SaveNow made for each member of a set.
    const SaveScope once(_save);
    if (_activeSlot->slotId == FullBodySlot) {
        EquipFullBody(*_selectedPart);
    } else {
        EnsureOwnedThenEquip(_activeSlot->slotId, *_selectedPart);
    }
    RefreshAction();
    grid->RefreshVisuals();
}

void CarPartShopScreen::EnsureOwnedThenEquip(const std::string& slotId, const CarPartTrait& part) {
    if (IsBlank(_carId) || IsBlank(slotId) || !_purchase || !_save || !_equip) return;
    if (!IsOwnedPart(&part)) {
        // A failed purchase returns before anything is recorded or fitted. For car c1 and slot
        // hood the last argument is "carpart:c1:hood".
        if (!Buy(*_purchase, part, ownerId, "carpart:" + _carId + ":" + slotId)) return;
        _save->AddOwnedItem(part.id, 1, ownerId);
    }
    _equip->Equip(_carId, slotId, part.variantId);
    Preview(slotId, part);
    // Saving comes last, once the part is both recorded as owned and fitted.
    _save->SaveNow();
}

// Each member is a purchase of its own; one that cannot be paid for is only previewed.
void CarPartShopScreen::EquipFullBody(const CarPartTrait& kit) {
    if (!_carTrait || !_equip) return;
    for (const CarPartTrait* member : MembersOf(kit)) {
        const CarPartTrait* variant = FindVariant(*_carTrait, *member);
        // A member that has no counterpart in this car's catalog is skipped.
        if (!variant) continue;
        EnsureOwnedThenEquip(member->slotId, *variant);
        // Needed for a member whose purchase failed, as EnsureOwnedThenEquip then returns before
        // its own preview.
        Preview(member->slotId, *variant);
    }
}
