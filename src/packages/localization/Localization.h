// The languages and their strings. Every assets/strings/<language>/*.json is one flat object of key and text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace localization {

struct Locale {
    std::string code;  // "tr"
    std::string name;  // "Turkish"; its folder is this in lower case
};

// English, then Turkish.
const std::vector<Locale>& Locales();
int SelectedLocale();
// An index outside the list changes nothing.
void SelectLocale(int index);
inline engine::Event<> OnLocaleChanged;

// Done once the selected language's strings can be read.
engine::Routine Initialize();

// The English name of the device's language.
std::string SystemLanguage();

// The selected language's text, else the English one, else the key itself, with "{0}", "{1}"... replaced. A
// placeholder without an argument stays as it is and surplus arguments are ignored.
std::string Translate(std::string_view key, const std::vector<std::string>& arguments = {});
bool HasTranslation(int locale, std::string_view key);
std::vector<std::string> Keys(int locale);

}  // namespace localization
