// The scene's one dialog: a title, a description and up to two buttons.
#pragma once

#include "engine/core/Component.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

class InfoPanel : public engine::Component {
public:
    static inline engine::Ref<InfoPanel> Instance;

    engine::Ref<engine::ui::Text> titleText, descriptionText, button1Text, button2Text;
    engine::Ref<LocalizationHelper> titleLoc, desLoc, button1Loc, button2Loc;
    engine::Ref<engine::Object> button2;
    engine::Ref<PanelOpen> thisPanel;

    // The texts are keys of the string table, Des only with localizeDes. An empty second text hides that button.
    void OpenInfo(const std::string& Title, const std::string& Des, engine::Action firstAction,
                  const std::string& firstText, const std::string& secondText = {}, engine::Action secondAction = {},
                  bool localizeDes = true, std::vector<std::string> smartArgs = {});
    // Each runs its action and then closes the dialog.
    void Button1() { Answer(action1); }
    void Button2() { Answer(action2); }
    bool IsOpen() const;

    void OnCreate() override;

private:
    void Answer(engine::Action action);

    engine::Action action1, action2;
};
