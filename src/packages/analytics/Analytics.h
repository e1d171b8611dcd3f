// Keeps named events in a file of bounded size in the data folder, one JSON line each. Nothing is sent anywhere.
#pragma once

#include <variant>

#include "engine/core/Enum.h"
#include "engine/core/Future.h"

namespace analytics {

// Beyond this the older half of the events is dropped.
inline constexpr std::size_t MaxFileBytes = 64 * 1024;

enum class DependencyStatus { Available, Unavailable };
ENUM_NAMES(DependencyStatus, Available, Unavailable)

struct Parameter {
    std::string key;
    std::variant<std::string, std::int64_t, double> value;
};

// Answers on a later frame: Available when there is a folder to write to.
engine::Future<DependencyStatus> CheckDependencies();
// An event that cannot be written is lost; the log says so once, until one is kept again. A file that holds no
// events, such as one line longer than the bound, is set aside.
void LogEvent(std::string_view name, const std::vector<Parameter>& parameters = {});
std::string FilePath();

}  // namespace analytics
