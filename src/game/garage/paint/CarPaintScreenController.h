// Recolours the car one paint slot at a time. Every choice is previewed; confirming charges the slot's price and saves.
#pragma once

#include <map>

#include "game/garage/GarageFwd.h"
#include "game/garage/paint/PaintCarousels.h"
#include "game/services/equip/RimSave.h"
#include "game/services/item/CarTrait.h"

class CarPartItemUI;
class HSVColorPickerUI;

// Works on one slot and region at a time, and what is chosen for the others waits in the maps.
// Bind has to run before the widgets respond, since it attaches their handlers and looks up the
// services.
class CarPaintScreenController : public engine::Component {
public:
    using PaintSlotId = CarTrait::PaintSlotId;
    using PaintRegion = CarTrait::PaintRegion;

    // The region only keeps choices apart: front and rear paint the same channel.
    struct PaintSelectionKey {
        PaintSlotId slot;
        PaintRegion region;

        // Normalising here makes Body with Front and Body with All the same key, so callers need
        // not do it first.
        PaintSelectionKey(PaintSlotId slot, PaintRegion region)
            : slot(slot), region(GetEffectiveRegion(slot, region)) {}
        // Orders by slot, then by region, which is what lets the key be used in a std::map.
        auto operator<=>(const PaintSelectionKey&) const = default;
    };

    struct SlotPrice {
        PaintSlotId slotId = PaintSlotId::Body;
        std::string purchaseItemId;  // its price comes before the fixed one
        // Zero or less means there is no fixed price.
        int price = 1000;
        // Read by name, ignoring case; an unknown or blank name is taken as Money.
        std::string currencyId = "Money";
        std::string reason = "CarPaint";
    };

    engine::Ref<CarController> carController;
    // Looked up among the controller's children when it is unset.
    engine::Ref<CarColorApplier> colorApplier;
    engine::Ref<PaintFinishSelectorUI> finishSelector;
    engine::Ref<PaintOptionCarouselUI> skinSelector;  // nothing gives it entries
    engine::Ref<PaintOptionCarouselUI> secondarySelector;
    PaintSlotId activeSlot = PaintSlotId::Body;
    // SetActiveRegion stores it already normalised, and CurrentKey normalises again in case it was
    // set directly.
    PaintRegion activeRegion = PaintRegion::All;
    engine::Ref<CarPartItemUI> bodyButton, wheelButton, rimButton, glassButton, caliperButton;
    engine::Ref<HSVColorPickerUI> picker;
    engine::Ref<engine::ui::Button> commitButton;
    engine::Ref<engine::ui::Text> commitButtonText, commitPriceText;
    std::vector<SlotPrice> slotPrices;
    engine::Ref<AxleModeSelectorUI> axleSelector;
    engine::Ref<engine::Object> axleSelectorRoot;
    // Turns on the messages about unknown currencies, a missing economy service and failed
    // payments.
    bool log = true;

    // Forgets every choice that was not confirmed; their previews stay on the car.
    void Bind(const std::string& id, const CarTrait* car, const engine::Ref<CarController>& controller);
    void Bind(const engine::Ref<CarColorApplier>& applier, const engine::Ref<CarController>& controller);
    engine::Ref<CarColorApplier> BoundColorApplier() const { return colorApplier; }

    void PreviewPresetColor(engine::Color color);
    // Does nothing without an applier or a pending entry for the current key.
    void CommitActiveSlot();
    void SetActiveSlot(PaintSlotId slot);
    void SetSlotBody() { SetActiveSlot(PaintSlotId::Body); }
    void SetSlotWheel() { SetActiveSlot(PaintSlotId::Wheel); }
    void SetSlotRim() { SetActiveSlot(PaintSlotId::Rim); }
    void SetSlotGlass() { SetActiveSlot(PaintSlotId::Glass); }
    void SetSlotCaliper() { SetActiveSlot(PaintSlotId::Caliper); }
    void SetActiveRegion(PaintRegion region);
    void SetRegionAll() { SetActiveRegion(PaintRegion::All); }
    void SetRegionFront() { SetActiveRegion(PaintRegion::Front); }
    void SetRegionRear() { SetActiveRegion(PaintRegion::Rear); }
    PaintRegion EffectiveRegion() const { return CurrentKey().region; }
    PaintSelectionKey CurrentKey() const { return {activeSlot, activeRegion}; }
    std::vector<PaintOptionCarouselUI::Entry> BuildSecondaryEntries() const;

    static bool SlotSupportsSplitRegion(PaintSlotId slot);
    static PaintRegion GetEffectiveRegion(PaintSlotId slot, PaintRegion region);
    static PaintRegion ToPaintRegion(AxleMode mode);
    static AxleMode ToAxleMode(PaintRegion region);
    static std::string BuildPriceLabel(const Price& price);
    static std::int64_t GetPriceAmount(const Price& price, CurrencyType currency);
    static bool ColorsEqual(engine::Color a, engine::Color b, float epsilon);
    static bool OptionalIdEquals(const std::string& a, const std::string& b);

    void OnEnable() override;

private:
    using Pending = CarColorApplier::ChannelValues;
    using Committed = CarColorApplier::RuntimeChannelState;

    // The tiles may be null, so callers check each one.
    std::vector<std::pair<PaintSlotId, engine::Ref<CarPartItemUI>>> SlotButtons() const;
    void HookOnce();
    void HookSelectors();
    void ResolveApplier();
    const Committed* RuntimeState() const;
    // Not const, because the first call for a key stores the snapshot; HasPendingChanges is not
    // const for the same reason.
    const Committed* GetCommitted();
    void OnPickerColor(engine::Color color);
    void OnFinishChanged(CarPaintFinishType finish);
    void OnSkinChanged(const PaintOptionCarouselUI::Entry& entry);
    void OnSecondaryChanged(const PaintOptionCarouselUI::Entry& entry);
    void OnAxleModeChanged(AxleMode mode);
    void Choose(const std::function<void(Pending&)>& change);
    // Both preview and confirmation go through here; only the flag differs.
    void ApplyPending(bool saveNow);
    bool HasPendingChanges();
    std::optional<Price> TryResolveSlotPrice() const;
    CurrencyType ParseCurrency(const std::string& id) const;
    bool TryPurchaseForSlot();
    void SyncWidgets();
    void RefreshDynamicSelectorsFromCurrentState();
    void RefreshAxleSelectorUI();
    void RefreshCommitButtonUI();

    // Stays set when another car is bound, so the one-time handlers are not attached twice.
    bool _hooked = false;
    // Both services are looked up again on every bind and may be null. Without this one, only the
    // fixed prices apply.
    IPurchaseService* purchase = nullptr;
    IEconomyService* economy = nullptr;
    // Not owned. The pattern list is read from it on each sync, so it has to outlive the binding;
    // null leaves only the "off" entry.
    const CarTrait* carTrait = nullptr;
    std::string carId;
    // An entry lives from the first choice until it is confirmed or a car is bound, so switching
    // slots does not lose it.
    std::map<PaintSelectionKey, Pending> _pending;
    std::map<PaintSelectionKey, Committed> _committed;  // each channel as it was before the first choice
};
