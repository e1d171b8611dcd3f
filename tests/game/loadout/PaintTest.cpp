/*
 * Checks how CarColorApplier finds the materials of a paint channel by name, which paint it puts
 * on them, and what it writes to the save. SetUp prepares the catalogue and a profile, and Spawn
 * builds a car whose single body renderer belongs to the Color channel. Tests then compare the two
 * ends: Shown reads the property block on that body, while Stored reads the record back from disk.
 * The difference between them is what tells a preview from a confirmed value.
 */
#include "engine/render/MeshRenderer.h"
#include "game/loadout/paint/CarColorApplier.h"
#include "game/loadout/paint/NameMatching.h"
#include "game/services/ServicesFixture.h"

namespace test {
namespace {

// Makes a separate texture on each call, so comparing pointers is enough to tell the vinyl from
// the pattern.
TexturePtr AnyTexture() {
    return Texture::Generate(1, 1, [](PixelBuffer&) {});
}

// A car that is blue by default, with one vinyl and one pattern.
class Paint : public ServicesFixture {
protected:
    void SetUp() override {
        trait.paintOptions = {{"carbon", carbon}};
        AddItem<VinilsTrait>("flames", Money(10)).skinTexture = flames;
        // Color has no keywords, so it is joined by token alone. Glass looks at material names and
        // Rim at the names of objects.
        profile.entries = {{.paintType = "Color"},
                           {.paintType = "Glass", .matchMaterialName = true, .materialNameKeywords = {"Window"}},
                           {.paintType = "Rim", .matchRendererObjectName = true, .rendererNameKeywords = {"Spoke"}}};
        StartServices();
    }

    // May be called again within a test: applier and body then refer to the new car.
    void Spawn() {
        Build("Car", [this](Object& root) {
            applier = root.Add<CarColorApplier>();
            applier->carTrait = &trait;
            applier->carProfile = &profile;
            applier->defaultChannels.emplace_back().color = Color::Blue;
            body = AddRenderer("Body Paint(Color)", {"Paint"});
        });
        RunFrames(2);
    }

    // Hangs the renderer under the applier's object, so the applier must have been set first.
    Renderer& AddRenderer(const std::string& name, const std::vector<std::string>& materials) {
        auto& renderer = applier->object().AddChild(name).Add<MeshRenderer>();
        for (const auto& material : materials)
            renderer.materials.push_back(Material::Create(Shader::CarPaint, material));
        return renderer;
    }

    const PropertyBlock& Shown() const { return body->Block(0); }
    static CarPaintChannelState Stored() { return SaveOnDisk().carPaint.vehicles.at(0).channels.at(0); }

    CarTrait& trait = AddCar("car");
    CarPaintProfileDatabase profile;
    TexturePtr carbon = AnyTexture(), flames = AnyTexture();
    Ref<CarColorApplier> applier;
    Ref<Renderer> body;
};

TEST(PaintKeywords, MatchWholeWordsOnly) {
    // An underscore, a digit or a capital after a small letter ends a word, and case is ignored.
    // "carbody" has no such border, and a blank keyword matches nothing, not even a blank name.
    for (const char* name : {"Car_Body_01", "CarBody", "Body2", "bodywork BODY"}) {
        EXPECT_TRUE(ContainsAnyKeyword(name, {" ", "Body"})) << name;
    }
    for (const char* name : {"Bodywork", "carbody", " "}) EXPECT_FALSE(ContainsAnyKeyword(name, {" ", "Body"})) << name;
}

TEST_F(Paint, RenderersJoinChannelsByTokenOrKeyword) {
    Spawn();
    struct Case {
        std::string name;
        std::vector<std::string> materials;
        std::string slots;
    };
    // A token on the object takes all its slots, unless a material carries the token too: then
    // just that slot counts, as for Hood. A token beats a keyword, does nothing on a material
    // alone, and minds its case. In the last case "Spoke_2" narrows Rim to slot 2 in the same way.
    const Case cases[] = {
        {"Door Paint( Color )", {"A", "B", "C"}, "Color0 Color1 Color2 "},
        {"Hood Paint(Color)", {"A", "Chrome Paint(Color)"}, "Color1 "},
        {"Spoke Paint(Glass)", {"A"}, "Glass0 "},
        {"Trim", {"Trim Paint(Color)"}, ""},
        {"Sill Paint(color)", {"A"}, ""},
        {"Spoke", {"A"}, "Rim0 "},
        {"Spoke set", {"SideWindow", "A", "Spoke_2"}, "Glass0 Rim2 "},
    };
    for (const Case& c : cases) {
        const Renderer& renderer = AddRenderer(c.name, c.materials);
        applier->RefreshTargetsAndReapply();
        std::string slots;
        for (const auto& group : applier->PaintGroups()) {
            // The renderer was added last, so it can only be the last item of a group; groups that
            // end in an older one are skipped.
            if (group.items.back().targetRenderer != &renderer) continue;
            for (int slot : group.items.back().materialIndices) slots += fmt::format("{}{} ", group.paintType, slot);
        }
        EXPECT_EQ(slots, c.slots) << c.name;
    }
}

TEST_F(Paint, OnlyAnOwnedCarWearsItsSavedPaint) {
    save->SaveCarPaintChannel("car", "Color", "#FF000080", 2, true, "flames", "CARBON");
    // Being the active vehicle makes the car count as owned, whatever the case of the id.
    save->SetActiveVehicle("CAR");
    Spawn();
    // The last pair of digits is the alpha: hexadecimal 80 is 128.
    EXPECT_EQ(Shown().GetColor("_BaseColor"), Color::Bytes(255, 0, 0, 128));
    EXPECT_EQ(Shown().GetFloat("_CoatMask"), 1);
    EXPECT_EQ(Shown().GetFloat("_UseSkin"), 1);
    EXPECT_EQ(Shown().GetTexture("_BaseMap"), flames);
    EXPECT_EQ(Shown().GetTexture("_DetailMap"), carbon);

    save->SetActiveVehicle("");
    Spawn();
    EXPECT_EQ(Shown().GetColor("_BaseColor"), Color::Blue);
    // The default is written to disk as well and takes the place of the red.
    EXPECT_EQ(Stored().colorHtml, "#0000FFFF");
}

TEST_F(Paint, ABadRecordShowsWhiteWithoutASkin) {
    save->SaveCarPaintChannel("car", "Color", "nonsense", 3, true, "gone", "");
    save->AddOwnedItem("car", 1, "0");
    Spawn();
    // A colour that cannot be read turns white. The skin is switched on in the record, but its
    // item does not exist, so it stays off.
    EXPECT_EQ(Shown().GetColor("_BaseColor"), Color::White);
    EXPECT_EQ(Shown().GetFloat("_Smoothness"), 0.25f);
    EXPECT_EQ(Shown().GetFloat("_UseSkin"), 0);
}

TEST_F(Paint, ConfirmingOneValueDoesNotSaveAnotherPreview) {
    save->AddOwnedItem("car", 1, "0");
    Spawn();
    // The last argument keeps this from being saved. The colour set next is saved, and must
    // neither store the skin nor take it off the car.
    applier->SetChannelValues("Color", {.useSkin = true, .skinItemId = "flames"}, true, false);
    applier->SetColorOnly("Color", Color::Red);
    applier->RefreshTargetsAndReapply();
    EXPECT_EQ(Shown().GetFloat("_UseSkin"), 1);
    EXPECT_EQ(Stored().skinItemId, "");

    applier->SetChannelValues("Color", {.color = Color::Green}, true, false);
    applier->SetSkinOnly("Color", false, "");
    // Red and not the previewed green: confirming the skin wrote nothing else.
    EXPECT_EQ(Stored().colorHtml, "#FF0000FF");

    // Starting afresh drops the previewed green and shows what was saved.
    applier->InitializeAndApply();
    RunFrames(2);
    EXPECT_EQ(Shown().GetColor("_BaseColor"), Color::Red);
}

TEST_F(Paint, SwitchingThePatternOffRemovesItAndNothingElse) {
    Spawn();
    PropertyBlock block = Shown();
    // Stands for a value that someone else put in the block. It must still be there at the end, so
    // the pattern cannot be removed by clearing the whole block.
    block.SetFloat("_Dual_On", 1);
    body->SetBlock(block, 0);
    applier->SetSecondaryOnly("Color", "carbon");
    // An unknown id leaves the current pattern in place; an empty one takes it off.
    applier->SetSecondaryOnly("Color", "unknown");
    EXPECT_EQ(Shown().GetTexture("_DetailMap"), carbon);
    applier->SetSecondaryOnly("Color", "");
    EXPECT_FALSE(Shown().Has("_DetailMap"));
    EXPECT_EQ(Shown().GetFloat("_Dual_On"), 1);
}

}  // namespace
}  // namespace test
