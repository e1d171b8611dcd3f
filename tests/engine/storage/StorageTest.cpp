/*
 * Checks what is kept on disk and what is loaded from it: JSON records, whole-file writes,
 * preferences, linked assets, instances made over several frames, and resources shared between
 * scenes. Most cases work on real files in Files::dataFolder and count on finding it empty, since
 * they compare its whole listing. Files::shouldFail is a hook that makes a chosen step of a file
 * operation fail. Loading and scene changes need frames to pass, so those tests call RunFrames
 * before they look at the outcome.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Files.h"
#include "engine/storage/Loader.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Scenes.h"
#include "support/Harness.h"

using namespace engine;
using namespace test;

namespace {

// Gold is 5 although it is second in the list, which tells the stored value from the position.
enum class Medal { None, Gold = 5 };
ENUM_NAMES(Medal, None, Gold)

struct Result {
    std::int64_t score = 1;
    float time = 2;
    Medal medal = Medal::None;
    std::vector<int> laps{3};

    // Serves reading and writing alike. The order of these calls is the order of the keys in the
    // written text, whatever order the text read had.
    void Fields(Archive& a) { a("score", score)("time", time)("medal", medal)("laps", laps); }
};

struct Node : Asset {
    // Does not own its target, so nodes can form a ring.
    Node* next = nullptr;
    int size = 0;

    void Fields(Archive& a) override { a("next", next)("size", size); }
};
struct Leaf : Node {};

// Holds shared things for the scene that it is in.
struct Holder : Component {
    std::vector<std::shared_ptr<int>> things;
};

std::string InData(const std::string& name) {
    return Files::dataFolder + '/' + name;
}

}  // namespace

TEST(Record, RoundTripsExactlyAndKeepsDefaultsForWhatDoesNotFit) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so whole numbers must not pass
    // through one.
    const std::string exact = R"({"score":9007199254740993,"time":0.1,"medal":5,"laps":[]})";
    const std::string defaults = R"({"score":1,"time":2.0,"medal":0,"laps":[3]})";
    // Key order does not matter, an enum may come by name, and an unknown key is passed over. A
    // wrong type or a number out of range, such as 1e300 for a float, leaves the field at its
    // default without failing the record.
    const std::pair<std::string, std::string> cases[] = {
        {exact, exact},
        {R"({"laps":[],"medal":"Gold","time":0.1,"score":9007199254740993,"extra":1})", exact},
        {R"({"score":"x","time":1e300,"medal":null,"laps":7})", defaults},
        {R"({"score":99999999999999999999})", defaults}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(ToJson(FromJson<Result>(text).value()), expected);
    // These fail as a whole: no text, a cut one, an array in place of a record, and nesting deep
    // enough to exhaust the stack of a parser that recurses without limit.
    for (const std::string& bad : std::vector<std::string>{"", "{\"score\":", "[]", std::string(100000, '[')}) {
        EXPECT_FALSE(FromJson<Result>(bad));
    }
}

TEST(Files, AWriteThatFailsAtAnyStepLeavesTheOldFile) {
    using enum Files::Step;
    ASSERT_TRUE(Files::Write(InData("save"), "old"));
    for (Files::Step failing : {Open, Write, Flush, Rename}) {
        // One step fails in each round. A single listed file afterwards means that no temporary
        // was left behind either.
        Files::shouldFail = [=](Files::Step step, const std::string&) { return step == failing; };
        EXPECT_FALSE(Files::Write(InData("save"), "new"));
        EXPECT_EQ(Files::Read(InData("save")), "old");
        EXPECT_EQ(Files::List(Files::dataFolder).size(), 1u);
    }
}

TEST(Files, OnlyARegularFileOfBoundedSizeIsRead) {
    const std::string pipe = InData("pipe"), folder = InData("folder"), huge = InData("huge");
    // Opening a pipe for reading normally waits for a writer, so a read that did not check the
    // kind of file first could hang here.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    ASSERT_TRUE(Files::CreateFolder(folder));
    ASSERT_TRUE(Files::Write(huge, "{}"));
    // One byte over the limit, reached by stretching the file so that its content need not be
    // written out.
    std::filesystem::resize_file(huge, Files::MaxReadBytes + 1);
    const std::pair<std::string, std::string> refused[] = {{pipe, "is not a regular file"},
                                                           {"/dev/zero", "is not a regular file"},
                                                           {"/dev/urandom", "is not a regular file"},
                                                           {folder, "is a folder, not a file"},
                                                           {huge, "is larger than 64 MiB"}};
    for (const auto& [path, reason] : refused) {
        EXPECT_EQ(Files::Read(path), std::nullopt) << path;
        EXPECT_EQ(Files::LastError(), path + ": " + reason);
    }
    EXPECT_FALSE(Files::Append(pipe, "line"));
    EXPECT_FALSE(Files::Append(folder, "line"));
    // A link to a file is read as the file.
    ASSERT_TRUE(Files::Write(InData("file"), "text"));
    ASSERT_EQ(symlink("file", InData("link").c_str()), 0);
    EXPECT_EQ(Files::Read(InData("link")), "text");
    EXPECT_TRUE(Files::SetAside(pipe));
    EXPECT_TRUE(Files::Exists(pipe + ".1.unreadable"));
}

TEST(Files, TwoWritersOfOneFileNeverMixTheirContents) {
    const std::string path = InData("shared");
    // Different letters and lengths make a mixture or a leftover tail show up in the comparison.
    const std::string mine(100'000, 'a'), theirs(70'000, 'b');
    const pid_t other = fork();
    if (other == 0) {
        for (int i = 0; i < 300; ++i) Files::Write(path, theirs);
        // Leaves without running the exit handlers or flushing the output buffers that the child
        // copied from its parent.
        _exit(0);
    }
    int failed = 0;
    for (int i = 0; i < 300; ++i) {
        failed += !Files::Write(path, mine);
        const std::optional<std::string> now = Files::Read(path);
        EXPECT_TRUE(now == mine || now == theirs);
    }
    // The child must be done before the folder is listed, or one of its temporaries could still be
    // there.
    waitpid(other, nullptr, 0);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(Files::List(Files::dataFolder), std::vector<std::string>{"shared"});
}

TEST(Files, AWriteClearsWhatAKilledWriterLeftButNotWhatALiveOneIsWriting) {
    const std::string path = InData("save");
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    // Until it is reaped, the dead child's id still belongs to an existing process.
    waitpid(gone, nullptr, 0);
    Files::Write(fmt::format("{}.tmp.{}.1", path, gone), "cut sh");
    // The name of a temporary carries its writer's process id. The parent process is alive, so its
    // file must stay, while the one of the reaped child goes with the next write.
    Files::Write(fmt::format("{}.tmp.{}.1", path, getppid()), "being writ");
    ASSERT_TRUE(Files::Write(path, "whole"));
    EXPECT_EQ(Files::List(Files::dataFolder),
              (std::vector<std::string>{"save", fmt::format("save.tmp.{}.1", getppid())}));
}

TEST(Prefs, AreTypedAndWrittenWhenFocusIsLost) {
    Prefs::SetFloat("volume", 1);
    Prefs::SetInt("level", 3);
    EXPECT_TRUE(Files::List(Files::dataFolder).empty());
    App::SetFocus(false);
    // Makes the values come from the file; without it they could still be those in memory.
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetFloat("volume"), 1);
    EXPECT_EQ(Prefs::GetInt("level"), 3);
    EXPECT_EQ(Prefs::GetString("level"), "");
}

TEST(Prefs, AnUnreadableStoreIsSetAsideAndNeverOverwritten) {
    AllowError("could not be saved");
    Files::Write(InData("preferences.json"), "{\"cut sho");
    // Blocks only the setting aside. Until that succeeds Flush must refuse, as saving would
    // destroy the old text; afterwards the same call moves the old file away and saves the pending
    // value.
    Files::shouldFail = [](Files::Step, const std::string& path) { return path.ends_with(".unreadable"); };
    Prefs::SetInt("level", 3);
    EXPECT_FALSE(Prefs::Flush());
    Files::shouldFail = {};
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_EQ(Files::Read(InData("preferences.json.1.unreadable")), "{\"cut sho");
}

TEST(Assets, ShareByIdentityCloseCyclesAndReportBadFields) {
    AllowError("b.json: size: wrong type");
    Files::assetFolder = Files::dataFolder;
    Files::CreateFolder(InData("data"));
    // The node a points to inner, inner to b, and b back to inner, so b asks for a part of a that
    // is still being loaded. Hence a.next->next is b, and the next of that is a.next again.
    Files::Write(InData("data/a.json"), R"({"next": {"$name": "inner", "$type": "Leaf", "next": "b"}})");
    Files::Write(InData("data/b.json"), R"({"next": "a#inner", "size": "big"})");
    Assets::RegisterType<Leaf>("Leaf");
    const Node& a = Assets::Require<Node>("a");
    EXPECT_EQ(a.next, Assets::Load<Leaf>("a#inner"));
    EXPECT_EQ(a.next->next->next, a.next);
    EXPECT_EQ(Assets::Load<Node>("absent"), nullptr);
    // The bad size is reported once and costs only that field; the link in the same file was still
    // followed.
    EXPECT_EQ(Logged("b.json: size"), 1);
}

TEST(Loader, CompletesInOrderOnALaterFrameAndReleasesOnlyItsOwn) {
    Time::SetScale(0);
    Template::Register("crate", [](Object&) {});
    std::string order;
    std::vector<InstanceHandle> handles;
    // Numbered 1 to 4. The third is released before it completes, so its callback does not run;
    // the second fails but its callback does, which gives 124.
    for (const char* key : {"crate", "unknown", "crate", "crate"}) {
        handles.push_back(Loader::InstantiateAsync(Template(key)));
        handles.back().OnCompleted(nullptr, [&order, number = handles.size()] { order += std::to_string(number); });
    }
    EXPECT_TRUE(handles[2].Release());
    EXPECT_EQ(order, "");
    RunFrames();
    EXPECT_EQ(order, "124");
    EXPECT_EQ(handles[1].Status(), LoadStatus::Failed);

    // An instance can be given back by object or by handle, but only once, and an object that the
    // loader did not make is refused. The fourth crate and the stranger remain.
    EXPECT_TRUE(Loader::ReleaseInstance(handles[0].Result()));
    EXPECT_FALSE(handles[0].Release());
    EXPECT_FALSE(Loader::ReleaseInstance(Object::Create("stranger")));
    RunFrames();
    EXPECT_EQ(ObjectCount(), 2);
}

TEST(Loader, AnInstanceNeverArrivesInTheNextScene) {
    // Still pending when the scene changes, as no frame has run; it must then end as failed
    // instead of waiting for ever.
    const InstanceHandle handle = Loader::InstantiateAsync(Template("crate", [](Object&) {}));
    Scenes::Open([](Scene&) {});
    RunFrames();
    EXPECT_EQ(handle.Status(), LoadStatus::Failed);
    EXPECT_EQ(ObjectCount(), 0);
}

// The cache lets go of what only the old scene used once the next one is built, and what both use is not made again.
TEST(Scenes, AChangeKeepsWhatTheNextSceneSharesAndLetsGoOfTheRest) {
    int made = 0;
    for (const char* key : {"shared", "old only"}) {
        Resources::Register<int>(key, [&made] { return std::make_shared<int>(++made); });
    }
    const auto holding = [](std::vector<std::string> keys) {
        // Copies the keys, because the parameter is gone by the time the builder runs.
        return [keys](Scene& scene) {
            for (const std::string& key : keys)
                scene.Add("Holder").Add<Holder>().things.push_back(Resources::Get<int>(key));
        };
    };
    Scenes::Open(holding({"shared", "old only"}));
    RunFrames();
    // Weak, so that the test itself keeps neither alive.
    const std::weak_ptr<int> shared = Resources::Get<int>("shared"), oldOnly = Resources::Get<int>("old only");
    Scenes::Open(holding({"shared"}));
    RunFrames(2);
    EXPECT_EQ(shared.lock(), Resources::Get<int>("shared"));
    EXPECT_TRUE(oldOnly.expired());
    // A third making would mean that the shared one was dropped and built again.
    EXPECT_EQ(made, 2);
}
