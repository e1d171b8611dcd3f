#include "game/tools/PriceBaking.h"

#include <algorithm>
#include <stdexcept>

#include "engine/storage/Files.h"
#include "game/classic/core/inventory/InventorySetting.h"
#include "game/classic/core/records/CarCustomizeSetting.h"
#include "game/classic/menu/store/StoreBundles.h"
#include "game/tools/EconomySetting.h"

using namespace engine;

namespace {

struct Rewrite {
    std::string path, before, after;
};

std::string FileOf(std::string_view assetPath) {
    return Files::assetFolder + "/data/" + std::string(assetPath) + ".json";
}

std::string ReadFile(const std::string& path) {
    std::optional<std::string> text = Files::Read(path);
    if (!text) throw std::runtime_error(Files::LastError());
    return std::move(*text);
}

// The loader only logs a mistyped field and goes on with its default, which would be baked as a price.
void RequireWellFormed(Asset& asset) {
    const std::string path = FileOf(asset.assetPath);
    const Json json = Json::Parse(ReadFile(path)).value_or(Json{});
    ReadContext context;
    Archive archive(json, context);
    asset.Fields(archive);
    archive.ReportUnknownKeys();
    if (!context.problems.empty()) throw std::runtime_error(path + ": " + context.problems.front());
}

Json Snapshot(Asset& asset) {
    Json json = Json::Object();
    Archive archive(json);
    asset.Fields(archive);
    return json;
}

// Carries into `file` only what differs between two snapshots, so that the rest keeps its authored form.
void ApplyChanges(Json& file, const Json& before, const Json& after) {
    if (before.Dump() == after.Dump()) return;
    const bool sameShape = file.type == after.type && before.items.size() == after.items.size();
    if (sameShape && after.type == Json::Type::Object) {
        for (std::size_t i = 0; i < after.keys.size(); ++i) {
            if (before.items[i].Dump() == after.items[i].Dump()) continue;
            if (!file.Find(after.keys[i])) file.Set(after.keys[i], {});
            ApplyChanges(*file.Find(after.keys[i]), before.items[i], after.items[i]);
        }
    } else if (sameShape && after.type == Json::Type::Array && file.items.size() == after.items.size()) {
        for (std::size_t i = 0; i < after.items.size(); ++i)
            ApplyChanges(file.items[i], before.items[i], after.items[i]);
    } else if (after.type == Json::Type::Array && file.type == after.type && !before.items.empty() &&
               file.items.size() == before.items.size() && after.items.size() > before.items.size()) {
        // What was added takes the authored form of the first element, such as the names of its enums.
        for (std::size_t i = 0; i < before.items.size(); ++i)
            ApplyChanges(file.items[i], before.items[i], after.items[i]);
        for (std::size_t i = before.items.size(); i < after.items.size(); ++i) {
            Json element = file.items.front();
            ApplyChanges(element, before.items.front(), after.items[i]);
            file.items.push_back(std::move(element));
        }
    } else {
        file = after;
    }
}

using PartList = CarCustomizeSetting::CarPart;

// A car on the price list that has no parts yet gets the first car's list of parts, to be priced by the bake. Gives
// the new lists' places.
std::vector<std::size_t> AddMissingPartLists(const EconomySetting& economy) {
    std::vector<std::size_t> added;
    if (!economy.carCustomizeSetting) return added;
    std::vector<PartList>& lists = economy.carCustomizeSetting->carPartSettings;
    for (const EconomySetting::CarEconomy& car : economy.carEconomy) {
        if (std::ranges::any_of(lists, [&](const PartList& list) { return list.CarType == car.ItemType; })) continue;
        if (lists.empty()) throw std::runtime_error("there are no parts to copy for " + car.ItemType);
        added.push_back(lists.size());
        lists.push_back({car.ItemType, lists.front().partSettings});
    }
    return added;
}

// The bake prices only a part's first line. A further one, such as the coin price of a spoiler, keeps the share of
// the first that it has on the car the list was copied from.
void ScaleFurtherLines(std::vector<PartList>& lists, const std::vector<std::size_t>& added) {
    for (const std::size_t index : added) {
        std::vector<PartList::CarPartSetting>& parts = lists[index].partSettings;
        const std::vector<PartList::CarPartSetting>& model = lists.front().partSettings;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (model[i].buyInfos.empty() || model[i].buyInfos.front().amount == 0) continue;
            const long long first = model[i].buyInfos.front().amount;
            for (std::size_t line = 1; line < parts[i].buyInfos.size(); ++line) {
                parts[i].buyInfos[line].amount =
                    static_cast<int>(model[i].buyInfos[line].amount * parts[i].buyInfos.front().amount / first);
            }
        }
    }
}

void WriteAllOrNone(const std::vector<Rewrite>& rewrites) {
    for (std::size_t i = 0; i < rewrites.size(); ++i) {
        if (Files::Write(rewrites[i].path, rewrites[i].after)) continue;
        const std::string reason = Files::LastError();
        while (i-- > 0) Files::Write(rewrites[i].path, rewrites[i].before);
        throw std::runtime_error(reason);
    }
}

}  // namespace

std::vector<std::string> BakePrices() {
    EconomySetting& economy = Assets::Require<EconomySetting>(EconomySetting::Path);
    RequireWellFormed(economy);
    std::vector<std::pair<Asset*, Json>> targets;
    for (Asset* asset :
         std::array<Asset*, 3>{economy.carCustomizeSetting, economy.inventorySetting, economy.storeBundleSettings}) {
        if (!asset) continue;
        RequireWellFormed(*asset);
        targets.emplace_back(asset, Snapshot(*asset));
    }
    const std::vector<std::size_t> added = AddMissingPartLists(economy);
    economy.Setup();
    ScaleFurtherLines(economy.carCustomizeSetting->carPartSettings, added);

    std::vector<Rewrite> rewrites;
    std::vector<std::string> paths;
    for (const auto& [asset, before] : targets) {
        const Json after = Snapshot(*asset);
        if (after.Dump() == before.Dump()) continue;
        const std::string text = ReadFile(paths.emplace_back(FileOf(asset->assetPath)));
        Json file = Json::Parse(text).value();
        ApplyChanges(file, before, after);
        rewrites.push_back({paths.back(), text, file.Dump(Json::Style::Indented) + "\n"});
    }
    WriteAllOrNone(rewrites);
    return paths;
}
