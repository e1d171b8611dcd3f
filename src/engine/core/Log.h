// The game's log. Lines are formatted as by fmt: Log::Warning("[Shop] No price for {}", id).
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
    }
    static void Write(LogLevel level, std::string_view line);

    // Lines go to standard output until another sink is set.
    static void SetSink(Sink sink);
    static void Print(LogLevel level, std::string_view line);

private:
    static void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace engine
