// The parts of the HUD that follow the player's vehicle.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/classic/core/widgets/WidgetsFwd.h"
#include "game/vehicle/VehicleFwd.h"

namespace vehicle_physics {
class ScreenButton;
}
class CarProfileManager;
class OtoAttachTrailer;

// The dashboard: speed, gear, revs, and a bar that slides in with the revs and blinks at the limiter.
class CarGUI : public engine::Component {
public:
    static constexpr float RevBarTravel = 200;  // units

    engine::Ref<engine::ui::Text> rpmText, speedText, gearText;
    engine::Ref<engine::ui::Image> rpmImage;
    engine::Color blickColor{1, 0, 0}, nonBlinkColor = engine::Color::White;

    void SceneCarLoader_OnReadyCar(engine::Object& car);

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Blink(bool atLimiter);

    engine::Ref<vehicle_physics::VehicleController> vc;
    engine::Ref<CarProfileManager> cpm;
    bool blick = false;
    float blickTime = 0;
};

// One button for the headlights: off, low beam, high beam.
class HighLowBeam : public engine::Component {
public:
    enum Beam : int { Off, Low, High };

    engine::Ref<vehicle_physics::ScreenButton> low, high;
    engine::Ref<engine::Object> lowObj, highObj;
    int Status = Off;

    void Click();
};

// Shows the button that uncouples the trailer while there is one. It sits outside that button.
class TrailerButton : public engine::Component {
public:
    engine::Ref<engine::Object> trailerButton;

    void OnDetechTrailer() const;
    void OnTrailerAttached(bool active) const { trailerButton->SetActive(active); }
    void OnTrailerDetached() const { OnTrailerAttached(false); }
    void ReadyCar(engine::Object& car);

    void OnCreate() override;
    void OnStart() override { trailerButton->SetActive(false); }

private:
    engine::Ref<OtoAttachTrailer> lastOtoAttach;
};
