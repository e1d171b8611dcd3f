// How the services compare ids and search lists of records by them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Text.h"

namespace Talvoric::Service {

// The owner id of the local player.
inline const std::string LocalOwner = "0";

// The first record whose `field` equals `id` ignoring case, or null.
template <class List, class Record>
auto FindById(List& records, std::string Record::*field, std::string_view id) -> decltype(&records.front()) {
    for (auto& record : records) {
        if (engine::EqualsIgnoreCase(record.*field, id)) return &record;
    }
    return nullptr;
}

inline bool ContainsId(const std::vector<std::string>& ids, std::string_view id) {
    for (const std::string& candidate : ids) {
        if (engine::EqualsIgnoreCase(candidate, id)) return true;
    }
    return false;
}

// Appends the id unless the list has it in some letter case.
inline void AddIdOnce(std::vector<std::string>& ids, const std::string& id) {
    if (!ContainsId(ids, id)) ids.push_back(id);
}

inline std::string FirstNotBlank(const std::string& preferred, const std::string& fallback) {
    return engine::IsBlank(preferred) ? fallback : preferred;
}

}  // namespace Talvoric::Service
