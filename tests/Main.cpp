// Runs every chosen test case in a process of its own, as many at a time as there are cores.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "Journey.h"
#include "engine/core/App.h"
#include "engine/core/Profiler.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"

using namespace engine;

namespace {

// Counted per process. A forked child does not inherit a pending alarm, so Isolated sets its own.
// When the time is up, the signal ends the process and its parent sees a non-zero status.
constexpr unsigned CaseTimeLimit = 600;  // s
constexpr double SlowCase = 10;          // s
constexpr std::size_t OutputShown = 5000;

// The errors are read after the shutdown, so those logged while the game closes count too.
void FinishGame() {
    App::Shutdown();
    for (const std::string& error : test::UnexpectedErrors()) ADD_FAILURE() << "Unexpected error: " << error;
}

// Listeners hear of a test's end in reverse order, so failures added here still reach the report.
class CaseFrame : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { alarm(CaseTimeLimit); }
    void OnTestEnd(const testing::TestInfo&) override { FinishGame(); }
};

std::vector<std::string> ChosenCases(const testing::UnitTest& all) {
    std::vector<std::string> names;
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& info = *suite.GetTestInfo(t);
            if (info.should_run()) names.push_back(fmt::format("{}.{}", suite.name(), info.name()));
        }
    }
    // Long cases go first, so that none of them starts last and runs on alone while the other
    // cores idle. The order is otherwise kept.
    std::ranges::stable_partition(names, [](const std::string& name) { return Contains(name, "Long"); });
    return names;
}

// Starts each case as a child process and keeps at most one per core running. The map holds
// exactly the children that have not been waited for yet.
class CasePool {
public:
    int Run(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            // hardware_concurrency may return 0 when the count is unknown; without the 1, AwaitOne
            // would then run with no child to wait for.
            if (running.size() >= std::max(1u, std::thread::hardware_concurrency())) AwaitOne();
            Start(name);
        }
        while (!running.empty()) AwaitOne();
        fmt::print("{} passed, {} failed\n", passed, failed);
        // A run in which nothing passed fails as well, so a filter that matches no case does not
        // look like success.
        return failed == 0 && passed > 0 ? 0 : 1;
    }

private:
    struct Case {
        std::string name;
        double started;
    };

    // Named by process id, which exec keeps, so the child and the parent arrive at the same path
    // without passing it on.
    static std::string OutputPath(pid_t process) { return fmt::format("{}/{}.log", Files::dataFolder, process); }

    void Start(const std::string& name) {
        const pid_t process = fork();
        if (process == 0) {
            const int output = open(OutputPath(getpid()).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            dup2(output, STDOUT_FILENO);
            dup2(output, STDERR_FILENO);
            // The filter leaves the new process one case, so its Dispatcher runs that case instead
            // of starting a pool again.
            execl("/proc/self/exe", "tests", ("--gtest_filter=" + name).c_str(), "--gtest_brief=1", nullptr);
            // Reached only when exec fails; the copy of the parent must not go on into the
            // parent's loop.
            _exit(1);
        }
        running[process] = {name, Profiler::Seconds()};
    }

    // Call it only while `running` has an entry: the result of wait is looked up there unchecked.
    void AwaitOne() {
        int status = 0;
        const pid_t process = wait(&status);
        const Case finished = running.extract(process).mapped();
        const double seconds = Profiler::Seconds() - finished.started;
        // Zero means a normal exit with code 0; a crash or the alarm gives another value.
        ++(status == 0 ? passed : failed);
        if (status == 0 && seconds > SlowCase) fmt::print("{} took {:.0f} s\n", finished.name, seconds);
        if (status == 0) return;
        const std::string output = Files::Read(OutputPath(process)).value_or("");
        fmt::print("---- FAILED {}{}\n{}\n", finished.name,
                   WIFSIGNALED(status) ? fmt::format(" ({})", strsignal(WTERMSIG(status))) : "",
                   output.substr(output.size() - std::min(output.size(), OutputShown)));
    }

    std::map<pid_t, Case> running;
    int passed = 0, failed = 0;
};

// A single case runs right here, where a debugger can follow it.
class Dispatcher : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& all) override {
        const std::vector<std::string> names = ChosenCases(all);
        // Leaves before any test runs in this process. No chosen case at all also goes to the
        // pool, which returns 1.
        if (names.size() != 1) std::exit(CasePool().Run(names));
    }
};

}  // namespace

void test::Launch(const PlaytestOptions& options, const std::function<void()>& steps) {
    Isolated([&] {
        StartGame(options);
        steps();
    });
}

void test::Isolated(const std::function<void()>& steps) {
    // Text still in the buffer would be copied by the fork and printed twice.
    std::fflush(stdout);
    const pid_t process = fork();
    if (process == 0) {
        alarm(CaseTimeLimit);
        try {
            steps();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
        // _exit skips the test listeners and the flushing of streams, so both the game's end and
        // the flush are done by hand here.
        FinishGame();
        std::fflush(stdout);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(process, &status, 0);
    // The child's failures are printed by the child; only its exit status reaches this process,
    // and it fails the test here.
    EXPECT_EQ(status, 0) << "The launch failed";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    test::PrepareProcess();
    test::UseFreshDataFolder();
    testing::UnitTest::GetInstance()->listeners().Append(new Dispatcher);
    testing::UnitTest::GetInstance()->listeners().Append(new CaseFrame);
    return RUN_ALL_TESTS();
}
