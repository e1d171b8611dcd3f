// How CarColorApplier finds what to paint.
#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "game/loadout/paint/CarColorApplier.h"
#include "game/loadout/paint/NameMatching.h"

using namespace engine;

// Names, profile entries and callers' channel names pass through here before groups and states are
// searched, since those searches respect case. With lowering off, "Color" and "color" are two
// channels.
std::string CarColorApplier::NormalizeKey(const std::string& paintType) const {
    return normalizeToLower ? ToLower(paintType) : paintType;
}

// With the default prefix and suffix, "Hood_Paint( Color )" gives "Color", or "color" when keys
// are lowered. No token gives an empty result, which callers treat as a reason to try keywords.
std::optional<std::string> CarColorApplier::TokenKey(const std::string& name) const {
    const std::optional<std::string> token = ExtractToken(name, tokenPrefix, tokenSuffix, trimSpaces);
    return token ? std::optional(NormalizeKey(*token)) : std::nullopt;
}

bool CarColorApplier::MatchesProfile(const Renderer& renderer, const CarPaintProfileEntry& entry) const {
    const std::string& name = renderer.object().Name();
    // A token settles the matter for an entry that uses tokens, so the keywords below cannot pull
    // the renderer into a second channel.
    if (const auto key = TokenKey(name); key && entry.usePaintToken) {
        return *key == NormalizeKey(entry.GetExpectedToken());
    }
    if (entry.matchRendererObjectName && ContainsAnyKeyword(name, entry.rendererNameKeywords)) return true;
    const auto hasKeyword = [&](const MaterialPtr& material) {
        return material && ContainsAnyKeyword(material->name, entry.materialNameKeywords);
    };
    // One fitting material is enough here; which slots are painted is decided later by
    // ResolveMaterialIndicesForProfile.
    return entry.matchMaterialName && std::any_of(renderer.materials.begin(), renderer.materials.end(), hasKeyword);
}

// Slots whose material name fits win. Failing that, the renderer is taken whole or not at all, and
// an empty result keeps it out of the channel.
std::vector<int> CarColorApplier::ResolveMaterialIndicesForProfile(const Renderer& renderer,
                                                                   const CarPaintProfileEntry& entry) const {
    const std::string expected = NormalizeKey(entry.GetExpectedToken());
    const auto belongs = [&](const std::string& materialName) {
        // A token in the material's name outranks the keywords, for and against.
        if (const auto key = TokenKey(materialName)) return *key == expected;
        return (entry.matchMaterialName && ContainsAnyKeyword(materialName, entry.materialNameKeywords)) ||
               (entry.matchRendererObjectName && ContainsAnyKeyword(materialName, entry.rendererNameKeywords));
    };
    std::vector<int> named, filled;
    for (int slot = 0; slot < Count(renderer.materials); ++slot) {
        // Empty slots are left out but still counted, so the indices stay the renderer's own. With
        // an empty slot 0, "Paint(Color)" in 1 and "Glass" in 2, `filled` is {1, 2} and `named` is
        // {1} for the token "Color".
        if (!renderer.materials[slot]) continue;
        filled.push_back(slot);
        if (belongs(renderer.materials[slot]->name)) named.push_back(slot);
    }
    if (!named.empty()) return named;

    const bool noMaterialKeywords = !entry.matchMaterialName || entry.materialNameKeywords.empty();
    // The whole renderer is meant if its own name carries the token, or if it has a single
    // material and the entry gives no material keywords to contradict that.
    const bool paintedWhole =
        TokenKey(renderer.object().Name()) == expected || (noMaterialKeywords && renderer.materials.size() == 1);
    return paintedWhole ? filled : std::vector<int>{};
}

void CarColorApplier::CollectPaintGroups() {
    // Cleared before the profile is checked, so a missing profile leaves no groups from an earlier
    // pass.
    paintGroups.clear();
    if (!carProfile || carProfile->entries.empty()) {
        Log::Warning("[{}] carProfile missing or empty.", object().Name());
        return;
    }
    const Inactive inactive = includeInactive ? Inactive::Include : Inactive::Skip;
    for (const Ref<Renderer>& renderer : GetAllInChildren<Renderer>(inactive)) CollectRenderer(*renderer);
}

// A renderer without a token can join several channels, each with slots of its own.
void CarColorApplier::CollectRenderer(Renderer& renderer) {
    const std::string& name = renderer.object().Name();
    for (const CarPaintProfileEntry& entry : carProfile->entries) {
        if (IsBlank(entry.paintType) || !MatchesProfile(renderer, entry)) continue;
        const std::vector<int> slots = ResolveMaterialIndicesForProfile(renderer, entry);
        if (slots.empty()) continue;

        const std::string key = NormalizeKey(entry.paintType);
        // Looked up again for each entry, because adding a group can move the others. Entries
        // whose types normalise to the same key share one group.
        PaintGroup* group = FindByPaintType(paintGroups, key, false);
        if (!group) group = &paintGroups.emplace_back(PaintGroup{key});
        group->items.push_back({name, key, renderer, slots});
        if (verboseLog) Log::Info("[{}] Matched Renderer '{}' => {}", object().Name(), name, entry.paintType);
        // Entries are tried in profile order, and a renderer with a token stops at the first that
        // gives it slots. So does one whose slots are all taken; with one of three taken, later
        // entries still get their turn.
        if (TokenKey(name) || slots.size() >= renderer.materials.size()) return;
    }
}
