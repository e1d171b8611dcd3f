/*
 * Runs the networked game code against a small server on the loopback address, whose port the
 * tests read back and pass to the code under test. A test sets up a reply with Answer or
 * AnswerHttp, starts a transfer, then steps game frames through Await until the transfer is over.
 * The reply is sent from a second thread, so the frames can go on meanwhile. Internet status needs
 * no server: its test sets the simulated reachability instead.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "game/universal/InternetStatus.h"
#include "game/universal/TimeManager.h"
#include "game/universal/Utils.h"
#include "support/Harness.h"

using namespace engine;
using namespace Dorvu;
using namespace test;

namespace {

// Listens on the loopback address, and answers one connection when asked to.
class Server {
public:
    // The port is left at 0, so the system picks a free one and getsockname reads it back. Setting
    // no_proxy keeps a proxy named in the environment from taking requests meant for this address.
    Server() {
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    // The worker may still be blocked in accept, and destroying a jthread joins it, so the
    // listener has to be shut down first or the join could wait forever.
    ~Server() { Close(); }

    void Answer(std::string reply, bool awaitRequest = false) {
        worker = std::jthread([this, reply, awaitRequest] {
            const int client = accept(listener, nullptr, nullptr);
            char request[4096];
            // Closing a socket with unread bytes can reset the connection and lose the reply, so
            // an HTTP request is read before it is answered.
            if (awaitRequest) recv(client, request, sizeof request, 0);
            send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(client);
        });
    }
    void AnswerHttp(std::string_view status, const std::string& body) {
        Answer(fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body), true);
    }
    void Close() { shutdown(listener, SHUT_RDWR); }
    std::string Url() const { return fmt::format("http://127.0.0.1:{}/picture.png", port); }

    int port = 0;

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::jthread worker;
};

// The server works in real time, so each frame gives it a millisecond.
void Await(const std::function<bool()>& done) {
    // A failed ASSERT_TRUE returns from Await alone, so callers carry on with whatever the wait
    // left behind.
    ASSERT_TRUE(RunUntil([&] { return usleep(1000), done(); }, 200));
}

template <class T>
Future<T> Awaited(Future<T> future) {
    Await([&] { return future.IsDone(); });
    return future;
}

void FetchTime(const Server& server) {
    TimeManager::serverHost = "127.0.0.1";
    TimeManager::serverPort = server.port;
    const RoutineHandle fetch = TimeManager::InitializeTime();
    Await([&] { return !fetch; });
}

TEST(Network, ATransferFailsWhenItIsTooSlowTooLongOrNotForTheWeb) {
    Server server;
    server.Answer(std::string(100, 'x'));
    EXPECT_EQ(Awaited(Network::ReceiveTcp("127.0.0.1", server.port, {.bytes = 99})).Error(), "The reply is too long");
    // Nobody accepts this second connection, but the listen queue still completes it, so it stays
    // open and silent until the 0.05 seconds run out.
    EXPECT_EQ(Awaited(Network::ReceiveTcp("127.0.0.1", server.port, {.seconds = 0.05f})).Error(),
              "The transfer timed out");
    EXPECT_TRUE(Awaited(Network::Download("file:///etc/hostname")).Error());
}

TEST(TimeManager, TakesTheServersTimeHoweverLongTheGameHasRun) {
    RunFor(100);
    EXPECT_NEAR((TimeManager::UtcNow() - Clock::UtcNow()).TotalSeconds(), 0, 0.01);
    Server server;
    server.Answer("\n61100 31-07-04 12:00:00 00 0 0 123.4 UTC(NIST) *\n");
    FetchTime(server);
    // 12:00:00 plus 5.5 seconds prints as 12:00:05, whereas counting the 100 seconds before the
    // fetch as well would give 12:01:45.
    RunFor(5.5f);
    EXPECT_EQ(TimeManager::UtcNow().Text(), "2031-07-04 12:00:05");
}

TEST(TimeManager, AFailedFetchChangesNothingAndSaysNothing) {
    Server server;
    // The replies include a time one digit short, a month 13 and a date with slashes. Accepting a
    // date from them would move the year to 2031.
    for (const char* reply :
         {"", "\n61100 31-07-04 12:00:0", "\n61100 31-13-04 12:00:00", "\n61100 31/07/04 12:00:00"}) {
        server.Answer(reply);
        FetchTime(server);
    }
    server.Close();
    FetchTime(server);
    EXPECT_EQ(TimeManager::UtcNow().Year(), Clock::UtcNow().Year());
    EXPECT_TRUE(LogLines().empty());
}

TEST(Utils, DownloadsATextureOrWarns) {
    const std::string path = Files::dataFolder + "/picture.png";
    ASSERT_TRUE(PixelBuffer(3, 2, Color::Green).SavePng(path));
    Server server;
    server.AnswerHttp("200 OK", *Files::Read(path));
    const TexturePtr texture = Awaited(Utils::GetRemoteTexture(server.Url())).Result();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Pixels().Pixel(2, 1), Color::Green);

    // The body is a good picture, so the status alone must make this fail. The next reply turns
    // that round, with a good status and a bad body.
    server.AnswerHttp("404 Not Found", *Files::Read(path));
    EXPECT_FALSE(Awaited(Utils::GetRemoteTexture(server.Url())).Result());
    server.AnswerHttp("200 OK", "no picture");
    EXPECT_FALSE(Awaited(Utils::GetRemoteTexture(server.Url())).Result());
    server.Close();
    EXPECT_FALSE(Awaited(Utils::GetRemoteTexture(server.Url())).Result());
    EXPECT_EQ(Logged("Failed to load texture from " + server.Url() + " — "), 3);
}

TEST(InternetStatus, ReportsGoingOnlineAndOfflineEvenWhilePaused) {
    Network::simulatedReach = Reachability::NotReachable;
    std::string reports;
    Build("Watcher", [&](Object& root) {
        auto& watcher = root.Add<InternetStatus>();
        watcher.onInternetStatusChange.Subscribe(nullptr,
                                                 [&](bool online, Reachability) { reports += online ? '+' : '-'; });
        watcher.onInternetStatusReachable.Subscribe(nullptr, [&](Reachability) { reports += "on"; });
        watcher.onInternetStatusNotReachable.Subscribe(nullptr, [&] { reports += "off"; });
    });
    Time::SetScale(0);
    for (const auto reach : {Reachability::CarrierData, Reachability::LocalNetwork, Reachability::NotReachable}) {
        Network::simulatedReach = reach;
        RunFor(1.1f);
    }
    // The starting state is reported too, the step from carrier data to local network is not, and
    // the general event comes before the specific one.
    EXPECT_EQ(reports, "-off+on-off");

    InternetStatus::Instance()->object().Destroy();
    RunFrames();
    // With the old instance destroyed, the first call has to make a new one and the second has to
    // return that same one.
    EXPECT_EQ(InternetStatus::Instance(), InternetStatus::Instance());
    EXPECT_EQ(FindObjects("INTERNET STATUS").size(), 1u);
}

}  // namespace
