/*
 * Puts the active car on a stand and fills a panel of paint buttons with what that car can wear.
 * Starting up picks the owned vinyls and the car's patterns, and hands their ids to the panel,
 * which does the painting. After that the marks are refreshed every frame from the applier's
 * state, so they follow the paint whichever button changed it.
 */
#include "game/garage/paint/PaintBooth.h"

#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/garage/paint/CarPaintUIController.h"
#include "game/garage/paint/VinilsShopScreen.h"
#include "game/garage/screen/PreviewAdapter.h"
#include "game/loadout/CarController.h"
#include "game/loadout/paint/CarColorApplier.h"
#include "game/services/ServiceManager.h"
#include "game/services/item/ItemService.h"
#include "game/services/save/ISaveService.h"

using namespace engine;

void PaintBooth::OnStart() {
    auto* save = ServiceManager::Find<ISaveService>();
    auto* items = ServiceManager::Find<IItemService>();
    // Null if a service or the car is missing; the skin and pattern buttons are then hidden.
    const CarTrait* car = save && items ? items->GetCar(save->GetActiveVehicle()) : nullptr;
    std::vector<const VinilsTrait*> owned;
    if (car) {
        stand->Show(car);
        // Asked for only after Show, so that the controller belongs to the car just put on the
        // stand.
        if (const Ref<CarController> hub = stand->GetCarController()) panel->applier = hub->colorApplier;
        owned = items->AllSkin();
        // Keeps the vinyls that are both made for this car and owned.
        std::erase_if(owned, [&](const VinilsTrait* vinyl) {
            return !EqualsIgnoreCase(vinyl->carId, car->id) || !VinilsShopScreen::IsOwnedIn(*save, vinyl->id, "0");
        });
    }
    // With one owned vinyl the first button offers it, and the second is hidden with a null skin.
    panel->skin1Trait = Offer(skins[0], owned, 0);
    panel->skin2Trait = Offer(skins[1], owned, 1);
    panel->carbonOptionId = OfferPattern(patterns[0], car, 0);
    panel->carbon2OptionId = OfferPattern(patterns[1], car, 1);
}

// Marks what the car wears now.
void PaintBooth::OnLateUpdate() {
    using RuntimeChannelState = CarColorApplier::RuntimeChannelState;
    const RuntimeChannelState* paint = panel->applier ? panel->applier->GetRuntimeState(panel->paintChannel) : nullptr;
    const auto mark = [paint](const Choice& choice, const std::function<bool(const RuntimeChannelState&)>& worn) {
        // Without a known paint state no choice is marked.
        choice.selected->SetActive(paint && worn(*paint));
    };
    for (int i = 0; i < 3; ++i) {
        // The index is cast to the finish type, so the order of the finish buttons must match enum
        // values 0 to 2.
        mark(finishes[i], [i](const auto& worn) { return worn.finishType == static_cast<CarPaintFinishType>(i); });
    }
    const VinilsTrait* offered[] = {panel->skin1Trait, panel->skin2Trait};
    for (int i = 0; i < 2; ++i) {
        // The null check covers a hidden button, which has no vinyl to compare with.
        mark(skins[i],
             [&](const auto& worn) { return worn.useSkin && offered[i] && worn.skinItemId == offered[i]->id; });
    }
    mark(noSkin, [](const auto& worn) { return !worn.useSkin; });
    const std::string options[] = {panel->carbonOptionId, panel->carbon2OptionId};
    for (int i = 0; i < 2; ++i) {
        // Without the blank check, a button that offers no pattern would be marked whenever the
        // car wears none.
        mark(patterns[i],
             [&](const auto& worn) { return !IsBlank(options[i]) && worn.secondaryOptionId == options[i]; });
    }
    mark(noPattern, [](const auto& worn) { return IsBlank(worn.secondaryOptionId); });
}

const VinilsTrait* PaintBooth::Offer(const Choice& choice, const std::vector<const VinilsTrait*>& vinyls, int index) {
    const VinilsTrait* vinyl = InRange(vinyls, index) ? vinyls[index] : nullptr;
    choice.button->object().SetActive(vinyl != nullptr);
    if (vinyl) choice.label->SetText(vinyl->GetDisplayTitle());
    return vinyl;
}

// Returns an empty id when there is no car or too few patterns, which also hides the button. The
// id itself serves as the label.
std::string PaintBooth::OfferPattern(const Choice& choice, const CarTrait* car, int index) {
    const std::string id = car && InRange(car->paintOptions, index) ? car->paintOptions[index].id : "";
    choice.button->object().SetActive(!IsBlank(id));
    choice.label->SetText(id);
    return id;
}
