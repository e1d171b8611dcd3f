/*
 * Checks how a car's look is previewed, saved, bought and loaded again, mostly on one car in a
 * garage scene. The preview setters change the shown car at once, SaveData keeps the result, and
 * SetDefault goes back to the saved look. The tests read the outcome from the car itself: property
 * blocks, active parts, wheel positions and the two data records, currentData and savedData. A
 * second load in the middle of a test shows what was stored outside the car.
 */
#include "content/vehicles/Catalogue.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/vehicle/ProvingGround.h"
#include "game/vehicle/look/CarCustomize.h"
#include "game/vehicle/look/MaterialProparty.h"
#include "game/vehicle/look/WheelsHelper.h"

using namespace engine;
using namespace test;

namespace {

using Part = CustomizePartType;
using Axle = WheelSelectType;

class CarLook : public ProvingGround {
protected:
    void SetUp() override {
        Open(CarLoadType::GARAGE);
        Load("pipit");
    }
    // Looked up afresh on each call, so after another load it follows the car that the loader
    // holds then.
    static CarCustomize& Look() { return *Car().Get<CarCustomize>(); }
    static const PropertyBlock& Paint() { return Look().bodyMaterials.front()->proMat.MeshRenderer->Block(); }
};

TEST_F(CarLook, PreviewsShowAtOnceAndAreDroppedUnlessSaved) {
    // A copy, not a reference, because the record behind savedData may change before the
    // comparisons below.
    const CarCustomizeData stock = *Look().savedData;
    const float track = Vehicle().wheels[1]->transform().LocalPosition().x;
    Look().SetPart(Part::FULL_BODY, 2);
    Look().SetBodyColor(Color::Green, Color::Blue, {2, 3}, 1);
    Look().SetBodyVinils(2);
    EXPECT_TRUE(Look().spoiler[2]->IsActive() && !Look().spoiler[0]->IsActive());
    EXPECT_GT(Vehicle().wheels[1]->transform().LocalPosition().x, track + 0.01f);
    EXPECT_EQ(Paint().GetColor("_Face_Color_2"), Color::Blue);
    // Vinyl numbers start at one: number 2 shows VinylIds[1].
    EXPECT_EQ(Paint().GetTexture("_Skin"), Texture::Find(content::VinylTextureKey(content::VinylIds[1])));

    Look().SetDefault();
    EXPECT_EQ(*Look().currentData, stock);
    EXPECT_TRUE(Look().spoiler[0]->IsActive());
    EXPECT_FLOAT_EQ(Vehicle().wheels[1]->transform().LocalPosition().x, track);
    EXPECT_EQ(Paint().GetFloat("_IsSkin"), 0);

    Look().SetBodyColor(Color::Green, Color::Blue, {2, 3}, 1);
    Look().SaveData();
    Load("pipit");
    EXPECT_EQ(Look().BodyColor(), Color::Green);
    // The same car loaded as STOCK ignores the green look that was just saved and shown under the
    // garage's load type.
    Loader().LoadCarWithType("pipit", CarLoadType::STOCK);
    FinishLoading();
    EXPECT_EQ(*Look().currentData, stock);
}

TEST_F(CarLook, AShowCarWithNothingStoredPreviewsIntoItsSavedLook) {
    for (const CarLoadType type : {CarLoadType::STOCK, CarLoadType::CUSTOM}) {
        Loader().LoadCarWithType("pipit", type);
        FinishLoading();
        // Compares the pointers, not the contents: with nothing stored, both names lead to one
        // record. A preview therefore writes straight into the saved look, so no change is
        // reported and SetDefault keeps the green.
        EXPECT_EQ(Look().currentData, Look().savedData) << EnumName(type);
        Look().SetBodyColor(Color::Green, Color::Blue, {1, 1}, 1);
        EXPECT_FALSE(Look().IsColorChange(CustomizeColorType::BODY, Color::Green, Color::Blue));
        Look().SetDefault();
        EXPECT_EQ(Look().BodyColor(), Color::Green);
    }
    Look().SaveData();
    // Saving parts the two records, and they stay apart on the next STOCK load: savedData holds
    // the green while the car shows its stock colour.
    EXPECT_NE(Look().currentData, Look().savedData);
    Loader().LoadCarWithType("pipit", CarLoadType::STOCK);
    FinishLoading();
    EXPECT_NE(Look().currentData, Look().savedData);
    EXPECT_EQ(Look().savedData->bodyColor, SerilizeColor(Color::Green));
    EXPECT_NE(Look().BodyColor(), Color::Green);
}

TEST_F(CarLook, AMissingVinylShowsNone) {
    Look().SetBodyVinils(1);
    // Vinyl 1 goes on first, so the zero below shows that an unknown number takes the old vinyl
    // off and does not merely leave it.
    Look().SetBodyVinils(99);
    EXPECT_EQ(Paint().GetFloat("_IsSkin"), 0);
}

TEST_F(CarLook, WheelsAndRimsAreBoughtAndUsedByAxle) {
    Look().BuyPart(Part::RIM, 3, Axle::BACK);
    EXPECT_TRUE(Look().IsHavePart(Part::RIM, 3, Axle::BACK) && Look().IsUsed(Part::RIM, 3, Axle::BACK));
    // A rim bought for the back counts neither for both axles nor for the default axle argument.
    EXPECT_FALSE(Look().IsHavePart(Part::RIM, 3, Axle::BOTH) || Look().IsHavePart(Part::RIM, 3));
    EXPECT_FALSE(Look().IsUsed(Part::RIM, 3, Axle::BOTH) || Look().IsUsed(Part::RIM, 3));

    // Using a rim without naming an axle leaves the back index at the 3 bought above.
    Look().UsePart(Part::RIM, 2);
    EXPECT_EQ(Look().savedData->backRimIndex, 3);
    Look().BuyPart(Part::WHEEL, 3, Axle::BOTH);
    Look().BuyPart(Part::HOOD, 1);
    // No SaveData comes before this load, so the purchases must have been stored by BuyPart
    // itself.
    Load("pipit");
    EXPECT_TRUE(Look().IsHavePart(Part::WHEEL, 3, Axle::BOTH) && Look().IsHavePart(Part::HOOD, 1));
    EXPECT_TRUE(Look().hood[1]->IsActive());
}

TEST_F(CarLook, ChangesAreJudgedAgainstTheSavedLook) {
    const Color body = Look().BodyColor();
    // For the body the second colour is not judged here, so red beside the unchanged body colour
    // is no change; for the rims below it does count.
    EXPECT_FALSE(Look().IsColorChange(CustomizeColorType::BODY, body, Color::Red));
    EXPECT_TRUE(Look().IsColorChange(CustomizeColorType::RIM, Look().FrontRimColor(), Color::Red));
    EXPECT_FALSE(Look().IsColorChange(CustomizeColorType::GLASS, Look().GlassMat(), {}));
    // A new second colour is reported only beside the saved first one: with red as the first it is
    // not, with the saved body colour it is.
    EXPECT_FALSE(Look().IsColor2Change(Color::Red, Color::Red));
    EXPECT_TRUE(Look().IsColor2Change(body, Color::Red));
    EXPECT_TRUE(Look().IsMatIndexChange(CustomizeColorType::RIM, 1));
}

TEST_F(CarLook, NewRimsKeepTheSizeAndColourAndAreBakedSoForDriving) {
    Look().SetRimSizeFront(0.9f);
    Look().SetFrontRimColor(Color::Red, 0);
    // The rim type is changed after the size and colour, so the checks below show that the new rim
    // takes both over.
    Look().SetRimsTypeFront(2);
    Look().wheelsHelper->SetWheelSize({205, 55, 16}, {305, 30, 20});
    const auto rim = Look().wheelsHelper->frontRim[1]->Get<SkinnedMeshRenderer>();
    EXPECT_NEAR(rim->BlendShapeWeight(0), 28.57f, 0.01f);
    EXPECT_FLOAT_EQ(rim->BlendShapeWeight(1), 90);
    EXPECT_EQ(rim->SharedMaterial()->GetColor("_Face_Color_1"), Color::Red);
    // A 205/55 R16 tyre: half of 16 inches is 203.2 mm, and the side wall is 55% of 205 mm, or
    // 112.75 mm, together 0.31595 m.
    EXPECT_FLOAT_EQ(Vehicle().wheels[0]->radius, 0.31595f);

    // Kept as a plain number because the scene with this skinned rim is replaced below. The
    // driving scene's rim has an ordinary mesh, which must have the same height as the baked blend
    // shapes.
    const float rimRadius = rim->BakeMesh()->LocalBounds().max.y;
    Look().SaveData();
    Open(CarLoadType::OFFLINE);
    Load("pipit");
    EXPECT_NEAR(Look().wheelsHelper->frontRim[1]->Get<MeshRenderer>()->mesh->LocalBounds().max.y, rimRadius, 1e-4f);
}

TEST(MaterialProparty, ItsOwnEntriesWinAndMatchesWithoutARendererAreSkipped) {
    CarCustomizeSetting shared;
    shared.proMaterials = {{"Door", {.Coat = 0.25f}}, {"Paint", {.Coat = 0.5f}}};
    // The root's own name matches "Door" but it has no renderer, so it must be passed over without
    // harm.
    Object& root = Object::Create("Door holder");
    const auto add = [&](const char* name) -> Renderer& { return root.AddChild(name).Add<MeshRenderer>(); };
    const Renderer &painted = add("Door_Paint"), &plain = add("Door"), &other = add("door");
    auto& helper = root.Add<MaterialProparty>();
    helper.Carcustomize = &shared;
    // "Door_Paint" matches the shared "Door" and "Paint" as well as this entry, and gets 1 from
    // here. "Door" matches just the shared 0.25, and "door" matches nothing, since case counts.
    helper.proMaterials = {{"Paint", {.Coat = 1}}};
    RunFrames();
    EXPECT_EQ(painted.Block().GetFloat("_Coat"), 1);
    EXPECT_EQ(plain.Block().GetFloat("_Coat"), 0.25f);
    EXPECT_TRUE(other.Block().IsEmpty());
}

TEST_F(CarLook, ACarWithoutGlassReadsTheStoredTint) {
    AllCarData::CarData open = Loader().GetCarData("pipit");
    open.assetReference = Template("Roadster", [](Object& root) {
        // Builds the usual car and then takes its glass renderer away, so the tint read back below
        // cannot come from a material.
        Template("cars/classic/pipit").BuildInto(root);
        root.Get<CarCustomize>()->glassMeshRenderer = nullptr;
    });
    Loader().LoadCarWithType("pipit", CarLoadType::STOCK, open);
    FinishLoading();
    Look().SetGlassMat(Color::Blue);
    EXPECT_EQ(Look().GlassMat(), Color::Blue);
}

}  // namespace
