/*
 * Resolves paint channels into shader values and writes them to the car's material slots. A full
 * apply waits briefly, clears the live states, has the paint groups collected, builds one state
 * per group from the save or the authored defaults, and then paints channel by channel. Groups,
 * states and stored records meet through the normalised channel key, so a key has to be normalised
 * before it is compared. Setters change the live state first, then repaint the channel from it,
 * and lay the same values over the stored state when saving is asked for.
 */
#include "game/loadout/paint/CarColorApplier.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "game/loadout/CarController.h"
#include "game/services/Ids.h"
#include "game/services/ServiceManager.h"
#include "game/services/item/ItemService.h"
#include "game/services/save/ISaveService.h"

using namespace engine;
using namespace Talvoric::Service;

using ChannelState = CarColorApplier::RuntimeChannelState;

namespace {

// In seconds. Appl looks at carTrait after this wait, so a trait assigned shortly after OnCreate
// still counts.
constexpr float FullApplyDelay = 0.01f;

// A channel's state, resolved into what its shaders take.
struct Look {
    Color color;
    CarColorApplier::FinishValues finish;
    TexturePtr skin;  // null when none is shown
    TexturePtr secondary;
    // Set when the option id is blank. An id that resolves to no texture leaves both this and
    // `secondary` unset, and the slot then keeps the secondary texture it has.
    bool secondaryOff = false;
};

// Starts from the slot's present block, so that what others wrote there survives.
void PaintSlot(Renderer& renderer, int slot, const Look& look, const CarPaintProfileEntry& entry) {
    const MaterialPtr material = renderer.SharedMaterial(slot);
    if (!material) return;
    PropertyBlock block = renderer.Block(slot);
    const auto setFloat = [&](const std::string& property, float value) {
        // A property that the slot's material lacks is skipped, so one profile entry can serve
        // materials with different shaders.
        if (material->HasProperty(property)) block.SetFloat(property, value);
    };
    const auto setTexture = [&](const std::string& property, const TexturePtr& texture) {
        // Null writes nothing. A skin that is switched off therefore stays in the block, and the
        // enabled flag of 0 is what hides it.
        if (texture && material->HasProperty(property)) block.SetTexture(property, texture);
    };
    if (material->HasProperty(entry.colorPropertyName)) block.SetColor(entry.colorPropertyName, look.color);
    setFloat(entry.metallicPropertyName, look.finish.metallic);
    setFloat(entry.smoothnessPropertyName, look.finish.smoothness);
    setFloat(entry.coatPropertyName, look.finish.coat);
    setFloat(entry.coatSmoothnessPropertyName, look.finish.coatSmoothness);
    setFloat(entry.skinEnabledPropertyName, look.skin ? 1 : 0);
    setTexture(entry.skinTexturePropertyName, look.skin);
    setTexture(entry.secondaryTexturePropertyName, look.secondary);
    // The block began as a copy of the present one and a null texture is not written, so without
    // this removal the earlier secondary texture would stay on the car.
    if (look.secondaryOff) block.Remove(entry.secondaryTexturePropertyName);
    renderer.SetBlock(std::move(block), slot);
}

}  // namespace

// Whatever is neither pearl nor metallic ends as matte. That includes a number from the save that
// names no finish, since SavedState casts it unchecked.
CarColorApplier::FinishValues CarColorApplier::DefaultChannelState::GetFinishValues(CarPaintFinishType finish) const {
    if (finish == CarPaintFinishType::Pearl) return pearl;
    return finish == CarPaintFinishType::Metallic ? metallic : matte;
}

// Tests whether a value was given, not what it is, so a `useSkin` of false and an empty id are
// copied too. The paint type is left alone, which keeps the state in its channel.
void CarColorApplier::ChannelValues::CopyInto(RuntimeChannelState& state) const {
    if (color) state.color = *color;
    if (finishType) state.finishType = *finishType;
    if (useSkin) state.useSkin = *useSkin;
    if (skinItemId) state.skinItemId = *skinItemId;
    if (secondaryOptionId) state.secondaryOptionId = *secondaryOptionId;
}

// The services are fetched before the apply starts, because Appl hands the save to its scope
// before it first waits.
void CarColorApplier::OnCreate() {
    _save = ServiceManager::Find<ISaveService>();
    _items = ServiceManager::Find<IItemService>();
    if (applyOnAwake) InitializeAndApply();
}

// What the car stores while it is being set up, up to this apply, is one write.
Routine CarColorApplier::Appl() {
    const SaveScope once(_save);
    co_await Seconds(FullApplyDelay);
    if (!carTrait) co_return;
    // Emptying the states is what makes the refresh below read the save again; with states left,
    // it would just repaint them.
    _runtimeStates.clear();
    RefreshTargetsAndReapply();
}

// Groups come first, because the initial states are made from them, one for each. States that
// already exist are kept, and with them the previews they hold.
void CarColorApplier::RefreshTargetsAndReapply() {
    CollectPaintGroups();
    if (_runtimeStates.empty()) BuildInitialRuntimeState();
    ApplyAll();
}

// A car that is only shown wears its defaults, and they become its stored paint, all channels in one write.
void CarColorApplier::BuildInitialRuntimeState() {
    const bool isPlayers = carTrait && IsOwnedOrActiveCar(_save, carTrait->id);
    const SaveScope once(_save);
    for (const PaintGroup& group : paintGroups) {
        // The save is consulted just for a car that is owned or active; otherwise the default is
        // used and replaces what was stored.
        const std::optional<ChannelState> saved = isPlayers ? SavedState(group.paintType) : std::nullopt;
        _runtimeStates.push_back(saved ? *saved : DefaultState(group.paintType));
        // Store ignores channels that are not in persistChannels, so their default is built anew
        // at each full apply.
        if (!saved) Store(_runtimeStates.back());
    }
}

// Loading and storing both take the id from here, so they address the same record. It is empty
// while no trait is set.
std::string CarColorApplier::GetSaveCarId() const {
    return carTrait ? FirstNotBlank(carTrait->carId, carTrait->id) : std::string();
}

// Expects a normalised key and normalises the listed names itself. It is false without a save
// service, which is why SavedState and Store can use `_save` without a check of their own.
bool CarColorApplier::IsStored(const std::string& key) const {
    const auto isKey = [&](const std::string& channel) { return NormalizeKey(channel) == key; };
    return _save && std::any_of(persistChannels.begin(), persistChannels.end(), isKey);
}

const CarColorApplier::DefaultChannelState* CarColorApplier::GetDefaultChannel(const std::string& key) const {
    return FindIf(defaultChannels, [&](const auto& channel) { return NormalizeKey(channel.paintType) == key; });
}

ChannelState CarColorApplier::DefaultState(const std::string& key) const {
    ChannelState state;
    // Copies just the base part of the authored channel. Its finish values and fallback skin stay
    // behind, and PaintChannel looks them up again.
    if (const ChannelState* authored = GetDefaultChannel(key)) state = *authored;
    // The authored spelling may differ from the key, for example "Color" against "color" when keys
    // are lowered, and states are later found by exact comparison.
    state.paintType = key;
    return state;
}

// Empty when the channel is not persisted, when there is no save service, or when the car has no
// record for it. A colour that cannot be parsed becomes white, and the rest of the record still
// counts.
std::optional<ChannelState> CarColorApplier::SavedState(const std::string& key) const {
    const auto* record = IsStored(key) ? _save->TryGetCarPaintChannel(GetSaveCarId(), key) : nullptr;
    if (!record) return std::nullopt;
    return ChannelState{key,
                        Color::Parse(record->colorHtml).value_or(Color::White),
                        static_cast<CarPaintFinishType>(record->finishType),
                        record->useSkin,
                        record->skinItemId,
                        record->secondaryOptionId};
}

// Writes the whole channel, so the caller must pass a complete state. The colour goes out as text
// and the finish as its number, the forms that SavedState turns back.
void CarColorApplier::Store(const RuntimeChannelState& state) {
    if (!IsStored(state.paintType)) return;
    _save->SaveCarPaintChannel(GetSaveCarId(), state.paintType, "#" + state.color.HexRgba(),
                               static_cast<int>(state.finishType), state.useSkin, state.skinItemId,
                               state.secondaryOptionId);
}

const ChannelState* CarColorApplier::GetRuntimeState(const std::string& paintType) const {
    return FindByPaintType(_runtimeStates, NormalizeKey(paintType), false);
}

// Falls back on the authored default, so there is a usable state even for a channel that was not
// saved.
ChannelState CarColorApplier::GetStoredState(const std::string& paintType) const {
    const std::string key = NormalizeKey(paintType);
    return SavedState(key).value_or(DefaultState(key));
}

void CarColorApplier::SetChannelValues(const std::string& paintType, const ChannelValues& values, bool applyNow,
                                       bool saveNow) {
    const std::string key = NormalizeKey(paintType);
    ChannelState* live = FindByPaintType(_runtimeStates, key, false);
    // A channel without a live state gets a new one that starts white and matte, and the given
    // values go on top. This must precede the apply, which reads the live state.
    values.CopyInto(live ? *live : _runtimeStates.emplace_back(ChannelState{key}));
    if (applyNow) ApplyChannel(key);
    if (!saveNow) return;
    // Starts from the stored state, not the live one. If a skin is being previewed while a colour
    // is saved, the record gets the new colour and keeps its old skin.
    ChannelState stored = GetStoredState(key);
    values.CopyInto(stored);
    Store(stored);
}

// Just the named value is given, so the channel's finish, skin and secondary option stay as they
// are, live and stored. The other setters work the same way.
void CarColorApplier::SetColorOnly(const std::string& paintType, Color color) {
    SetChannelValues(paintType, {.color = color}, true, true);
}

void CarColorApplier::SetFinishOnly(const std::string& paintType, CarPaintFinishType finishType) {
    SetChannelValues(paintType, {.finishType = finishType}, true, true);
}

// Flag and id are both given, so passing false with an empty id also clears the remembered skin.
void CarColorApplier::SetSkinOnly(const std::string& paintType, bool useSkin, const std::string& skinItemId) {
    SetChannelValues(paintType, {.useSkin = useSkin, .skinItemId = skinItemId}, true, true);
}

void CarColorApplier::SetSecondaryOnly(const std::string& paintType, const std::string& secondaryOptionId) {
    SetChannelValues(paintType, {.secondaryOptionId = secondaryOptionId}, true, true);
}

void CarColorApplier::ApplyAll() {
    for (const ChannelState& state : _runtimeStates) ApplyChannel(state.paintType);
}

void CarColorApplier::ApplyChannel(const std::string& paintType) {
    const std::string key = NormalizeKey(paintType);
    const std::string& car = object().Name();
    const PaintGroup* group = FindByPaintType(paintGroups, key, false);
    const ChannelState* state = GetRuntimeState(key);
    // With both missing, the message names the group. This is logged in verbose mode alone, while
    // a missing profile or entry is reported regardless.
    if (!group || !state) {
        if (verboseLog) Log::Warning("[{}] {} not found: {}", car, group ? "Runtime state" : "Group", key);
    } else if (!carProfile) {
        Log::Warning("[{}] carProfile missing.", car);
    } else if (const CarPaintProfileEntry* entry = carProfile->TryGetProfile(key, true)) {
        PaintChannel(*group, *state, *entry);
    } else {
        Log::Warning("[{}] Paint profile entry not found for: {}", car, key);
    }
}

TexturePtr CarColorApplier::ResolveSkinTexture(const std::string& skinItemId) const {
    if (!_items) return nullptr;
    if (!allowUnownedSkinPreview && _save && !_save->HasOwnedItem(skinItemId, LocalOwner)) return nullptr;
    const Item::VinilsTrait* vinyl = _items->GetSkin(skinItemId);
    return vinyl ? vinyl->skinTexture : nullptr;
}

void CarColorApplier::PaintChannel(const PaintGroup& group, const RuntimeChannelState& state,
                                   const CarPaintProfileEntry& entry) {
    const DefaultChannelState* defaults = GetDefaultChannel(state.paintType);
    Look look{.color = state.color, .secondaryOff = IsBlank(state.secondaryOptionId)};
    // Without an authored channel the struct's own values hold for any finish: metallic 0,
    // smoothness 0.5 and no coat.
    if (defaults) look.finish = defaults->GetFinishValues(state.finishType);
    if (state.useSkin) look.skin = ResolveSkinTexture(state.skinItemId);
    // The fallback stands in when the chosen skin yields no texture. If that is null as well,
    // PaintSlot writes 0 to the enabled flag and the plain colour shows.
    if (state.useSkin && !look.skin && defaults) look.skin = defaults->fallbackSkinTexture;
    if (const auto* option = carTrait ? carTrait->GetPaintOption(state.secondaryOptionId) : nullptr) {
        look.secondary = option->paintTexture;
    }

    for (const PaintItem& item : group.items) {
        const bool ofOtherChannel = TokenKey(item.objectName).value_or(state.paintType) != state.paintType;
        if (!item.targetRenderer || ofOtherChannel) continue;
        for (int slot : item.materialIndices) PaintSlot(*item.targetRenderer, slot, look, entry);
    }
}
