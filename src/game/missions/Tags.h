// The tags by which the events' volumes know what has touched them.
#pragma once

#include <string_view>

namespace event_tags {

inline constexpr std::string_view Player = "Player", Cargo = "Cargo", Trailer = "Trailer";

}  // namespace event_tags
