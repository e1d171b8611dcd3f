// Shows a translated text with a further piece joined to it: a count, a price, some dots.
#pragma once

#include "engine/core/Component.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

namespace localization {
class LocalizedString;
}

class LocalizationHelper : public engine::Component {
public:
    enum class CombinePosition { After, Before };

    engine::Ref<engine::ui::Text> label;
    engine::Ref<localization::LocalizedString> baseLocalizedString;
    std::string staticCombineText;
    CombinePosition combinePosition = CombinePosition::After;
    std::string _currentDynamicCombine;  // the piece in use

    // For authoring: puts a helper on a text's object, as the only writer of that text.
    static LocalizationHelper& AddTo(engine::Object& text);

    void SetKey(std::string newKey);
    void SetCombineText(std::string combineText);
    void SetSmartArguments(std::vector<std::string> args);
    void UpdateTextUI() const;
    std::string GetText() const;
    void OnStringChanged(const std::string& translatedText);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    std::string _cachedTranslatedBase;
};

// A marker with no behaviour.
class LocalizationCaseModifier : public engine::Component {};
