/*
 * Builds one garage page and a dialog out of the screen kit's widgets and checks them as a whole.
 * BuildSheet puts the form on the left and the card on the right, and both tests open that same
 * sheet: one measures its layout at several window sizes, the other counts the draws it takes. The
 * tests find widgets by the names given in the builders, so a renamed widget has to be renamed in
 * the checks too.
 */
#include "engine/core/App.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Interface.h"

using namespace engine;
using namespace test;
using kit::Align;
using kit::Style;
namespace theme = kit::theme;

namespace {

// One tile per rarity, and each extra state appears on just one of them: the tag on the common
// one, the selection on the rare one, the lock on the epic one.
void BuildTiles(Object& parent) {
    const auto list = kit::ScrollList(parent, "Cars", kit::Axis::X);
    list.view.At(Align::TopLeft).Size(856, 176);
    for (const Color rarity : {theme::Common, theme::Rare, theme::Epic, theme::Legendary, theme::Basic}) {
        const auto tile = kit::Tile(list.content, "Car", "Kazumi Squall", rarity);
        tile.picture->sprite = Sprite::Find("icon/directions_car");
        tile.detail->SetText("<color=#FFC531>12,500</color>");
        tile.selected.object().SetActive(rarity == theme::Rare);
        tile.locked.object().SetActive(rarity == theme::Epic);
        if (rarity == theme::Common) kit::Tag(tile.button, "New", "NEW").face.At(Align::TopLeft, 10, 8);
    }
}

void BuildForm(Object& parent) {
    const auto tabs = kit::Row(parent, "Tabs", 8);
    kit::Tab(tabs, "Graphics", "GRAPHICS", "tune").selected.object().SetActive(true);
    // Accented capitals and a longer label than its neighbour's, with a badge on top, put the
    // tab's text fitting to the test.
    kit::Badge(kit::Tab(tabs, "Daily", "GÜNLÜK GÖREVLER").button, "Badge", "3");
    const auto actions = kit::Row(parent, "Actions", 8);
    kit::Button(actions, "Sold", "SOLD").Grow()->interactable = false;
    kit::Button(actions, "Claim", "CLAIM", Style::Positive).Grow();
    kit::HudButton(actions, "Camera", "videocam", 72);
    kit::IconButton(actions, "Delete", "delete", Style::Danger);

    // As high as the scroll list that BuildTiles puts inside; change the two together.
    kit::Group(parent, "Tiles").Height(176);
    BuildTiles(*parent.Find("Tiles"));
    const auto panel = kit::Panel(parent, "Form").Grow().AsColumn(8, theme::Gap);
    kit::Slider(kit::Field(panel, "Music", "Müzik sesi").controls, "Volume").Grow()->SetValue(0.6f);
    kit::Dropdown(kit::Field(panel, "Order", "Sort by").controls, "Sort", {"Price", "Class", "Name"});
    kit::Stepper(kit::Field(panel, "Paint", "Finish").controls, "Finish").value->SetText("Metallic");
}

void BuildCard(Object& parent) {
    const auto card = kit::Panel(parent, "Details").Dock(Align::Right, 360).AsColumn(theme::Gap, theme::Margin);
    kit::Heading(card, "Name", "Aurelo Vespera");
    const auto marks = kit::Row(card, "Marks").Height(32);
    kit::Tag(marks, "Rarity", "LEGENDARY", theme::Legendary);
    kit::Spacer(marks);
    kit::Stars(marks, "Stars").lit[0].object().SetActive(true);
    kit::Divider(card);
    // The shares include 0.02, a bar that is almost empty.
    for (const auto& [name, share] : {std::pair{"Power", 0.85f}, {"Handling", 0.5f}, {"Weight", 0.02f}}) {
        const auto stat = kit::Stat(card, name, name);
        stat.bar->SetValue(share);
        stat.value->SetText("480");
    }
    kit::Paragraph(card, "About", "Mid-engined and eager to slide. Şehirde özgürce sür, puanları topla.").Grow();
    kit::Button(card, "Play", "PLAY", Style::Primary, "play_arrow");
}

void BuildSheet(Object& canvas) {
    const auto page = kit::Page(canvas, "Sheet", "GARAGE");
    kit::Chip(page.status, "Money", "payments", theme::Money, "1,250,000");
    kit::Chip(page.status, "Coins", "paid", theme::Gold, "85");
    // Keeps 376 free at the side: the card's 360 and 16 between the two. A wider card needs a
    // larger number here, or the form runs under it.
    BuildForm(kit::Column(page.body, "Left").Fill({0, 0, 376, 0}));
    BuildCard(page.body);

    const auto dialog = kit::Dialog(canvas, "Confirm", "SELL THIS CAR?");
    kit::Paragraph(dialog.body, "Message", "You get 4,000 for it. Its parts and paint go with it.")
        .Centered()
        .FitHeight();
    kit::Button(dialog.buttons, "No", "KEEP IT");
    kit::Button(dialog.buttons, "Yes", "SELL", Style::Primary);
    // The dialog starts closed, so it does not cover the page's controls.
    dialog.screen.Closed();
}

TEST(ScreenKit, ASheetOfItsWidgetsFitsFromFourByThreeToUltrawide) {
    OpenInterface(BuildSheet);
    // These are 4:3, 16:9 and 21:9.
    for (const Vec2 size : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2520, 1080}}) {
        Screen::Resize(size);
        // The layout gets two frames to follow the new size before anything is measured.
        RunFrames(2);
        EXPECT_THAT(OverflowingTexts(), testing::IsEmpty());
        // "Back" and "Next" are named inside the kit's own widgets; the builders above name the
        // others.
        for (const char* control : {"Back", "Play", "Delete", "Volume", "Sort", "Next"})
            EXPECT_TRUE(CanReach(control)) << control;
        // The right edge of one box against the left edge of the other: they must not touch, at
        // any of the sizes.
        EXPECT_LT(ScreenBox("Form")[2], ScreenBox("Details")[0]);
        EXPECT_LT(ScreenBox("Safe/Title")[2], ScreenBox("Money")[0]);
    }
}

TEST(ScreenKit, AWholeScreenIsAHandfulOfDraws) {
    // Has to come before the interface opens, so that there is a renderer to draw it.
    Window::StartUnseenGraphics();
    OpenInterface(BuildSheet);
    Graphics::DrawFrameUnseen();
    // A frame that drew nothing would meet the upper limit too, so it is ruled out first.
    EXPECT_GT(Graphics::Stats().overlayDraws, 0);
    EXPECT_LE(Graphics::Stats().overlayDraws, 8);
}

}  // namespace
