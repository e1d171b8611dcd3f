// The window, on a real display server, with real clicks, keys and signals.
#include "engine/platform/Platform.h"

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/render/Overlay.h"
#include "engine/storage/Files.h"
#include "support/Harness.h"

using namespace engine;

namespace {

constexpr int DisplayWidth = 1280, DisplayHeight = 720;

// A display of this process's own, whose picture can be read from a file.
class VirtualDisplay {
public:
    // The server picks a free display number and writes it to the pipe once it is ready, so the
    // read below gives both the name and the signal to go on. A reply of "99" and a newline sets
    // DISPLAY to ":99".
    VirtualDisplay() {
        int channel[2];
        EXPECT_EQ(pipe(channel), 0);
        server = fork();
        if (server == 0) {
            // The kernel sends this signal when the parent dies, so a crashed test leaves no
            // server running.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(channel[1]).c_str(), "-noreset", "-fbdir",
                   folder.c_str(), "-screen", "0", fmt::format("{}x{}x24", DisplayWidth, DisplayHeight).c_str(),
                   nullptr);
            _exit(1);
        }
        // While the parent holds this end open, a server that died before answering would leave
        // the read below waiting for ever.
        close(channel[1]);
        std::string name = ":";
        for (char digit = 0; read(channel[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(channel[0]);
        setenv("DISPLAY", name.c_str(), true);
    }

    ~VirtualDisplay() {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }

    // With y down, as the display counts. The file ends in the pixels: blue, green, red and a spare byte.
    Color Pixel(int x, int y) const {
        const std::string dump = Files::Read(folder + "/Xvfb_screen0").value();
        // Counting from the end passes over a header of any length. From pixel (20, 700) to the
        // end there are 1280 * 20 - 20 = 25580 pixels, so it starts 102320 bytes before the end.
        const std::size_t at = dump.size() - 4 * (DisplayWidth * (DisplayHeight - y) - x);
        const auto byte = [&](int offset) { return static_cast<unsigned char>(dump.at(at + offset)); };
        return Color::Bytes(byte(2), byte(1), byte(0));
    }

    static void Do(const std::string& action) { EXPECT_EQ(std::system(("xdotool " + action).c_str()), 0) << action; }

private:
    // A copy, since Platform::Run changes Files::dataFolder while the server goes on writing here.
    std::string folder = Files::dataFolder;
    pid_t server = 0;
};

class PlatformTest : public testing::Test {
protected:
    // These variables belong to the whole process, so a display named by an earlier test or by the
    // desktop must be cleared first.
    PlatformTest() {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
        setenv("XDG_DATA_HOME", Files::dataFolder.c_str(), true);
    }
};

// Acts from outside, and waits for each act to arrive.
class Visitor : public Component {
public:
    Visitor(const VirtualDisplay& display, std::vector<std::string>& seen) : display(display), seen(seen) {}

    void OnStart() override { Start(Visit()); }
    void OnAppQuit() override { seen.push_back("quit"); }

private:
    Routine Visit() {
        // The overlay counts y upwards, so its square at the origin shows at the bottom left:
        // display row 700 is red and row 20 stays black.
        co_await Until([this] { return display.Pixel(20, DisplayHeight - 20) == Color::Red; });
        EXPECT_EQ(display.Pixel(20, 20), Color::Black);
        display.Do("mousemove 200 100 click 1");
        co_await Until(Input::IsPointerUp);
        seen.push_back(fmt::format("click {:.0f},{:.0f}", Input::PointerPosition().x, Input::PointerPosition().y));
        // The --sync flag holds the key press back until the window has focus. Only the next
        // command lets the key go, so a frame has time to see it held.
        display.Do("search --name Trial windowfocus --sync keydown w");
        co_await Until([] { return Input::IsKeyHeld(Key::W); });
        display.Do("keyup w search --name Trial windowsize 800 600");
        co_await Until([] { return Screen::Size() == Vec2{800, 600}; });
        seen.push_back("resized");
        std::raise(SIGTERM);
    }

    const VirtualDisplay& display;
    std::vector<std::string>& seen;
};

TEST_F(PlatformTest, WindowShowsTheFrameAndTakesInputAndSignals) {
    const VirtualDisplay display;
    const std::string home = Files::dataFolder;
    setenv("LANG", "tr_TR.UTF-8", true);
    Overlay::painter = [](Overlay& overlay) {
        const Rgba8 red = Rgba8::From(Color::Red);
        const OverlayVertex corners[] = {
            {{0, 0}, {}, red}, {{0, 50}, {}, red}, {{50, 50}, {}, red}, {{50, 0}, {}, red}};
        overlay.AddQuads({}, corners);
    };
    std::vector<std::string> seen;
    EXPECT_EQ(Platform::Run("Trial", [&] { Object::Create("Visitor").Add<Visitor>(display, seen); }), EXIT_SUCCESS);
    // The click was made at display row 100, which is 720 - 100 = 620 counted from the bottom.
    EXPECT_THAT(seen, testing::ElementsAre("click 200,620", "resized", "quit"));
    // Checks the folder that Run left behind and puts the old one back in one step.
    EXPECT_EQ(std::exchange(Files::dataFolder, home), home + "/Trial");
    EXPECT_EQ(App::systemLanguage, "Turkish");
}

TEST_F(PlatformTest, TheRealGameShowsItsTitleAndTakesAClickLong) {
    const VirtualDisplay display;
    const std::string home = Files::dataFolder + "/Slipangle";
    Files::CreateFolder(home);
    // The key searched for after the click is not in here, so finding it proves that the game
    // wrote the file.
    Files::Write(home + "/preferences.json", R"({"AdConsent": 0})");
    const pid_t game = fork();
    if (game == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execl((Files::assetFolder + "/../slipangle").c_str(), "slipangle", nullptr);
        _exit(1);
    }
    // Gives up after 1200 waits of 50 ms, about a minute. The condition is asked once more for the
    // result, so it must stay true once it holds.
    const auto eventually = [](const std::function<bool()>& condition) {
        for (int tries = 0; tries < 1200 && !condition(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return condition();
    };
    const auto showsDriveButton = [&] {
        const Color face = display.Pixel(130, 480);
        return face.r > 0.8f && face.b < 0.2f;
    };
    EXPECT_TRUE(eventually(showsDriveButton));
    display.Do("mousemove 130 480 click 1");
    const auto stored = [&] { return Files::Read(home + "/preferences.json").value_or(""); };
    EXPECT_TRUE(eventually([&] { return stored().find("loadSceneIndex") != std::string::npos; }));

    // Starting at -1 keeps a failed waitpid from passing. A status of 0 means a normal exit with
    // code 0; death by the signal itself would leave 15.
    int status = -1;
    kill(game, SIGTERM);
    waitpid(game, &status, 0);
    EXPECT_EQ(status, 0);
}

// The fixture has cleared DISPLAY and no VirtualDisplay is made. The pattern has to match the
// whole output, so a second line would fail it.
TEST_F(PlatformTest, NoDisplayIsOneClearLineAndAFailure) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(Platform::Run("Trial", [] { ADD_FAILURE() << "The game started"; }), EXIT_FAILURE);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("Trial cannot run. No display[^\n]*\n"));
}

TEST(Platform, AnEmptyDataHomeCountsAsUnset) {
    const std::string home = Files::dataFolder + "/home";
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(Platform::DataFolder("Trial"), home + "/.local/share/Trial");
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    EXPECT_EQ(Platform::DataFolder("Trial"), home + "/data/Trial");
}

}  // namespace
