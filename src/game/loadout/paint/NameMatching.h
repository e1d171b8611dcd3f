// How paintable things are recognised by their names: by a token such as "Paint(Color)", or by whole words.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What stands between the first `prefix` and the next `suffix`; none when that is missing or blank.
std::optional<std::string> ExtractToken(std::string_view source, std::string_view prefix, char suffix, bool trim);

// Ignores case. "Body" is a word of "Car_Body_01", "CarBody" and "Body2", but not of "Bodywork" or "carbody".
bool ContainsAnyKeyword(std::string_view source, const std::vector<std::string>& keywords);
