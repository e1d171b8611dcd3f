// Shows one screen of the garage at a time: its panels, its scene content and its camera.
#pragma once

#include "game/garage/GarageFwd.h"
#include "game/garage/screen/GarageUITheme.h"

struct GarageUIScreenBinding {
    engine::Ref<engine::ui::Button> button;
    GarageUIState targetState = GarageUIState::Home;
    std::vector<engine::Ref<engine::Object>> panel;
    bool isRootPanel = false;  // selected for every tab of the target's section
    engine::Ref<engine::Object> cameraRoot, stateRoot;
    bool lockOrbitInput = false;
};

class GarageUIScreenController : public engine::Component {
public:
    engine::Ref<engine::ui::Button> playButton, mainButton;
    engine::Ref<engine::ui::Button> addMoneyButton, addCoinButton, ChampaignButton_1, ChampaignButton_2;
    engine::Ref<engine::ui::Text> mainButtonNameText, categoryNameText;
    engine::Ref<engine::Object> backdrop;
    engine::Ref<engine::Component> garageOrbitCamera;
    const GarageUITheme* theme = nullptr;
    std::vector<engine::Ref<engine::ui::Graphic>> tintGraphics;
    std::vector<engine::Ref<engine::ui::Text>> tintTexts;
    std::vector<GarageUIScreenBinding> buttons;

    static engine::Ref<GarageUIScreenController> Instance();

    GarageUIState Current() const { return current; }
    // A section stands for its default tab.
    void SetState(GarageUIState next);
    // Goes to a tab of the store by way of Home, and asks its list for an entry unless `value` is negative.
    void SetCustomState(GarageUIState state, int value);
    void ResetToHome();
    void OnPlayClicked();

    void OnCreate() override;

private:
    struct View {
        engine::Ref<engine::Object> stateRoot, cameraRoot;
        bool lockOrbitInput = false;
    };

    bool IsSelected(const GarageUIScreenBinding& binding) const;
    View ChooseView() const;
    void ApplyMainButtonAndTheme();
    void ShowPanels();
    void ShowView(const View& view);
    void NotifyDesignListeners(GarageUIState now, GarageUIState requested);

    static inline engine::Ref<GarageUIScreenController> _instance;
    GarageUIState current = GarageUIState::Home;
    const std::map<GarageUIState, GarageUIState> defaultSub{{GarageUIState::Store, GarageUIState::ForYou},
                                                            {GarageUIState::Customize, GarageUIState::Performance},
                                                            {GarageUIState::Task, GarageUIState::Daily},
                                                            {GarageUIState::Inventory, GarageUIState::All}};
    std::vector<engine::Ref<engine::Object>> _allStateRoots, _allCameraRoots;
    engine::Ref<engine::Object> _activeStateRoot, _activeCameraRoot;
};
