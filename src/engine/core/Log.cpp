#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

// Never destroyed, so that lines can be written while the process ends.
Log::Sink& CurrentSink() {
    static auto* sink = new Log::Sink(Log::Print);
    return *sink;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    CurrentSink()(level, line);
}

void Log::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

void Log::Print(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::printf("%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

}  // namespace engine
