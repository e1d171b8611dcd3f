// Delivers the translation of one key, again whenever the key, the arguments or the language change.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine::ui {
class Text;
}

namespace localization {

// Delivery is synchronous. An empty key delivers nothing, and a disabled component does not follow the language until
// it is enabled again.
class LocalizedString : public engine::Component {
public:
    // Written on every delivery when set. Leave it unset where a listener composes the text.
    engine::Ref<engine::ui::Text> label;
    engine::Event<const std::string&> OnStringChanged;

    const std::string& Key() const { return key; }
    void SetKey(std::string newKey);
    const std::vector<std::string>& Arguments() const { return arguments; }
    void SetArguments(std::vector<std::string> newArguments);
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string key;
    std::vector<std::string> arguments;
};

}  // namespace localization
