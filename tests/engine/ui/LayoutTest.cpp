/*
 * Builds small canvases, lets frames pass and compares the resulting boxes with worked-out pixels.
 * Positions count from the bottom left of the screen, which starts at 1280 by 720, where one
 * canvas unit is one pixel. A change to the tree or to a text shows in the boxes after RunFrames,
 * or at once after ui::RebuildLayout.
 */
#include "Interface.h"
#include "engine/core/App.h"

using namespace engine;
using namespace test;
using kit::Align;
using testing::ElementsAre;

namespace {

TEST(Layout, TheCanvasScalesToTheScreenAndKeepsToItsSafeArea) {
    OpenInterface(
        [](Object& canvas) { kit::Group(kit::Safe(canvas), "Corner").Size(100).At(Align::TopRight, 10, 20); });
    EXPECT_THAT(ScreenBox("Corner"), ElementsAre(1170, 600, 1270, 700));

    // The safe area is given by its two corners, so its right edge is 3000. The scale is 1440 /
    // 720 = 2, which puts the box's right side at 3000 - 2 * 10 and its top at 1440 - 2 * 20.
    Screen::Resize({3200, 1440}, {{100, 0}, {3000, 1440}});
    RunFrames();
    EXPECT_THAT(ScreenBox("Corner"), ElementsAre(2780, 1200, 2980, 1400));

    Screen::Resize({640, 720});
    auto& canvas = Named<ui::Canvas>("Canvas");
    // The screen kit's canvas is at least 960 units wide.
    for (const auto& [match, scale] : {std::pair{-1.0f, 0.6667f}, {0.0f, 0.6667f}, {0.5f, 0.8165f}, {1.0f, 1.0f}}) {
        canvas.matchWidthOrHeight = match;
        RunFrames();
        EXPECT_NEAR(canvas.rect().Height(), 720 / scale, 0.1f);
    }
}

TEST(Layout, ARectangleFollowsItsTransformAndKeepsEitherPoseUnderANewParent) {
    OpenInterface([](Object& canvas) {
        kit::Group(canvas, "Left").Dock(Align::Left, 200);
        kit::Group(canvas, "Marker").Size(20);
    });
    auto& marker = Named<ui::RectTransform>("Marker");
    // The canvas centre is (640, 360), so the offset from it is (10, 20).
    marker.transform().SetPosition({650, 380, 0});
    EXPECT_EQ(marker.AnchoredPosition(), (Vec2{10, 20}));

    marker.SetAnchoredPosition({10, 20});
    // Left spans x from 0 to 200, so the same offset now counts from (100, 360) and the marker's
    // centre lands on (110, 380).
    marker.object().SetParent(FindObject("Left"), Keep::LocalPose);
    EXPECT_THAT(ScreenBox("Marker"), ElementsAre(100, 370, 120, 390));
    marker.object().SetParent(FindObject("Canvas"), Keep::WorldPose);
    EXPECT_THAT(ScreenBox("Marker"), ElementsAre(100, 370, 120, 390));

    marker.transform().SetLocalEuler({0, 0, 45});
    // Turned by 45 degrees, the square reaches about 14.1 along x, so 13 from the centre is
    // inside. The offset (9, 9) was inside before the turn, but now lies 12.7 along an axis that
    // ends at 10.
    EXPECT_TRUE(marker.ContainsScreenPoint({123, 380}));
    EXPECT_FALSE(marker.ContainsScreenPoint({119, 389}));
}

TEST(Layout, ARowFollowsOrderActivityAndPreferredWidthsAndSharesWhatIsLeft) {
    OpenInterface([](Object& canvas) {
        const auto row = kit::Group(canvas, "Row").Size(500, 100).At(Align::BottomLeft).AsRow(10, 20);
        kit::Group(row, "A").Size(100, 40).Add<ui::LayoutElement>();
        kit::Group(row, "B").Size(50, 60).Grow();
        kit::Group(row, "C").Size(80, 60);
    });
    EXPECT_THAT(ScreenBox("A"), ElementsAre(20, 30, 120, 70));
    // Of 500, padding takes 40, the two gaps 20, A 100 and C 80, which leaves 260 for B. Heights
    // are centred: (100 - 60) / 2 = 20.
    EXPECT_THAT(ScreenBox("B"), ElementsAre(130, 20, 390, 80));

    FindObject("C")->SetSiblingIndex(0);
    RunFrames();
    EXPECT_EQ(ScreenBox("A")[0], 110);
    FindObject("C")->SetActive(false);
    RunFrames();
    EXPECT_EQ(ScreenBox("A")[0], 20);
    Named<ui::LayoutElement>("A").SetPreferredWidth(200);
    ui::RebuildLayout(Named<ui::RectTransform>("Row"));
    // The preferred width wins over the size A was given: it ends at 220, and B fills the rest
    // from 230 to 480.
    EXPECT_THAT(ScreenBox("B"), ElementsAre(230, 20, 480, 80));
}

TEST(Layout, AFittedColumnGrowsWithItsGridAndItsWrappedText) {
    OpenInterface([](Object& canvas) {
        const auto column = kit::Column(canvas, "Column", 0).Width(320).At(Align::TopLeft).FitHeight();
        const auto grid = kit::Group(column, "Grid").AsGrid({100, 50}, 0, 10).FitHeight();
        for (int i = 0; i < 4; ++i) kit::Group(grid, "Cell" + std::to_string(i));
        kit::Paragraph(column, "Words", "Short").FitHeight();
    });
    const auto& column = Named<ui::RectTransform>("Column");
    // Three cells and two gaps fill the 320 exactly, so the fourth starts a second row, 60 below
    // the top. The grid is then 110 high, and a line of text adds 27.
    EXPECT_THAT(ScreenBox("Cell3"), ElementsAre(0, 610, 100, 660));
    EXPECT_NEAR(column.Height(), 110 + 27, 0.1f);

    Named<ui::Text>("Words").SetText("Long enough to need a second line in this column");
    FindObject("Cell0")->Destroy();
    RunFrames(2);
    // Three cells fit in one row of 50, and the text now takes two lines.
    EXPECT_NEAR(column.Height(), 50 + 2 * 27, 0.1f);
}

TEST(Layout, ATabWithALongWordTakesRoomFromItsNeighboursUntilTheWordFits) {
    OpenInterface([](Object& canvas) {
        const auto row = kit::Row(canvas, "Row", 8).Size(420, 72).At(Align::BottomLeft);
        for (const char* name : {"A", "B", "C"}) kit::Tab(row, name, "OK").button.Width(0).Grow();
    });
    const auto width = [](const char* name) { return Named<ui::RectTransform>(name).Width(); };
    // With base widths of 0 the tabs share evenly what the two gaps of 8 leave.
    EXPECT_NEAR(width("A"), (420 - 16) / 3.0f, 0.1f);

    auto& label = *FindObject("B/Label")->Get<ui::Text>();
    label.SetText("ANAHTARLARIMIZ");
    RunFrames();
    // A single word cannot wrap, so B has to widen; A and C give up equal parts and the total
    // stays the same.
    EXPECT_GT(width("B"), width("A") + 40);
    EXPECT_NEAR(width("A"), width("C"), 0.1f);
    EXPECT_NEAR(width("A") + width("B") + width("C"), 420 - 16, 0.1f);
    EXPECT_TRUE(label.Placed().fits);
}

}  // namespace
