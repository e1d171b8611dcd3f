/*
 * Joins a translation to an extra piece and writes the result to a label. The two parts arrive
 * separately, through OnStringChanged and SetCombineText, and are kept so that a change of either
 * can rebuild the whole text. Listening begins in OnEnable, ahead of the refresh in OnStart.
 */
#include "game/classic/core/widgets/LocalizationHelper.h"

#include "engine/ui/Text.h"
#include "packages/localization/LocalizedString.h"

using namespace engine;

LocalizationHelper& LocalizationHelper::AddTo(Object& text) {
    auto& helper = text.Add<LocalizationHelper>();
    helper.label = text.Get<ui::Text>();
    helper.baseLocalizedString = text.GetOrAdd<localization::LocalizedString>();
    // Without a label of its own the localized string cannot write the bare translation over the
    // joined text.
    helper.baseLocalizedString->label = nullptr;
    return helper;
}

void LocalizationHelper::SetKey(std::string newKey) {
    if (baseLocalizedString) baseLocalizedString->SetKey(std::move(newKey));
}

void LocalizationHelper::SetCombineText(std::string combineText) {
    _currentDynamicCombine = std::move(combineText);
    UpdateTextUI();
}

void LocalizationHelper::SetSmartArguments(std::vector<std::string> args) {
    if (baseLocalizedString) baseLocalizedString->SetArguments(std::move(args));
}

void LocalizationHelper::UpdateTextUI() const {
    if (label) label->SetText(GetText());
}

// With the base "Coins" and the piece ": 5", After gives "Coins: 5".
std::string LocalizationHelper::GetText() const {
    return combinePosition == CombinePosition::After ? _cachedTranslatedBase + _currentDynamicCombine
                                                     : _currentDynamicCombine + _cachedTranslatedBase;
}

void LocalizationHelper::OnStringChanged(const std::string& translatedText) {
    _cachedTranslatedBase = translatedText;
    UpdateTextUI();
}

void LocalizationHelper::OnCreate() {
    // A piece set before creation takes precedence over the static one.
    if (_currentDynamicCombine.empty()) _currentDynamicCombine = staticCombineText;
    // The label's authored text serves as the base until a translation arrives.
    if (label && _cachedTranslatedBase.empty()) _cachedTranslatedBase = label->GetText();
}

void LocalizationHelper::OnEnable() {
    if (baseLocalizedString) baseLocalizedString->OnStringChanged.Subscribe(this, &LocalizationHelper::OnStringChanged);
}

void LocalizationHelper::OnStart() {
    if (baseLocalizedString) baseLocalizedString->Refresh();
}

void LocalizationHelper::OnDisable() {
    if (baseLocalizedString) baseLocalizedString->OnStringChanged.Unsubscribe(this);
}
