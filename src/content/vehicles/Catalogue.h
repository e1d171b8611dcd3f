// The ids of everything that can be driven or fitted. Saved games keep indices into these lists: add at the end only.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace content {

template <std::size_t N>
using Ids = std::array<std::string_view, N>;

inline constexpr Ids<6> CarIds{"pipit", "zing", "regent", "brawler", "squall", "vespera"};
inline constexpr std::string_view TruckId = "truck";
inline constexpr Ids<8> TrafficIds{"sedan", "compact", "suv", "van", "pickup", "bus", "semi", "ambulance"};
inline constexpr Ids<2> TrafficTrailerIds{"boxTrailer", "flatTrailer"};
inline constexpr Ids<8> RimIds{"five", "steel", "mesh", "star", "split", "turbine", "dish", "blade"};
inline constexpr Ids<4> TyreIds{"street", "sport", "whitewall", "race"};
inline constexpr Ids<6> VinylIds{"stripes", "flames", "slash", "tribal", "checker", "rally"};
inline constexpr Ids<4> PatternIds{"carbon", "camo", "hex", "fade"};

enum class PartSlot { FrontBumper, RearBumper, FrontFender, RearFender, Hood, Skirt, Spoiler };
inline constexpr Ids<7> SlotIds{"fBumper", "rBumper", "fFender", "rFender", "hood", "skirt", "spoiler"};
inline constexpr int VariantCount = 3;  // 0 is stock

// Keys for engine::Texture::Find. A pattern covers the body once at a tiling of (1, 1).
inline std::string TyreTextureKey(std::string_view tyre) {
    return "vehicles/tyres/" + std::string(tyre);
}
inline std::string VinylTextureKey(std::string_view vinyl) {
    return "vehicles/vinyls/" + std::string(vinyl);
}
inline std::string PatternTextureKey(std::string_view pattern) {
    return "vehicles/patterns/" + std::string(pattern);
}

// Makes these known by key:
//   templates  rims/classic/<rim>, rims/garage/<rim>
//   sprites and textures, rendered from the models when first shown
//              pictures/car/<car>                     pictures/kit/<car>/<variant>
//              pictures/part/<car>/<slot>/<variant>   pictures/vinyl/<car>/<vinyl or "none">
//              pictures/rim/<rim>                     pictures/tyre/<tyre>
//              pictures/pattern/<pattern or "none">   pictures/cargo/<type>
void RegisterVehicleModels();

}  // namespace content
