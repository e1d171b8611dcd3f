/*
 * Shows wheel textures by two routes. The fitted textures go from the equip slots, through an
 * ownership check, to the front and rear renderer lists, where every material slot is tried.
 * ApplyTexture instead searches the cached renderers for names that carry the wheel token. Both
 * end in SetSlotTexture, which writes a property block. While enabled, the component listens to
 * the equip service and repeats the first route when its own car changes.
 */
#include "game/loadout/wheels/WheelTextureRuntimeApplier.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "game/loadout/paint/NameMatching.h"
#include "game/services/Ids.h"
#include "game/services/ServiceManager.h"
#include "game/services/equip/CarPartEquipService.h"
#include "game/services/equip/GarageRecords.h"
#include "game/services/item/ItemService.h"
#include "game/services/save/ISaveService.h"

using namespace engine;
using namespace Talvoric::Service;

namespace {

// The order of the candidates decides: a material with both "_MainTex" and "_BaseColorMap" but no
// "_BaseMap" gets "_MainTex". The result points into the given list, or is null when nothing fits.
const std::string* FirstProperty(const MaterialPtr& material, const std::vector<std::string>& candidates) {
    if (!material) return nullptr;
    return FindIf(candidates, [&](const std::string& name) { return material->HasProperty(name); });
}

}  // namespace

void WheelTextureRuntimeApplier::CacheRenderers() {
    _renderers = GetAllInChildren<Renderer>(includeInactive ? Inactive::Include : Inactive::Skip);
}

void WheelTextureRuntimeApplier::OnEnable() {
    // Passing the current services back in keeps those given to Bind when the component is
    // disabled and enabled again. Those still null are looked up.
    Connect(_equip, _items, _save);
    ApplyFromEquip();
}

void WheelTextureRuntimeApplier::OnStart() {
    // A binding made before the start wins. Otherwise the car id is dropped, so that the active
    // vehicle is read afresh.
    if (_bound) return;
    Connect(nullptr, nullptr, nullptr);
    _carId.clear();
    ApplyFromEquip();
}

void WheelTextureRuntimeApplier::Bind(const std::string& carId, ICarPartEquipService* equip, IItemService* items,
                                      ISaveService* save, bool applyNow) {
    _carId = carId;
    // Set so that a later OnStart does not replace this car and these services.
    _bound = true;
    Connect(equip, items, save);
    if (applyNow) ApplyFromEquip();
}

void WheelTextureRuntimeApplier::Connect(ICarPartEquipService* equip, IItemService* items, ISaveService* save) {
    // Must run while _equip still holds the old service; afterwards that service could no longer
    // be unsubscribed. It also prevents a double subscription when the service stays the same.
    Unhook();
    _equip = equip ? equip : ServiceManager::Find<ICarPartEquipService>();
    _items = items ? items : ServiceManager::Find<IItemService>();
    _save = save ? save : ServiceManager::Find<ISaveService>();
    if (_equip) _equip->Changed.Subscribe(this, &WheelTextureRuntimeApplier::OnEquipChanged);
}

void WheelTextureRuntimeApplier::Unhook() {
    if (_equip) _equip->Changed.Unsubscribe(this);
}

void WheelTextureRuntimeApplier::OnEquipChanged(const std::string& carId) {
    // Until a car id is known, changes are ignored.
    if (!IsBlank(_carId) && EqualsIgnoreCase(_carId, carId)) ApplyFromEquip();
}

void WheelTextureRuntimeApplier::ApplyFromEquip() {
    if (!_save) return;
    // The id is kept once found, so later calls stay with this car even if the active vehicle
    // changes, until Bind or OnStart resets it.
    if (IsBlank(_carId)) _carId = _save->GetActiveVehicle();
    if (!_equip || !_items || !_save->HasOwnedItem(_carId, LocalOwner)) return;
    // An empty slot or a texture the car does not own gives null, which SetSlotTexture ignores.
    // The axle then keeps its present texture and is not reset.
    const auto fitted = [this](const std::string& slotId) {
        const std::string itemId = _equip->GetEquippedVariant(_carId, slotId);
        return IsOwnedWheelTextureForCar(itemId) ? TextureOf(itemId) : nullptr;
    };
    ApplyTextureFront(fitted(WheelTexSlotFront));
    ApplyTextureRear(fitted(WheelTexSlotRear));
}

void WheelTextureRuntimeApplier::ApplyFromEquip(const std::string& itemId) {
    // A blank id is filled from this car's trait here, not from the active vehicle as in the other
    // overload.
    if (IsBlank(_carId) && _save && _carTrait) _carId = _carTrait->id;
    if (IsBlank(_carId) || !_equip || !_items || itemId.empty()) return;
    if (_save) _save->AddOwnedItem(itemId, 1, LocalOwner);
    // The car's own texture list is not consulted on this route. A missing save skips the grant
    // but not the display.
    ApplyTextureAll(TextureOf(itemId));
}

bool WheelTextureRuntimeApplier::IsOwnedWheelTextureForCar(const std::string& itemId) const {
    const Save::CarStateSave* car = GarageRecords::FindCar(_save, _carId);
    return car && !IsBlank(itemId) && ContainsId(car->ownedWheelTextureIds, itemId);
}

TexturePtr WheelTextureRuntimeApplier::TextureOf(const std::string& itemId) const {
    const WheelTrait* wheel = _items->GetAnyAs<WheelTrait>(itemId);
    return wheel ? wheel->texture : nullptr;
}

void WheelTextureRuntimeApplier::Apply(const Renderers& renderers, const TexturePtr& tex) const {
    for (const Ref<Renderer>& renderer : renderers) {
        // A null renderer ends its loop at once, and the others are still handled.
        for (int slot = 0; renderer && slot < Count(renderer->materials); ++slot) SetSlotTexture(*renderer, slot, tex);
    }
}

void WheelTextureRuntimeApplier::ApplyTextureAll(const TexturePtr& tex) const {
    ApplyTextureFront(tex);
    ApplyTextureRear(tex);
}

bool WheelTextureRuntimeApplier::SetSlotTexture(Renderer& renderer, int slot, const TexturePtr& tex) const {
    const std::string* property = FirstProperty(renderer.materials[slot], textureProps);
    if (!property || !tex) return false;
    // The slot's existing block is read, changed and written back, so that a colour set earlier
    // survives. The material itself is not altered, and other renderers that share it keep their
    // look.
    PropertyBlock block = renderer.Block(slot);
    block.SetTexture(*property, tex);
    renderer.SetBlock(std::move(block), slot);
    return true;
}

void WheelTextureRuntimeApplier::SetSlotColor(Renderer& renderer, int slot) const {
    const std::string* property = FirstProperty(renderer.materials[slot], colorProps);
    if (!property) return;
    PropertyBlock block = renderer.Block(slot);
    block.SetColor(*property, wheelColor);
    renderer.SetBlock(std::move(block), slot);
}

void WheelTextureRuntimeApplier::ApplyTexture(const TexturePtr& tex) {
    Log::Info("wheel tex: {}", tex ? tex->name : "");
    // The cache is refilled only while empty, so renderers added after it was filled are not
    // visited.
    if (_renderers.empty()) CacheRenderers();
    if (_renderers.empty()) return;

    int hitRenderers = 0, hitMaterials = 0, texturesSet = 0;
    for (const Ref<Renderer>& renderer : _renderers) {
        const int hitsBefore = hitMaterials;
        for (int slot = 0; renderer && slot < Count(renderer->materials); ++slot) {
            if (!renderer->materials[slot] || !IsWheelTarget(*renderer, *renderer->materials[slot])) continue;
            ++hitMaterials;
            // A hit need not set a texture: with a null texture or no matching property it still
            // counts as a hit, and can still be coloured.
            if (SetSlotTexture(*renderer, slot, tex)) ++texturesSet;
            if (applyColorToo) SetSlotColor(*renderer, slot);
        }
        // Counts a renderer once, however many of its slots matched: two hits in three slots add 1
        // here and 2 to the materials.
        if (hitMaterials > hitsBefore) ++hitRenderers;
    }
    if (!debugLogs) return;
    Log::Info("[WheelTex] direct carId={} hitRenderers={} hitMats={} setTex={}", _carId, hitRenderers, hitMaterials,
              texturesSet);
}

bool WheelTextureRuntimeApplier::IsWheelTarget(const Renderer& renderer, const Material& material) const {
    const auto marksWheel = [this](const std::optional<std::string>& token) {
        return token && EqualsIgnoreCase(*token, tokenInside);
    };
    // A material name can only accept. If it has no token or another one, the object names still
    // decide.
    if (matchMaterialName && marksWheel(TryExtractTokenInside(material.name))) return true;
    if (!matchRendererObjectName) return false;
    // The nearest token upwards decides.
    for (Ref<Object> node = renderer.object(); node; node = node->Parent()) {
        // A mesh under "Paint(Wheel)" is a target even if the car above is "Paint(Body)"; with
        // those two swapped it is not.
        if (const auto token = TryExtractTokenInside(node->Name())) return marksWheel(token);
        // The walk ends after testing this component's own object, or after the renderer's object
        // when parents are not to be searched.
        if (!matchParentsUntilThis || node == &object()) break;
    }
    return false;
}

std::optional<std::string> WheelTextureRuntimeApplier::TryExtractTokenInside(const std::string& name) const {
    // Name and prefix are both lowered so that they match in any case: "Paint(Wheel)" gives
    // "wheel", which the caller compares ignoring case.
    return ExtractToken(ToLower(name), ToLower(tokenPrefix), tokenSuffix, true);
}
