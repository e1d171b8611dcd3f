/*
 * Replaces many meshes of a car with one for each keyword, in a visible pass and a shadows-only
 * pass. In both, TakeGroups collects the sources and switches them off, Merge joins them in the
 * root's space, and a new child carries the result. The visible pass runs first, and what it has
 * switched off is no longer open to the shadow pass. Separately, SkinedToMesh turns a skinned mesh
 * into a plain one.
 */
#include "game/vehicle/loading/MeshBatching.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/vehicle/VehicleLayers.h"
#include "game/vehicle/machine/MachineRot.h"

using namespace engine;

namespace {

struct Group {
    std::string keyword;
    std::vector<Ref<MeshRenderer>> sources;
};

// Counts mesh renderers whatever their names, so passing this test does not mean that a keyword
// will match.
bool HasEnoughMeshes(const Object& root) {
    return root.GetAllInChildren<MeshRenderer>().size() >= 2;
}

// Switches the sources off, and leaves out the groups that stay empty.
std::vector<Group> TakeGroups(const Object& root, const std::vector<std::string>& keywords) {
    std::vector<Group> groups;
    for (const std::string& keyword : keywords) {
        // An empty keyword is contained in every name and would take every mesh.
        if (!keyword.empty()) groups.push_back({keyword});
    }
    for (const auto& source : root.GetAllInChildren<MeshRenderer>()) {
        const Object& part = source->object();
        // Parts under a MachineRot stay separate, because once merged they could no longer move on
        // their own.
        if (&part == &root || !source->mesh || !source->IsEnabled() || part.GetInParents<MachineRot>()) continue;
        // The order of the keywords matters: with Chrome before Color, a part named Color_Chrome
        // goes to Chrome.
        Group* group = FindIf(groups, [&](const Group& g) { return ContainsIgnoreCase(part.Name(), g.keyword); });
        if (!group) continue;
        group->sources.push_back(source);
        // Otherwise the part would be drawn along with its merged copy. The IsEnabled test above
        // also relies on this to keep it out of a later pass.
        source->SetEnabled(false);
    }
    std::erase_if(groups, [](const Group& group) { return group.sources.empty(); });
    return groups;
}

// The normals are worked out anew over the merged mesh; its bounds follow its vertices by themselves, and the engine's
// vertices carry no tangents.
MeshPtr Merge(const Object& root, const Group& group, const std::string& namePrefix) {
    // Takes vertices from each source's space through the world into the root's. Under an
    // unrotated, unscaled root at x = 10, a part at x = 12 ends up at x = 2, so the result has to
    // hang on a child without an offset of its own.
    const Mat4 toRoot = root.transform().Matrix().Inverse();
    std::vector<CombineEntry> entries;
    entries.reserve(group.sources.size());
    for (const auto& source : group.sources) entries.push_back({source->mesh, toRoot * source->transform().Matrix()});
    const MeshPtr merged = Mesh::Combine(entries);
    merged->name = namePrefix + group.keyword;
    merged->RecalculateNormals();
    return merged;
}

}  // namespace

void CarOptimization::Init(CarLoadType loadType) {
    carLoadType = loadType;
    if (IsForShow(loadType)) return;
    DynamicBach& batcher = *GetInChildren<DynamicBach>();
    batcher.CombineMeshesByNames();
    batcher.CombineMeshesForShadows();
}

void DynamicBach::CombineMeshesByNames() {
    if (searchKeywords.empty()) return Log::Warning("Lütfen normal birleştirme için en az bir isim/kelime belirleyin!");
    if (!HasEnoughMeshes(object())) return Log::Warning("Birleştirmek için yeterli aktif alt obje bulunamadı!");
    for (const Group& group : TakeGroups(object(), searchKeywords)) {
        // The first source with a material lends its material and block to the whole group, so a
        // keyword suits parts that look alike.
        const auto* first = FindIf(group.sources, [](const auto& source) { return source->SharedMaterial(); });
        if (!first) continue;
        Object& child = object().AddChild("Combined_" + group.keyword);
        child.SetLayer(vehicle_layers::Player);
        auto& merged = child.Add<MeshRenderer>(Merge(object(), group, "Mesh_"), (*first)->SharedMaterial());
        // Shadows are left to the casters of the other pass.
        merged.shadowCasting = ShadowCasting::Off;
        merged.SetBlock((*first)->Block());
    }
    Log::Info("<color=green>Başarılı!</color> Normal objeler tek materyal ile birleştirildi.");
}

void DynamicBach::CombineMeshesForShadows() {
    if (shadowSearchKeywords.empty()) {
        return Log::Warning("Lütfen gölge birleştirmesi için en az bir isim/kelime belirleyin!");
    }
    if (!HasEnoughMeshes(object())) return Log::Warning("Gölge birleştirmesi için yeterli aktif alt obje bulunamadı!");
    for (const Group& group : TakeGroups(object(), shadowSearchKeywords)) {
        Object& child = object().AddChild("ShadowOnly_" + group.keyword);
        child.SetLayer(0);
        // Lit stands in when the shader is not found; ShadowsOnly keeps the mesh itself out of
        // view either way.
        const MaterialPtr material = Material::Create(Material::FindShader("Shadow Caster").value_or(Shader::Lit));
        auto& caster = child.Add<MeshRenderer>(Merge(object(), group, "ShadowMesh_"), material);
        caster.shadowCasting = ShadowCasting::ShadowsOnly;
        caster.receiveShadows = false;
    }
    Log::Info(
        "<color=yellow>Başarılı!</color> Belirtilen objeler sadece gölge dökülecek şekilde (Shadows Only) "
        "birleştirildi.");
}

// Bakes the current pose into a plain renderer on the same object, so later bone movement no
// longer shows. The skinned renderer goes last, because its mesh and materials are read first; a
// second call finds none and does nothing.
void SkinedToMesh::Convert() {
    const auto skinned = Get<SkinnedMeshRenderer>();
    if (!skinned) return;
    auto& frozen = object().GetOrAdd<MeshRenderer>();
    frozen.mesh = skinned->BakeMesh();
    frozen.materials = skinned->materials;
    frozen.shadowCasting = ShadowCasting::Off;
    skinned->DestroyComponent();
}
