// The authoring tool: what an editor's buttons would do.
#include <CLI/CLI.hpp>

#include "app/tools/Actions.h"
#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Files.h"
#include "game/tools/ObjectScreenshotter.h"

using namespace engine;

// NOLINTNEXTLINE(bugprone-exception-escape): only a mistake in the options throws outside the try, and ends it.
int main(int argc, char** argv) {
    CLI::App program("Prepares and checks Slipangle's data.");
    // Exactly one command has to be named.
    program.require_subcommand(1);
    // Set before the option is added, so that the platform's own folder stands unless --assets
    // replaces it.
    Files::assetFolder = Platform::AssetFolder();
    program.add_option("--assets", Files::assetFolder, "The asset folder to work on")->check(CLI::ExistingDirectory);

    program.add_subcommand("bake", "Bakes the prices into the data assets")->callback(tools::Bake);
    program.add_subcommand("types", "Lists the item types and the mission types")->callback(tools::ListTypes);
    program.add_subcommand("check", "Checks every field that names one of those types")->callback(tools::CheckTypes);

    // The options and the callback hold references to this object, and likewise to `map`, `factor`
    // and `key` below, so they must all outlive the parse.
    ObjectScreenshotter rig;
    CLI::App& pictures = *program.add_subcommand("pictures", "Photographs the items, one PNG each");
    pictures.add_option("folder", rig.savePath, "Where to write them")->capture_default_str();
    pictures.add_option("--item", rig.manuelType, "This item type alone");
    pictures.callback([&] { tools::TakePictures(rig); });

    std::string map;
    float factor = 0;
    CLI::App& probes = *program.add_subcommand("probes", "Multiplies a map's baked light probes");
    probes.add_option("map", map, "Such as Showroom")->required();
    probes.add_option("factor", factor, "2 doubles the light")->required();
    probes.callback([&] { tools::MultiplyProbes(map, factor); });

    std::string key;
    CLI::App& combine = *program.add_subcommand("combine", "Combines a template's meshes and reports the draws saved");
    combine.add_option("template", key, "Such as cars/garage/pipit")->required();
    combine.callback([&] { tools::Combine(key); });

    try {
        // Comes before the parse, since the commands look up content, such as the template to
        // combine, while it runs.
        content::RegisterContent();
        // The parse itself runs the chosen command's callback. A mistake in the options is
        // reported by the macro, while what a command throws reaches the catch below.
        CLI11_PARSE(program, argc, argv);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "slipangle-tools: {}\n", failure.what());
        return 1;
    }
}
