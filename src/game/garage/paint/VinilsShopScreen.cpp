/*
 * Lets the player try a vinyl on the active car and then buy or fit it. Show loads that car's
 * vinyls into the grid, whose selections return to OnSelectedFromGrid, which previews without
 * saving and redraws the action button. A successful purchase goes on to EquipSelected, and both
 * fitting and removing end in Wear, which saves. _equippedId holds what is fitted and _selected
 * what is being tried, and the button's offer follows from the two.
 */
#include "game/garage/paint/VinilsShopScreen.h"

#include "game/garage/GarageHelpers.h"
#include "game/garage/paint/VinilsGridController.h"
#include "game/garage/screen/PreviewAdapter.h"
#include "game/loadout/paint/CarColorApplier.h"

using namespace engine;
using namespace garage;

void VinilsShopScreen::OnEnable() {
    _save = ServiceManager::Find<ISaveService>();
    _items = ServiceManager::Find<IItemService>();
    _purchase = ServiceManager::Find<IPurchaseService>();
    preview = PreviewAdapter::Instance;
    _stateToken = Listen<GarageUIStateChangedSignal>(this, [this](GarageUIStateChangedSignal signal) {
        // Tests the requested state, which can differ from the current one when a tab opens a
        // default sub-tab.
        if (signal.Requested == garageState) Show();
    });
    // This button gets its click from RefreshAction, depending on the selected vinyl, while the
    // null button keeps one handler.
    RemoveClicks(buyButton);
    ReplaceClick(nullButton, this, &VinilsShopScreen::ApplyNoVinyl);
    Show();
}

void VinilsShopScreen::OnDisable() {
    StopListening(_stateToken);
    RemoveClicks(buyButton);
    RemoveClicks(nullButton);
}

void VinilsShopScreen::Show() {
    if (!ActiveCar(_save, _items) || !colorApplier || !uiGrid) return;
    _carId = _save->GetActiveVehicle();
    std::vector<const VinilsTrait*> vinils = _items->AllSkin();
    std::erase_if(vinils, [this](const VinilsTrait* vinyl) { return !EqualsIgnoreCase(vinyl->carId, _carId); });

    // The live state may hold a preview, which is not fitted.
    const auto stored = colorApplier->GetStoredState(paintChannel);
    _equippedId = stored.useSkin ? stored.skinItemId : "";
    uiGrid->SetItems(std::bind_front(&VinilsShopScreen::OnSelectedFromGrid, this),
                     std::bind_front(&VinilsShopScreen::IsOwned, this),
                     std::bind_front(&VinilsShopScreen::IsEquipped, this), std::move(vinils));
    // The grid may already have previewed its first item inside SetItems; selecting the fitted
    // vinyl replaces that preview.
    if (const int fitted = uiGrid->IndexOf(_equippedId); fitted >= 0) return uiGrid->SelectIndex(fitted, true);
    // With nothing fitted, the first vinyl is tried on. A car without vinyls passes null here,
    // which previews the car with no skin.
    OnSelectedFromGrid(uiGrid->GetFirst());
}

bool VinilsShopScreen::IsOwned(const VinilsTrait* vinyl) const {
    return vinyl && _save && IsOwnedIn(*_save, vinyl->id, ownerId);
}

bool VinilsShopScreen::IsOwnedIn(ISaveService& save, const std::string& vinylId, const std::string& ownerId) {
    return ContainsId(save.Data().skin.ownedSkinIds, vinylId) || save.HasOwnedItem(vinylId, ownerId);
}

bool VinilsShopScreen::IsEquipped(const VinilsTrait* vinyl) const {
    return vinyl && EqualsIgnoreCase(_equippedId, vinyl->id);
}

void VinilsShopScreen::OnSelectedFromGrid(const VinilsTrait* vinyl) {
    _selected = vinyl;
    ApplySkin(vinyl, false);
    RefreshAction();
    if (uiGrid) uiGrid->RefreshVisuals();
}

void VinilsShopScreen::ApplySkin(const VinilsTrait* vinyl, bool saveNow) {
    if (!colorApplier) return;
    colorApplier->SetChannelValues(paintChannel, {.useSkin = vinyl != nullptr, .skinItemId = vinyl ? vinyl->id : ""},
                                   true, saveNow);
}

void VinilsShopScreen::RefreshAction() {
    if (!buyButton || !buyText) return;
    // Removes the click of the previous selection; otherwise a press could both buy and equip.
    RemoveClicks(buyButton);
    Offer offer;
    if (IsOwned(_selected) && IsEquipped(_selected)) {
        offer = {labels::Fitted};
    } else if (IsOwned(_selected)) {
        offer = {"UYGULA", "", true};
        AddClick(buyButton, this, &VinilsShopScreen::EquipSelected);
    } else if (_selected) {
        offer = {labels::Buy, std::to_string(QuotedMoney(_purchase, _selected)),
                 _purchase && _purchase->CanAfford(_selected)};
        AddClick(buyButton, this, &VinilsShopScreen::BuySelected);
    }
    offer.Show(buyButton, buyText, priceText);
}

void VinilsShopScreen::BuySelected() {
    if (!_selected || !_purchase || !_save) return;
    const SaveScope once(_save);
    // EquipSelected works on _selected, so the selection must still be the vinyl just bought.
    if (Buy(*_purchase, *_selected, ownerId, "skin:" + _carId)) return EquipSelected();
    // When the purchase fails, the preview goes back to the fitted vinyl, or to no vinyl if none
    // is fitted.
    OnSelectedFromGrid(uiGrid ? uiGrid->FindById(_equippedId) : nullptr);
}

void VinilsShopScreen::AddOwnedSkinToSave(const std::string& id) {
    if (IsBlank(id)) return;
    AddIdOnce(_save->Data().skin.ownedSkinIds, id);
    _save->MarkDirty();
}

void VinilsShopScreen::EquipSelected() {
    // Ownership is recorded here without being tested, so call this only for an owned vinyl or
    // after a completed purchase.
    if (!_selected || !_save) return;
    const SaveScope once(_save);
    // A vinyl owned only through HasOwnedItem also enters ownedSkinIds when it is fitted.
    AddOwnedSkinToSave(_selected->id);
    Wear(_selected);
}

void VinilsShopScreen::ApplyNoVinyl() {
    _selected = nullptr;
    // Clears without a callback, because Wear already removes the skin and redraws.
    if (uiGrid) uiGrid->ClearSelection(false);
    Wear(nullptr);
}

void VinilsShopScreen::Wear(const VinilsTrait* vinyl) {
    // Set before the two refreshes, which read it through IsEquipped; after a purchase this is
    // what turns the offer from buying to fitted.
    _equippedId = vinyl ? vinyl->id : "";
    ApplySkin(vinyl, true);
    if (_save) _save->SaveNow();
    RefreshAction();
    if (uiGrid) uiGrid->RefreshVisuals();
    if (preview) preview->SetVinils(vinyl);
}
