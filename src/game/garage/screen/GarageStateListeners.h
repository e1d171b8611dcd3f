// The small components that follow the garage's current screen.
#pragma once

#include "game/garage/GarageFwd.h"
#include "game/garage/screen/GarageUITheme.h"

class IGarageUIStateListener {
public:
    virtual ~IGarageUIStateListener() = default;
    virtual void OnGarageUIStateChanged(GarageUIState current, GarageUIState requested) = 0;
};

// The look of a tab's or a section's button.
class GarageUIStateListener : public engine::Component, public IGarageUIStateListener {
public:
    const GarageUITheme* garageUITheme = nullptr;
    GarageUIState myState = GarageUIState::Home;
    bool treatAsSectionRoot = false;
    engine::Ref<engine::ui::Image> background, line, arrow, icon;
    engine::Ref<engine::ui::Text> titleText;

    bool IsSelected(GarageUIState itemState, GarageUIState current) const;
    void OnGarageUIStateChanged(GarageUIState current, GarageUIState) override { ApplyVisual(current); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSignal(GarageUIStateChangedSignal signal) { ApplyVisual(signal.Current); }
    void ApplyVisual(GarageUIState current);

    SubscriptionToken _token;
};

// Switches its roots on when its state is requested. It never switches them off, and never stops listening.
class GarageStateController : public engine::Component {
public:
    GarageUIState garageState = GarageUIState::Home;
    std::vector<engine::Ref<engine::Object>> stateRoot;
    bool active = false;  // whether the last request was for its state

    void OnEnable() override;

private:
    void OnGarageStateChanged(GarageUIStateChangedSignal signal);

    SubscriptionToken _stateToken;
};

// Presses an entry of a tab's list when that is requested by its index.
class GarageListIndexListener : public engine::Component {
public:
    GarageUIState listenState = GarageUIState::Special;
    std::vector<engine::Ref<engine::ui::Button>> items;

    void AddIndex(const engine::Ref<engine::ui::Button>& button) { items.push_back(button); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnIndexRequested(Talvoric::Service::Signal::GarageUISubIndexRequestedSignal signal);

    SubscriptionToken _tok;
};
