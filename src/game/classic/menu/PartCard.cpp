/*
 * Translates between an inventory item's type and the part that it names, returning nothing for
 * text that does not parse.
 */
#include "game/classic/menu/PartCard.h"

#include "engine/core/Text.h"

using namespace engine;

std::optional<PartCard> PartCard::ParseCarPart(std::string_view itemType) {
    const std::vector<std::string> pieces = Split(itemType, '-');
    // "WHEEL-1" has only two pieces and is refused here, though ParseNumber still reads its 1.
    // Pieces after the third are ignored.
    if (pieces.size() < 3) return {};
    // "RIMS" is accepted as another spelling of RIM.
    const auto partType = pieces[1] == "RIMS" ? CustomizePartType::RIM : ParseEnum<CustomizePartType>(pieces[1]);
    const std::optional<int> index = ParseInt(pieces[2]);
    if (!partType || !index) return {};
    return PartCard{pieces[0], *partType, *index};
}

std::optional<int> PartCard::ParseNumber(std::string_view itemType) {
    const std::size_t hyphen = itemType.rfind('-');
    return hyphen == std::string_view::npos ? std::nullopt : ParseInt(itemType.substr(hyphen + 1));
}

std::string PartCard::ItemType() const {
    const std::string part = EnumName(partType) + "-" + std::to_string(index);
    return IsAxlePart(partType) ? part : carType + "-" + part;
}
