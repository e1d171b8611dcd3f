/*
 * Looks up texts by key and fills in their arguments. A locale's table is read from its folder of
 * JSON files on first use and kept from then on. Translate searches the selected locale, then
 * English, and falls back to the key itself, so an unknown key shows up as its own text.
 */
#include "packages/localization/Localization.h"

#include <map>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

using namespace engine;

namespace localization {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

constexpr int English = 0;

int selectedLocale = English;

// Files may share a key. Should they disagree on its text, the first by name holds.
void Merge(Table& table, const std::string& path) {
    std::string problem = "not a readable object";
    const std::optional<Json> file = Json::Parse(Files::Read(path).value_or(""), &problem);
    if (!file || file->type != Json::Type::Object) {
        Log::Error("[Localization] {}: {}", path, problem);
        return;
    }
    for (std::size_t i = 0; i < file->keys.size(); ++i) table.emplace(file->keys[i], file->items[i].text);
}

const Table& TableOf(int locale) {
    static std::map<int, Table> tables;
    // The entry is made before anything is read, so a folder without files is not listed again.
    // Map nodes stay put when others are added, so the views that Pattern returns survive the
    // loading of another locale.
    const auto [entry, isNew] = tables.try_emplace(locale);
    if (isNew) {
        const std::string folder = Files::assetFolder + "/strings/" + ToLower(Locales().at(locale).name) + "/";
        for (const std::string& name : Files::List(folder)) {
            if (name.ends_with(".json")) Merge(entry->second, folder + name);
        }
    }
    return entry->second;
}

std::string_view Pattern(std::string_view key) {
    for (const int locale : {selectedLocale, English}) {
        const Table& table = TableOf(locale);
        if (const auto entry = table.find(key); entry != table.end()) return entry->second;
    }
    return key;
}

// One pass, so that braces inside an argument are never taken for a placeholder.
std::string Filled(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string text;
    while (!pattern.empty()) {
        // Given 3 and 8, "{0} of {1}" becomes "3 of 8". A "{2}" there has no argument, so its
        // brace is copied like an ordinary character and the rest follows unchanged.
        const std::size_t close = pattern.front() == '{' ? pattern.find('}') : pattern.npos;
        const int index = close == pattern.npos ? -1 : ParseInt(pattern.substr(1, close - 1)).value_or(-1);
        const bool known = index >= 0 && index < static_cast<int>(arguments.size());
        text += known ? std::string_view(arguments[index]) : pattern.substr(0, 1);
        pattern.remove_prefix(known ? close + 1 : 1);
    }
    return text;
}

}  // namespace

const std::vector<Locale>& Locales() {
    static const std::vector<Locale> locales{{"en", "English"}, {"tr", "Turkish"}};
    return locales;
}

int SelectedLocale() {
    return selectedLocale;
}

void SelectLocale(int index) {
    if (index < 0 || index >= static_cast<int>(Locales().size()) || index == selectedLocale) return;
    // Set before the event, so that listeners translating in response get the new language.
    selectedLocale = index;
    OnLocaleChanged.Raise();
}

Routine Initialize() {
    // Reads the selected table ahead of the first lookup; other tables still load when first asked
    // for.
    TableOf(selectedLocale);
    co_return;
}

std::string SystemLanguage() {
    return App::systemLanguage;
}

std::string Translate(std::string_view key, const std::vector<std::string>& arguments) {
    return Filled(Pattern(key), arguments);
}

bool HasTranslation(int locale, std::string_view key) {
    // Asks this one locale, without the fallback to English that Translate has.
    return TableOf(locale).contains(key);
}

std::vector<std::string> Keys(int locale) {
    std::vector<std::string> keys;
    for (const auto& entry : TableOf(locale)) keys.push_back(entry.first);
    return keys;
}

}  // namespace localization
