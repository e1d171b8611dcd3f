/*
 * Setters, language changes and enabling all end in Deliver, which translates, writes the label if
 * it may and then raises the event.
 */
#include "packages/localization/LocalizedString.h"

#include "engine/ui/Text.h"
#include "packages/localization/Localization.h"

namespace localization {

void LocalizedString::SetKey(std::string newKey) {
    key = std::move(newKey);
    Deliver(true);
}

void LocalizedString::SetArguments(std::vector<std::string> newArguments) {
    arguments = std::move(newArguments);
    Deliver(true);
}

void LocalizedString::Refresh() {
    Deliver(false);
}

void LocalizedString::Deliver(bool claimLabel) {
    if (key.empty()) return;
    const std::string translation = Translate(key, arguments);
    // A refresh compares the label with the last delivery: if that was "Play" and the label now
    // reads "3", other code wrote it and it stays.
    if (label && (claimLabel || delivered.empty() || label->GetText() == delivered)) label->SetText(translation);
    delivered = translation;
    OnStringChanged.Raise(translation);
}

void LocalizedString::OnEnable() {
    OnLocaleChanged.Subscribe(this, &LocalizedString::Refresh);
    Refresh();
}

void LocalizedString::OnDisable() {
    OnLocaleChanged.Unsubscribe(this);
}

}  // namespace localization
