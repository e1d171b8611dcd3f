#include "packages/analytics/Analytics.h"

#include <fmt/core.h>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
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

// A pipe, a device or a folder in the file's place is moved out of the way, and so is a file that cannot be read.
bool SetAside() {
    if (Files::SetAside(FilePath())) {
        Log::Warning("[Analytics] {} could not be used; it has been set aside.", FilePath());
        return true;
    }
    Log::Warning("[Analytics] {}", Files::LastError());
    return false;
}

// Once for each stretch of events that cannot be kept, and again only after one has been kept in between.
bool Kept(bool written) {
    static bool told = false;
    if (!written && !told) Log::Warning("[Analytics] Events cannot be kept: {}", Files::LastError());
    told = !written;
    return written;
}

// Drops the older half once the file outgrows its bound. False when the file cannot be read back, or when the cut
// would take the newest line with it: then the rest is one line far longer than any event, and no event.
bool DropOlderHalf(std::size_t newest) {
    const std::optional<std::string> read = Files::Read(FilePath());
    if (!read) return false;
    const std::string& events = *read;
    if (events.size() <= MaxFileBytes) return true;
    const std::size_t lineEnd = events.find('\n', events.size() - MaxFileBytes / 2);
    if (lineEnd == std::string::npos || lineEnd + 1 > events.size() - newest) return false;
    Files::Write(FilePath(), events.substr(lineEnd + 1));
    return true;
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
    line += "}\n";
    if (Files::Exists(FilePath()) && !Files::IsFile(FilePath())) SetAside();
    if (!Kept(Files::Append(FilePath(), line)) || DropOlderHalf(line.size())) return;
    // Too large to read, or not events: the new one starts a fresh file, unless the old one stays in its place.
    if (SetAside()) Kept(Files::Append(FilePath(), line));
}

}  // namespace analytics
