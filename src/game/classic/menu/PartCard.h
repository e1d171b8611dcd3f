// A part card is an inventory item whose type names one part: "pipit-HOOD-2", "WHEEL-1" or "RIM-3".
#pragma once

#include <array>

#include "game/classic/core/records/CustomizeTypes.h"

// What a body kit consists of, in the order in which it is fitted.
inline constexpr std::array KitParts{CustomizePartType::REAR_FENDER,  CustomizePartType::FRONT_FENDER,
                                     CustomizePartType::FRONT_BUMPER, CustomizePartType::REAR_BUMPER,
                                     CustomizePartType::HOOD,         CustomizePartType::SPOILER,
                                     CustomizePartType::SKIRT};

// The price of what only comes out of cases, and of what is paid by watching an advertisement.
namespace item_types {
inline const std::string Werehouse = "Werehouse", Ads = "ADS";
}

constexpr bool IsAxlePart(CustomizePartType partType) {
    return partType == CustomizePartType::WHEEL || partType == CustomizePartType::RIM;
}

struct PartCard {
    std::string carType;  // wheels and rims fit every car
    CustomizePartType partType{};
    int index = 0;

    // None unless it reads as car, part and number.
    static std::optional<PartCard> ParseCarPart(std::string_view itemType);
    // The number after the last hyphen.
    static std::optional<int> ParseNumber(std::string_view itemType);

    std::string ItemType() const;
};
