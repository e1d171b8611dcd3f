/*
 * Tests how menu windows are found, opened and closed, and how the back key moves between them.
 * The fixture puts a window manager and a back button manager on one root object, and AddWindow
 * hangs named windows below it and has the manager look for them again. Tests then open windows
 * directly or through a group, feed key presses with PressBack, and compare which windows are
 * active or which callbacks ran.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/universal/BackButtonHistoryManager.h"
#include "game/universal/UIWindowManager.h"
#include "game/universal/UIWindowSelectGroup.h"
#include "support/Harness.h"

using namespace engine;
using namespace Dorvu;
using namespace test;

namespace {

// The members are initialised in the order they are declared, so the root has to stay ahead of the
// two managers added to it.
class Windows : public testing::Test {
protected:
    template <class T = UIWindow>
    T& AddWindow(Object& parent, const std::string& name) {
        Object& object = parent.AddChild(name);
        // The object is switched off before the window is added, so each window starts closed. The
        // references are refreshed last, once the name is in place.
        object.SetActive(false);
        T& window = object.Add<T>();
        window.windowName = name;
        window.useBackButton = true;
        manager.RefreshWindowReferences();
        return window;
    }
    static void PressBack() {
        // The release fed at the end of the previous press is still waiting, and these frames let
        // it take effect so that the next press counts as a new one.
        RunFrames(2);
        Input::FeedKey(Key::Escape, true);
        RunFrames();
        Input::FeedKey(Key::Escape, false);
    }

    Object& root = Object::Create("Menu");
    UIWindowManager& manager = root.Add<UIWindowManager>();
    BackButtonHistoryManager& back = root.Add<BackButtonHistoryManager>();
};

TEST_F(Windows, AreFoundByNameAndByExactTypeOnly) {
    auto& group = AddWindow<UIWindowSelectGroup>(root, "Tabs");
    EXPECT_EQ(manager.GetWindow("Tabs"), &group);
    EXPECT_EQ(manager.GetWindow<UIWindowSelectGroup>("Tabs"), &group);

    AllowError("");
    EXPECT_FALSE(manager.BaseWindow());
    // The one window present is a group, a type derived from UIWindow, and a search by type must
    // not accept it. The failure logs two lines, which with the failed name lookup makes three.
    manager.SetWindowEnabled<UIWindow>(true);
    EXPECT_FALSE(group.IsWindowActive());
    ASSERT_EQ(LogLines().size(), 3u);
    EXPECT_EQ(LogLines()[0].text,
              "Can't find window with name: \"Base\". Check UIWindowManager references has the window with this name.");
    EXPECT_EQ(LogLines()[1].text, "Window Set Enabled Failed!");
    EXPECT_EQ(Logged("Can't find window with type: Dorvu.UIWindow. Check"), 1);
}

TEST_F(Windows, AGroupKeepsOneOpenAndOnlyTheFittingViewShows) {
    auto& group = AddWindow<UIWindowSelectGroup>(root, "Tabs");
    UIWindow &first = AddWindow(group.object(), "First"), &second = AddWindow(group.object(), "Second");
    for (const auto orientation : {UIWindowOrientation::Portrait, UIWindowOrientation::Landscape}) {
        second.views.emplace_back(second.object().AddChild("View").Add<UIWindowView>())->orientation = orientation;
    }
    manager.currentOrientation = UIWindowOrientation::Landscape;
    group.GetWindowsFromChildren();
    // The group starts closed like any window from AddWindow, so it is opened before one of its
    // windows is selected.
    second.EnableAllParents(false);
    group.SelectWindow(0);
    group.SelectWindow(second);
    EXPECT_TRUE(!first.IsWindowActive() && second.IsWindowActive());
    EXPECT_TRUE(!second.views[0]->object().IsActive() && second.views[1]->object().IsActive());
    group.SelectWindow(-1);
    // The history holds the group alone: selecting windows inside it adds no entries, and neither
    // does the index -1.
    EXPECT_EQ(manager.windowEnableHistory, std::vector<Ref<UIWindow>>{group});
    EXPECT_THROW(group.GetWindow<UIWindowSelectGroup>(0), std::bad_cast);
}

TEST_F(Windows, TheBackKeySwapsTheLastTwoAgainAndAgain) {
    UIWindow &a = AddWindow(root, "A"), &b = AddWindow(root, "B");
    a.SetEnabled(true);
    a.SwitchFromWindow(b);
    // Going back counts as a switch of its own, so each press returns to the window just left: A,
    // then B, then A.
    for (const bool aOpen : {true, false, true}) {
        PressBack();
        EXPECT_EQ(a.IsWindowActive(), aOpen);
        EXPECT_NE(b.IsWindowActive(), aOpen);
    }
}

TEST_F(Windows, BackActionsReplaceOrJoinEachOtherAndNeedAnOpenWindow) {
    std::string calls;
    const auto note = [&](char call) { return [&calls, call] { calls += call; }; };
    UIWindow& window = AddWindow(root, "A");
    window.onBackPressed.Subscribe(nullptr, note('w'));
    back.onApplicationBack.Bind(&back, note('s'));
    back.onApplicationBackAndEmpty.Bind(&back, note('e'));
    back.AddToBackButton(note('1'));
    back.AddToBackButton(note('2'));
    back.AddToBackButton(note('3'), true);
    PressBack();
    window.ToggleWindow();
    PressBack();
    back.ResetBackButton();
    PressBack();
    // The first press finds no open window and gives "e" alone. With the window open the second
    // gives "ws23", since action 2 replaced 1 and 3 joined it. After the reset the third gives
    // just "ws".
    EXPECT_EQ(calls, "ews23ws");
}

}  // namespace
