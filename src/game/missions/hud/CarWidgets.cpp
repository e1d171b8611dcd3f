/*
 * Drives three HUD widgets. CarGUI and TrailerButton take their references from SceneCarLoader's
 * ready event and so move over when another car is announced; HighLowBeam steps through its own
 * Status on each click.
 */
#include "game/missions/hud/CarWidgets.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/missions/cargo/OtoAttachTrailer.h"
#include "game/vehicle/handling/CarProfileManager.h"
#include "game/vehicle/loading/SceneCarLoader.h"
#include "packages/vehicle_physics/ScreenInputProvider.h"
#include "packages/vehicle_physics/VehicleController.h"

using namespace engine;

void CarGUI::OnCreate() {
    SceneCarLoader::OnReadyCar.Subscribe(this, &CarGUI::SceneCarLoader_OnReadyCar);
}

void CarGUI::SceneCarLoader_OnReadyCar(Object& car) {
    vc = car.Get<vehicle_physics::VehicleController>();
    cpm = car.Get<CarProfileManager>();
}

void CarGUI::OnUpdate() {
    constexpr float BlinkRange = 100;  // rpm below the limiter
    if (!vc) return;
    const float rpm = cpm ? cpm->rpm : vc->engine.OutputRpm(), limiter = vc->engine.limiterRpm;
    rpmText->SetText(std::to_string(TruncateToInt(rpm)));
    speedText->SetText(std::to_string(TruncateToInt(vc->Speed() * KmhPerMetrePerSecond)));
    gearText->SetText(vc->gearbox.GearName());
    ui::RectTransform& bar = rpmImage->rect();
    // At 1500 rpm with a limiter of 3000 the bar stands at 100 of 200 units; the clamp holds it at
    // the end when the revs pass the limiter.
    bar.SetAnchoredPosition({Clamp01(rpm / limiter) * RevBarTravel, bar.AnchoredPosition().y});
    Blink(rpm >= limiter - BlinkRange);
}

void CarGUI::Blink(bool atLimiter) {
    constexpr float FlipsPerSecond = 10;
    // Time adds up until it passes 1, and the next call flips the colour: frames of 0.03 s add 0.3
    // each, so the fourth reaches 1.2 and the fifth flips. Below the blink range blick turns false
    // at once.
    if (atLimiter && blickTime <= 1) {
        blickTime += Time::Delta() * FlipsPerSecond;
    } else {
        blick = atLimiter && !blick;
        blickTime = 0;
    }
    rpmImage->color = blick ? blickColor : nonBlinkColor;
}

void HighLowBeam::Click() {
    // A Status outside the enum is ignored. Off clicks low and becomes Low, Low clicks high and
    // becomes High, High clicks low and becomes Off.
    if (Status < Off || Status > High) return;
    (Status == Low ? high : low)->clicked = true;
    Status = Status == High ? Off : Status + 1;
    lowObj->SetActive(Status == Low);
    highObj->SetActive(Status == High);
}

void TrailerButton::OnCreate() {
    SceneCarLoader::OnReadyCar.Subscribe(this, &TrailerButton::ReadyCar);
}

void TrailerButton::ReadyCar(Object& car) {
    // Without this, the previous car's trailer would go on switching the button.
    if (lastOtoAttach) lastOtoAttach->OnTrailerAttachedEvent.Unsubscribe(this);
    lastOtoAttach = car.Get<OtoAttachTrailer>();
    if (lastOtoAttach) lastOtoAttach->OnTrailerAttachedEvent.Subscribe(this, &TrailerButton::OnTrailerAttached);
}

void TrailerButton::OnDetechTrailer() const {
    if (lastOtoAttach) lastOtoAttach->vc->input.trailerAttachDetach = true;
}
