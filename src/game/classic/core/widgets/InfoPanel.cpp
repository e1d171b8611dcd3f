/*
 * Fills one reusable dialog and keeps the actions of its buttons until one is pressed. OpenInfo
 * sets texts and actions first and shows the panel last; Answer runs the chosen action and hides
 * it again.
 */
#include "game/classic/core/widgets/InfoPanel.h"

#include "engine/ui/Text.h"
#include "game/classic/core/widgets/LocalizationHelper.h"
#include "game/classic/core/widgets/PanelOpen.h"

using namespace engine;

namespace {

void ShowKey(ui::Text& text, LocalizationHelper& helper, const std::string& key) {
    text.SetText(key);
    helper.SetKey(key);
    // Clears the piece that an earlier use may have joined to this text.
    helper.SetCombineText("");
}

}  // namespace

void InfoPanel::OnCreate() {
    thisPanel = Get<PanelOpen>();
    Instance = this;
}

void InfoPanel::OpenInfo(const std::string& Title, const std::string& Des, Action firstAction,
                         const std::string& firstText, const std::string& secondText, Action secondAction,
                         bool localizeDes, std::vector<std::string> smartArgs) {
    ShowKey(*titleText, *titleLoc, Title);
    // A disabled helper no longer listens for translations, so a literal description is not
    // overwritten by one.
    desLoc->SetEnabled(localizeDes);
    if (localizeDes) {
        ShowKey(*descriptionText, *desLoc, Des);
        if (!smartArgs.empty()) desLoc->SetSmartArguments(std::move(smartArgs));
    } else {
        descriptionText->SetText(Des);
    }
    action1 = std::move(firstAction);
    // May be empty: Answer then simply closes the dialog.
    action2 = std::move(secondAction);
    ShowKey(*button1Text, *button1Loc, firstText);
    button2->SetActive(!secondText.empty());
    if (!secondText.empty()) ShowKey(*button2Text, *button2Loc, secondText);
    thisPanel->SetActive(true);
}

// False as well before OnCreate has found the panel.
bool InfoPanel::IsOpen() const {
    return thisPanel && thisPanel->Active();
}

// By value: the action may replace itself.
void InfoPanel::Answer(Action action) {
    if (action) action();
    thisPanel->SetActive(false);
}
