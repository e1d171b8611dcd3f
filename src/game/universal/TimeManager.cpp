/*
 * Stores a single reading, the UTC time at start-up, and answers each query by adding the real
 * time elapsed since then. The first query takes that reading from the device's clock if there is
 * none; a fetch that succeeds later replaces it, so the time given can jump forwards or backwards.
 */
#include "game/universal/TimeManager.h"

#include "engine/core/Time.h"
#include "engine/net/Network.h"

using namespace engine;

namespace Dorvu {
namespace {

constexpr TransferLimits ReplyLimits{.seconds = 10, .bytes = 1024};
constexpr std::size_t StampStart = 7;
constexpr std::string_view StampForm = "00-00-00 00:00:00";
constexpr int Century = 2000;

std::optional<DateTime> ParseReply(std::string_view reply) {
    if (reply.size() < StampStart + StampForm.size()) return {};
    const std::string_view stamp = reply.substr(StampStart, StampForm.size());
    for (std::size_t i = 0; i < stamp.size(); ++i) {
        const bool isDigit = stamp[i] >= '0' && stamp[i] <= '9';
        // A digit is compared as '0', so "24-05-17 09:30:00" fits the form, while a letter or a
        // misplaced colon ends the parse.
        if ((isDigit ? '0' : stamp[i]) != StampForm[i]) return {};
    }
    // Fields start three characters apart: index 3, the hours, reads characters 9 and 10.
    const auto field = [&](int index) { return (stamp[index * 3] - '0') * 10 + (stamp[index * 3 + 1] - '0'); };
    return DateTime::From(Century + field(0), field(1), field(2), field(3), field(4), field(5));
}

TimeSpan SinceStartUp() {
    return TimeSpan::FromSeconds(Time::PreciseUnscaledNow());
}

}  // namespace

DateTime TimeManager::UtcNow() {
    if (!_utcStartTime) TakeReading(Clock::UtcNow());
    return *_utcStartTime + SinceStartUp();
}

RoutineHandle TimeManager::InitializeTime() {
    return StartDetached(GetUtcTimeAsync());
}

Routine TimeManager::GetUtcTimeAsync() {
    const Future<std::string> reply = Network::ReceiveTcp(serverHost, serverPort, ReplyLimits);
    co_await reply.Finished();
    if (reply.Error()) co_return;
    if (const auto now = ParseReply(reply.Result())) TakeReading(*now);
}

void TimeManager::TakeReading(DateTime now) {
    _utcStartTime = now - SinceStartUp();
}

}  // namespace Dorvu
