/*
 * Runs the rim shop for one car: it lists the rims, previews the chosen one, and buys, records and
 * fits it. Ownership is kept for each car through RimOwnership and the fitted rim for each axle
 * through RimEquipKeys, so the two are looked up apart. CoInit sets the car id first, since the
 * lookups after it need it, then fills _all, and only then builds the grid. An action goes through
 * EnsureOwnedThenEquip and ends with a fresh list and grid.
 */
#include "game/garage/shops/RimShopGridController.h"

#include "game/garage/GarageHelpers.h"
#include "game/loadout/wheels/RimRuntimeApplier.h"

using namespace engine;
using namespace garage;

void RimShopGridController::OnCreate() {
    Instance = this;
    AddClick(actionButton, this, &RimShopGridController::OnActionClicked);
    AddClick(allButton, this, [this] { SetMode(AxleMode::All); });
    AddClick(frontButton, this, [this] { SetMode(AxleMode::Front); });
    AddClick(rearButton, this, [this] { SetMode(AxleMode::Rear); });
}

void RimShopGridController::OnEnable() {
    Open(axleSelector);
    Start(CoInit());
}

Routine RimShopGridController::CoInit() {
    co_await NextFrame();
    _carId = _save ? _save->GetActiveVehicle() : "";
    // Runs before the shop reads a fitted rim, as EquippedId looks only at RimEquipKeys.
    RimEquipKeys::MigrateFromLegacySlots(_save, _carId);
    Reload();
    EnsureCarOnFloor();
    co_await NextFrame();
    RebuildGrid();
    co_await NextFrame();
    SelectEquippedOrDefault();
    RefreshModeButtons();
}

void RimShopGridController::SetMode(AxleMode mode) {
    OnAxleModeChanged(mode);
    RefreshModeButtons();
}

void RimShopGridController::RefreshModeButtons() {
    const auto show = [this](AxleMode mode, const Ref<ui::Image>& image, const Ref<ui::Text>& label) {
        Tint(image, mode == _mode ? modeSelectedColor : modeNormalColor);
        Tint(label, mode == _mode ? modeNormalTextColor : modeSelectedTextColor);
    };
    show(AxleMode::All, allButtonImage, allButtonTextVisual);
    show(AxleMode::Front, frontButtonImage, frontButtonTextVisual);
    show(AxleMode::Rear, rearButtonImage, rearButtonTextVisual);
}

void RimShopGridController::Reload() {
    _all.clear();
    if (_items) _all = _items->GetAll(typeid(RimTrait));
}

void RimShopGridController::RebuildGrid() {
    DiscardAll(_spawned);
    EnsureStarterRimOwnedForCar();
    for (const ItemTrait* item : _all) {
        // The trait is used without a null check: Reload asks only for items of type RimTrait.
        const RimTrait& rim = *item->GetTraitAs<RimTrait>();
        AddTile(rim, rim.brand + " " + rim.model, rim.showId.empty() ? "RIM" : rim.showId);
    }
    RefreshGridSelection();
}

// Gives the starter rim to a car for which no rim of the catalogue is recorded, and fits it to
// both axles. One recorded rim is enough to skip this, so a later rebuild does not put the starter
// back on.
void RimShopGridController::EnsureStarterRimOwnedForCar() {
    if (!HasCar() || _all.empty() || FindIf(_all, [this](const ItemTrait* rim) { return IsRecorded(*rim); })) return;
    RimOwnership::AddOwnedForCar(_save, _carId, Starter().id);
    Equip(Starter(), AxleMode::All);
    _save->MarkDirty();
}

bool RimShopGridController::IsRecorded(const ItemTrait& rim) const {
    return RimOwnership::IsOwnedForCar(_save, _carId, rim.id);
}

// Asking can write: a rim priced at 0 or less is recorded for the car on the first question.
// IsRecorded only looks.
bool RimShopGridController::IsOwnedForThisCar(const ItemTrait& rim) {
    if (!HasCar()) return false;
    if (MoneyPrice(&rim) <= 0 && !IsRecorded(rim)) RimOwnership::AddOwnedForCar(_save, _carId, rim.id);
    return IsRecorded(rim);
}

// With both axles, an axle without a rim leaves the other's to count; two different rims count as none.
std::string RimShopGridController::EquippedId() {
    const std::string front = RimEquipKeys::Get(_save, _carId, AxleMode::Front);
    const std::string rear = RimEquipKeys::Get(_save, _carId, AxleMode::Rear);
    if (_mode != AxleMode::All) return _mode == AxleMode::Front ? front : rear;
    if (front.empty()) return rear;
    // The comparison ignores case: "R5" and "r5" count as the same rim, and the front's spelling
    // is returned.
    return rear.empty() || EqualsIgnoreCase(front, rear) ? front : "";
}

void RimShopGridController::RefreshActionButton() {
    if (!actionButton || !actionButtonText || !priceButtonText) return;
    Offer offer{labels::Nothing};
    if (_selected && IsRecorded(*_selected)) {
        offer = EqualsIgnoreCase(EquippedId(), _selected->id) ? Offer{labels::Fitted} : Offer{labels::Fit, "", true};
    } else if (_selected) {
        offer = CanAffordSelected() ? Offer{labels::Buy, std::to_string(MoneyPrice(_selected)), true}
                                    : Offer{labels::Short};
    }
    offer.Show(actionButton, actionButtonText, priceButtonText);
}

void RimShopGridController::TryApplyToPreviewCar() {
    if (!_selected) return;
    const Ref<Object> car = EnsureCarOnFloor();
    // Inactive children count too, so a hidden applier is still found.
    const Ref<RimRuntimeApplier> applier = car ? car->GetInChildren<RimRuntimeApplier>(Inactive::Include) : nullptr;
    const Template& prefab = _selected->GetTraitAs<RimTrait>()->prefab;
    if (!applier || !prefab) return;
    switch (_mode) {
        case AxleMode::All: return applier->ApplyPrefabAll(prefab);
        case AxleMode::Front: return applier->ApplyPrefabFront(prefab);
        case AxleMode::Rear: return applier->ApplyPrefabRear(prefab);
    }
}

void RimShopGridController::OnActionClicked() {
    if (!_selected || !_purchase || !HasCar()) return;
    const SaveScope once(_save);
    EnsureOwnedThenEquip();
    Reload();
    RebuildGrid();
    // Reload has refilled _all, so the rim is found again by id rather than by its old place.
    const int index = IndexOfId(_all, _selected->id);
    if (index < 0) return SelectEquippedOrDefault();
    SelectIndex(index, false);
}

// A recorded rim goes straight to the fitting, a free one is recorded first, and a priced one must
// be bought first. A failed purchase returns before anything is recorded or fitted.
void RimShopGridController::EnsureOwnedThenEquip() {
    if (!IsRecorded(*_selected)) {
        if (MoneyPrice(_selected) > 0 && !BuySelected("rimshop")) return;
        RimOwnership::AddOwnedForCar(_save, _carId, _selected->id);
    }
    if (!IsRecorded(*_selected)) return;
    Equip(*_selected, _mode);
    _save->SaveNow();
    TryApplyToPreviewCar();
}

// Each test excludes one axle, so All passes both, Front just the first and Rear just the second.
void RimShopGridController::Equip(const ItemTrait& rim, AxleMode mode) {
    if (mode != AxleMode::Rear) RimEquipKeys::Set(_save, _carId, AxleMode::Front, rim.id);
    if (mode != AxleMode::Front) RimEquipKeys::Set(_save, _carId, AxleMode::Rear, rim.id);
}
