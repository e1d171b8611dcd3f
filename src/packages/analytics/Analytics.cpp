#include "packages/analytics/Analytics.h"

#include <fmt/core.h>

#include <fstream>

#include "engine/core/DateTime.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

using namespace engine;

namespace analytics {
namespace {

Routine Check(Promise<DependencyStatus> answer) {
    co_await NextFrame();
    const bool canWrite = !Files::dataFolder.empty() && Files::CreateFolder(Files::dataFolder);
    answer.Resolve(canWrite ? DependencyStatus::Available : DependencyStatus::Unavailable);
}

std::string Quoted(std::string_view text) {
    return Json::String(std::string(text)).Dump(Json::Style::Compact);
}

std::string ValueText(const Parameter& parameter) {
    if (const auto* text = std::get_if<std::string>(&parameter.value)) return Quoted(*text);
    if (const auto* whole = std::get_if<std::int64_t>(&parameter.value)) return std::to_string(*whole);
    return fmt::format("{:.3f}", std::get<double>(parameter.value));
}

void DropOlderHalf() {
    const std::string events = Files::Read(FilePath()).value_or("");
    if (events.size() <= MaxFileBytes) return;
    const std::size_t lineEnd = events.find('\n', events.size() - MaxFileBytes / 2);
    Files::Write(FilePath(), lineEnd == std::string::npos ? "" : events.substr(lineEnd + 1));
}

}  // namespace

std::string FilePath() {
    return Files::dataFolder + "/analytics.jsonl";
}

Future<DependencyStatus> CheckDependencies() {
    const Promise<DependencyStatus> answer;
    StartDetached(Check(answer));
    return answer.GetFuture();
}

void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    std::string line = fmt::format(R"({{"time":{},"event":{})", Clock::UtcNow().UnixSeconds(), Quoted(name));
    for (const Parameter& parameter : parameters) line += "," + Quoted(parameter.key) + ":" + ValueText(parameter);
    // A plain append: waiting for the disk would cost a frame, and a lost event matters little.
    std::ofstream(FilePath(), std::ios::app) << line << "}\n";
    DropOlderHalf();
}

}  // namespace analytics
