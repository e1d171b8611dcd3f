/*
 * Sorts the submeshes of all child renderers by material, then builds one combined mesh and one
 * child object for each material. The source objects are switched off last, once their
 * replacements exist.
 */
#include "game/tools/MeshCombiner.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

void MeshCombiner::CombineMeshesByMaterial() {
    const Mat4 worldToLocal = transform().Matrix().Inverse();
    OrderedMap<MaterialPtr, std::vector<CombineEntry>> groups;
    std::vector<Ref<Object>> sources;
    for (const auto& renderer : GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (!renderer->mesh) continue;
        // Stops at the shorter of the two lists: three materials on a mesh with two submeshes use
        // slots 0 and 1.
        for (int slot = 0; slot < Count(renderer->materials) && slot < Count(renderer->mesh->subMeshes); ++slot) {
            const MaterialPtr& material = renderer->materials[slot];
            if (material)
                groups[material].push_back({renderer->mesh, worldToLocal * renderer->transform().Matrix(), slot});
        }
        AddOnce(sources, &renderer->object());
    }
    // Returns before anything is created or deactivated.
    if (groups.IsEmpty()) return Log::Warning("Birleştirilecek uygun Mesh bulunamadı.");

    Object& combined = object().AddChild("[Combined_Meshes]");
    for (const auto& [material, entries] : groups) {
        const MeshPtr mesh = Mesh::Combine(entries);
        mesh->name = "CombinedMesh_" + material->name;
        combined.AddChild("Combined_" + material->name).Add<MeshRenderer>(mesh, material);
    }
    for (const auto& source : sources) {
        // This object may be a source itself, and switching it off would hide the combined
        // children with it.
        if (source != &object()) source->SetActive(false);
    }
    Log::Info("<color=green>Başarılı!</color> {} obje pasife alındı ve {} materyal grubuna göre birleştirildi.",
              sources.size(), groups.Count());
}
