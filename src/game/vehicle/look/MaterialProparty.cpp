/*
 * Walks the object tree below the component once at start and writes a dual-tone block to each
 * renderer whose object name matches an entry. The asset's entries go first and the component's
 * own second, so the later write decides.
 */
#include "game/vehicle/look/MaterialProparty.h"

#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/vehicle/look/ProMaterialBlock.h"

using namespace engine;

void MaterialProparty::OnStart() {
    if (Carcustomize) WriteMatches(object(), Carcustomize->proMaterials, true);
    WriteMatches(object(), proMaterials, false);
}

void MaterialProparty::WriteMatches(Object& from, const Entries& entries, bool overrideAo) const {
    for (int i = 0; i < Count(entries); ++i) {
        const std::string& name = entries[i].name;
        // An empty name would be found in every object's name, so it is skipped.
        if (!name.empty() && Contains(from.Name(), name)) OnProMaterialMatched(from, i, entries, overrideAo);
    }
    for (const auto& child : from.Children()) WriteMatches(*child, entries, overrideAo);
}

void MaterialProparty::OnProMaterialMatched(Object& matchedObject, int index, const Entries& entries,
                                            bool overrideAo) const {
    Ref<Renderer> renderer = matchedObject.Get<MeshRenderer>();
    if (!renderer) renderer = matchedObject.Get<SkinnedMeshRenderer>();
    if (!renderer) return;
    // A copy, so the changed Ao and IsSkin do not reach the entry, which may belong to the shared
    // asset.
    ProMaterial values = entries.at(index).proMat;
    if (overrideAo) values.Ao = overideAOTex;
    values.IsSkin = values.Skin != nullptr;
    renderer->SetBlock(DualToneBlock(values, values.DualOn));
}
