// The layers and tags of what the player drives and tows.
#pragma once

#include <string_view>

namespace vehicle_layers {

inline constexpr int Player = 8, Trailer = 17;
inline constexpr std::string_view PlayerTag = "Player", TrailerTag = "Trailer";

}  // namespace vehicle_layers
