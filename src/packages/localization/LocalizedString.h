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
    // After its listeners, so that those enabled along with it hear its first delivery.
    static constexpr int ExecutionOrder = 1;

    // Optional. Once other code has written it, it is left alone until the key or the arguments are set again.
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
    void Deliver(bool claimLabel);

    std::string delivered;
    std::string key;
    std::vector<std::string> arguments;
};

}  // namespace localization
