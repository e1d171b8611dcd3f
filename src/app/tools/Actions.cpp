/*
 * Carries out the authoring tool's commands, reporting through the log and throwing
 * std::runtime_error with the reason when one cannot go on. Checking the types comes before baking
 * prices, so unknown types stop a bake. The pictures and the light probes end up as files, while
 * combining meshes works on a throwaway instance and only reports its count of draws. For probes
 * and meshes, the command sets up the objects that a game component expects, lets the component do
 * the work and then reads the result back.
 */
#include "app/tools/Actions.h"

#include "content/maps/LightProbeSet.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "engine/platform/Window.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Files.h"
#include "game/classic/core/inventory/InventorySetting.h"
#include "game/tools/LightProbeMultiplier.h"
#include "game/tools/MeshCombiner.h"
#include "game/tools/ObjectScreenshotter.h"
#include "game/tools/PriceBaking.h"
#include "game/tools/TypeLists.h"

using namespace engine;

namespace tools {
namespace {

// The message is built before the call, even when the condition holds, so building it must be
// valid in both cases.
void Require(bool condition, const std::string& otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

// With every variant fitted, as the combiner takes them all.
int CountDraws(const Object& root) {
    int draws = 0;
    for (const auto& renderer : root.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        // One draw for each material that is set, and none without a mesh: a mesh with three
        // slots, one of them empty, adds 2.
        for (const MaterialPtr& material : renderer->materials) draws += renderer->mesh && material;
    }
    return draws;
}

}  // namespace

void Bake() {
    // Throws on an unknown type, so that no price is baked from such data.
    CheckTypes();
    const std::vector<std::string> rewritten = BakePrices();
    for (const std::string& path : rewritten) Log::Info("Rewrote {}", path);
    if (rewritten.empty()) Log::Info("The prices are up to date.");
}

void ListTypes() {
    Log::Info("Item types:\n  {}", Join(ItemListAttribute::Choices(), "\n  "));
    Log::Info("Mission types:\n  {}", Join(MissionListAttribute::Choices(), "\n  "));
}

void CheckTypes() {
    const std::vector<std::string> problems = FindUnknownTypes();
    Require(problems.empty(), "the data names unknown types:\n" + Join(problems, "\n"));
    Log::Info("Every item type and mission type in the data is known.");
}

void TakePictures(ObjectScreenshotter& rig) {
    rig.inventorySetting = &Assets::Require<InventorySetting>(InventorySetting::Path);
    std::vector<InventoryItem> items = rig.inventorySetting->itemTemplates;
    // Keeps the items whose icon is named under "pictures/", narrowed to the one type if that was
    // given. A type with a slash is left out because the type becomes the file's name below.
    std::erase_if(items, [&](const InventoryItem& item) {
        const bool hasModel = item.icon && item.icon->name.starts_with("pictures/");
        return !hasModel || (!rig.manuelType.empty() && item.itemType != rig.manuelType) ||
               Contains(item.itemType, "/");
    });
    Require(!items.empty(), "there is no item \"" + rig.manuelType + "\" with a model");
    Window::StartUnseenGraphics();
    if (!Files::CreateFolder(rig.savePath)) throw std::runtime_error(Files::LastError());
    for (const InventoryItem& item : items) {
        rig.currentPath = rig.savePath + "/" + item.itemType + ".png";
        Require(item.icon->texture->Pixels().SavePng(rig.currentPath), "cannot write " + rig.currentPath);
        rig.temp.push_back(item.icon);
    }
    Log::Info("Wrote {} pictures to {}", rig.temp.size(), rig.savePath);
}

void MultiplyProbes(const std::string& map, float factor) {
    // A factor of 0 would lose the light for good, as no later factor could bring it back.
    Require(std::isfinite(factor) && factor > 0, "the factor must be above 0");
    const std::string path = content::LightProbeSet::PathOf(map);
    // A map that is not found, or whose name holds a slash, leaves the environment without probes.
    // The Require below has to stop there, as `set` is dereferenced after it.
    auto* set = Contains(map, "/") ? nullptr : Assets::Load<content::LightProbeSet>(path);
    auto& environment = Object::Create(map).Add<Environment>();
    if (set) environment.probes.assign(set->probes.begin(), set->probes.end());
    Require(LightProbeMultiplier::ApplyMultiplier(factor), "the map \"" + map + "\" has no light probes");

    // A factor that changes no light leaves the file as it was written, layout and all.
    bool changed = false;
    for (std::size_t i = 0; i < set->probes.size(); ++i) {
        // Compared before the next line copies the new value over the old one. With a factor of 1
        // each pair is equal, and nothing is written.
        changed |= set->probes[i].coefficients != environment.probes[i].coefficients;
        set->probes[i] = {environment.probes[i]};
    }
    if (!changed) return;
    if (!Files::Write(Files::assetFolder + "/data/" + path + ".json", ToJson(*set, Json::Style::Indented) + "\n")) {
        throw std::runtime_error(Files::LastError());
    }
}

void Combine(const std::string& templateKey) {
    const Template source(templateKey);
    Require(static_cast<bool>(source), "there is no such template. These exist:\n" + Join(Template::Keys(), "\n"));
    // Under an inactive parent none of its components wake.
    Object& workbench = Object::Create("Workbench");
    workbench.SetActive(false);
    Object& instance = Instantiate(source, workbench);
    // Counted before combining, because the combined meshes are put under this same instance and
    // would be counted along with their sources. For that reason the second count starts from the
    // combined object alone.
    const int before = CountDraws(instance);
    instance.Add<MeshCombiner>().CombineMeshesByMaterial();
    const Ref<Object> combined = instance.Find("[Combined_Meshes]");
    Require(static_cast<bool>(combined), "the template has no meshes");
    const int after = CountDraws(*combined);
    Log::Info("{} draws before, {} after: {} saved.", before, after, before - after);
}

}  // namespace tools
