// The real program, on a copy of the data.
#include <gmock/gmock.h>

#include "content/maps/LightProbeSet.h"
#include "engine/core/Text.h"
#include "engine/render/PixelBuffer.h"
#include "engine/storage/Files.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// The copy follows links (-L), so the tool works on files of its own and not on the shipped ones.
// The assets path is set before the constructor body runs, although it is declared below it.
struct AuthoringTool : testing::Test {
    AuthoringTool() { EXPECT_EQ(std::system(fmt::format("cp -rL '{}' '{}'", Files::assetFolder, assets).c_str()), 0); }

    bool Run(const std::string& arguments) {
        const std::string log = Files::dataFolder + "/output";
        // The arguments reach the shell unquoted so that it splits them, which means that a path
        // among them needs its own quotes. Both output streams go to a file, because system
        // returns just the status.
        const int status = std::system(fmt::format("'{}/../slipangle-tools' --assets '{}' {} >'{}' 2>&1",
                                                   Files::assetFolder, assets, arguments, log)
                                           .c_str());
        output = Files::Read(log).value();
        return status == 0;
    }

    std::string DataFile(const std::string& name) const { return assets + "/data/" + name + ".json"; }

    std::string AllData() const {
        std::string contents;
        for (const std::string& file : Files::ListTree(assets + "/data"))
            contents += Files::Read(assets + "/data/" + file).value();
        return contents;
    }

    const std::string assets = Files::dataFolder + "/assets";
    std::string output;
};

}  // namespace

// The shipped data is already baked, so baking it again must leave the text as it was; the
// comparison at the end covers this and the refused commands together. Comparing inside
// EXPECT_TRUE keeps a failure from printing all the data.
TEST_F(AuthoringTool, ShippedDataIsBakedAndBadInputChangesNothing) {
    const std::string before = AllData();
    EXPECT_TRUE(Run("bake")) << output;
    for (const char* bad : {"", "probes Nowhere 2", "probes Showroom -1", "probes Showroom nan", "combine nothing",
                            "pictures --item x"}) {
        EXPECT_FALSE(Run(bad)) << bad;
        EXPECT_FALSE(output.empty()) << bad;
    }
    EXPECT_TRUE(AllData() == before);
}

TEST_F(AuthoringTool, AMisspeltTypeIsReportedWithItsFileAndField) {
    const std::string file = DataFile("classic/MissionSetting");
    Files::Write(file, Replace(Files::Read(file).value(), "KA COIN", "KACOIN"));
    EXPECT_FALSE(Run("check"));
    EXPECT_THAT(output,
                testing::ContainsRegex(
                    R"(classic/MissionSetting.json: allMission\.[0-9]+\.rewards\.[0-9]\.rewardType: "KACOIN")"));
}

TEST_F(AuthoringTool, MultipliesProbesCombinesMeshesAndTakesPictures) {
    // Reads the file again at each call, so it shows what the last run left there.
    const auto light = [&] {
        return FromJson<content::LightProbeSet>(Files::Read(DataFile("probes/Showroom")).value())
            ->probes.at(0)
            .coefficients[0];
    };
    const Vec3 before = light();
    const std::string file = Files::Read(DataFile("probes/Showroom")).value();
    EXPECT_TRUE(Run("probes Showroom 1")) << output;
    EXPECT_TRUE(Files::Read(DataFile("probes/Showroom")).value() == file);
    EXPECT_TRUE(Run("probes Showroom 2")) << output;
    EXPECT_EQ(light(), before * 2);

    EXPECT_TRUE(Run("combine cars/garage/pipit")) << output;
    // The pattern needs two digits without a leading zero, so at least 10 must be saved.
    EXPECT_THAT(output, testing::ContainsRegex("after: [1-9][0-9]+ saved"));

    EXPECT_TRUE(Run("pictures --item zing '" + Files::dataFolder + "'")) << output;
    const PixelBuffer picture = PixelBuffer::Load(Files::dataFolder + "/zing.png").value();
    // Alpha goes from 0 to 1 here: the corner must be fully transparent and a point on the item, a
    // third of the way down, fully opaque.
    EXPECT_EQ(picture.Pixel(0, 0).a, 0);
    EXPECT_EQ(picture.Pixel(picture.Width() / 2, picture.Height() / 3).a, 1);
}
