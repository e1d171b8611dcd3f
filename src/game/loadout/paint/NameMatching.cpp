/*
 * Finds tokens and whole words in object and material names. A keyword hit counts when both its
 * ends lie on a word boundary, which is an end of the text, a separator, a change between letter
 * and digit, or a step from lower to upper case.
 */
#include "game/loadout/paint/NameMatching.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Text.h"

using namespace engine;

namespace {

// The bytes of a letter outside ASCII count as letters.
bool IsLetterOrDigit(unsigned char c) {
    return c >= 0x80 || std::isalnum(c);
}

bool IsBoundaryTransition(unsigned char left, unsigned char right) {
    if (!IsLetterOrDigit(left) || !IsLetterOrDigit(right)) return true;
    // The digit test may return any nonzero number, so both sides are negated before they are
    // compared. "y2" and "rB" are boundaries, "Bo" and "AB" are not.
    return !std::isdigit(left) != !std::isdigit(right) || (std::islower(left) && std::isupper(right));
}

bool IsBoundary(std::string_view text, std::size_t position) {
    // The ends are tested first, because the characters on both sides exist only between them.
    return position == 0 || position == text.size() || IsBoundaryTransition(text[position - 1], text[position]);
}

bool ContainsKeywordBounded(std::string_view source, std::string_view keyword) {
    for (std::size_t start = 0; start + keyword.size() <= source.size(); ++start) {
        if (!EqualsIgnoreCase(source.substr(start, keyword.size()), keyword)) continue;
        // An unbounded hit does not end the search: in "Bodywork_Body" the hit at 0 fails before
        // the "w", and the one at 9 counts.
        if (IsBoundary(source, start) && IsBoundary(source, start + keyword.size())) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> ExtractToken(std::string_view source, std::string_view prefix, char suffix, bool trim) {
    const std::size_t found = source.find(prefix);
    if (found == std::string_view::npos) return std::nullopt;
    const std::size_t start = found + prefix.size();
    const std::size_t end = source.find(suffix, start);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view content = source.substr(start, end - start);
    // Checked before trimming, so "Paint( )" gives no token instead of an empty one.
    if (IsBlank(content)) return std::nullopt;
    return trim ? Trim(content) : std::string(content);
}

bool ContainsAnyKeyword(std::string_view source, const std::vector<std::string>& keywords) {
    return std::any_of(keywords.begin(), keywords.end(), [source](const std::string& keyword) {
        // An empty keyword would fit at the start of any name, so blank ones are dropped.
        return !IsBlank(keyword) && ContainsKeywordBounded(source, keyword);
    });
}
