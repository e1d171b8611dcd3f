/*
 * Checks that the marked text fields of the JSON data name an item or mission type that exists.
 * The two attributes each supply a list of names, taken from a settings asset, and the paths of
 * the fields bound to it. FindUnknownTypes gives each pair to a Check, which parses the files on
 * disk, walks every path through them and adds its problems to one shared list of lines.
 */
#include "game/tools/TypeLists.h"

#include <fmt/core.h>

#include <span>

#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "game/classic/core/inventory/InventorySetting.h"
#include "game/missions/progress/MissionSetting.h"

using namespace engine;

namespace {

struct Check {
    const char* kind;
    std::vector<std::string> choices;
    ReadContext findings{};

    // Follows one path down the tree and tests the strings at its end. An object key uses up a
    // step and a list index does not: for "cars.type", key cars leaves "type", index 0 leaves it
    // as it is, and key type leaves nothing, so that string is tested. A path that ends at a list
    // tests the strings in it. A missing key or an empty string is no problem.
    void Walk(const Json& node, std::span<const std::string> path) {
        if (node.type == Json::Type::String && path.empty() && !node.text.empty() && !Contains(choices, node.text)) {
            findings.Report(fmt::format("\"{}\" is no {} type", node.text, kind));
        }
        const bool isList = node.type == Json::Type::Array;
        for (int i = 0; i < Count(node.items); ++i) {
            // The test for an empty path must come first, since both path[0] and the subspan below
            // need a step to be left.
            if (!isList && (path.empty() || (path[0] != "*" && path[0] != node.keys[i]))) continue;
            findings.trail.push_back(isList ? std::to_string(i) : node.keys[i]);
            Walk(node.items[i], path.subspan(isList ? 0 : 1));
            findings.trail.pop_back();
        }
    }

    void Run(const std::vector<MarkedFields>& marked, std::vector<std::string>& lines) {
        for (const auto& [asset, paths] : marked) {
            const std::string file = asset + ".json";
            // A file that cannot be read counts as empty text, so it gets the same message as one
            // that does not parse.
            const std::optional<Json> json =
                Json::Parse(Files::Read(Files::assetFolder + "/data/" + file).value_or(""));
            if (!json) findings.problems.push_back("missing, or not JSON");
            for (const std::string& path : paths) Walk(json.value_or(Json{}), Split(path, '.'));
            // The exchange empties the findings, so that the next asset does not report these
            // again under its own name.
            for (const std::string& problem : std::exchange(findings.problems, {}))
                lines.push_back(file + ": " + problem);
        }
    }
};

}  // namespace

std::vector<std::string> ItemListAttribute::Choices() {
    return Assets::Require<InventorySetting>(InventorySetting::Path).allItemString();
}

std::vector<MarkedFields> ItemListAttribute::Marked() {
    return {
        {"classic/AllCarData", {"cars.type", "cars.baseType"}},
        {"classic/CarCustomizeSetting",
         {"carPartSettings.CarType", "carPartSettings.partSettings.buyInfos.ItemType",
          "carColorSetting.partSettings.buyInfos.ItemType", "carUpgradeSettingWithCars.carType",
          "carUpgradeSettingWithCars.*.itemType"}},
        {"classic/CarCustomizeUISetting", {"carsUIData.carType"}},
        {"classic/CareerLevels", {"CareerSettings.carType"}},
        {"classic/SpecialLevels", {"CareerSettings.carType"}},
        {"classic/EconomySetting", {"*.Data.ItemType", "carEconomy.ItemType", "carEconomy.basePrice.Data.ItemType"}},
        {"classic/InventorySetting",
         {"itemTemplates.sellPrice.Type", "caseBundles.type", "caseBundles.caseItems.itemsType"}},
        {"classic/MissionSetting", {"*.rewards.rewardType"}},
        {"classic/StoreBundles", {"*.*.Type", "*.StoreItem.itemType"}}};
}

std::vector<std::string> MissionListAttribute::Choices() {
    return Assets::Require<MissionSetting>(MissionSetting::Path).missionType;
}

std::vector<MarkedFields> MissionListAttribute::Marked() {
    return {{"classic/MissionSetting", {"*.taskType"}}, {"classic/Events", {"*.goals.type"}}};
}

std::vector<std::string> FindUnknownTypes() {
    std::vector<std::string> lines;
    Check{"item", ItemListAttribute::Choices()}.Run(ItemListAttribute::Marked(), lines);
    Check{"mission", MissionListAttribute::Choices()}.Run(MissionListAttribute::Marked(), lines);
    return lines;
}
