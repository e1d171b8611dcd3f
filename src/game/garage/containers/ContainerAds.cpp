/*
 * Runs one advertisement request at a time for the container it was given. A click marks the
 * button busy, the advertiser's answer frees it again, and a watched advertisement hands the
 * container to the shop screen.
 */
#include "game/garage/containers/ContainerAds.h"

#include "game/garage/GarageHelpers.h"
#include "game/garage/containers/ContainerShopScreen.h"

using namespace engine;
using namespace garage;

void ContainerAds::OnCreate() {
    ReplaceClick(watchAdButton, this, &ContainerAds::OnClickWatchAd);
    RefreshUI();
}

void ContainerAds::SetContainer(const ContainerTrait* container) {
    adContainer = container;
    RefreshUI();
}

void ContainerAds::RefreshUI() {
    SetText(titleText, adContainer ? adContainer->assetName : "");
    SetSprite(iconImage, adContainer ? adContainer->icon : nullptr);
    SetText(buttonText, _busy ? "Loading..." : "Watch Ad");
    SetInteractable(watchAdButton, CanRequest());
    object().SetActive(adContainer != nullptr);
}

void ContainerAds::ShowRewardedAd(OnFinished onFinished) {
    if (!advertiser) return onFinished(false);
    advertiser(std::move(onFinished));
}

void ContainerAds::OnClickWatchAd() {
    if (!CanRequest()) return;
    // Must come before the request: without an advertiser the answer arrives inside the call, and
    // setting the mark afterwards would leave the button busy.
    _busy = true;
    RefreshUI();
    // Captures a Ref and tests it, because the button may be gone when the answer comes.
    ShowRewardedAd([self = Ref<ContainerAds>(this)](bool watched) {
        if (self) self->OnAdFinished(watched);
    });
}

void ContainerAds::OnAdFinished(bool success) {
    _busy = false;
    RefreshUI();
    if (success) containerShopScreen->InjectAndShowContainer(adContainer);
}

void ContainerAdsSignalUIBinder::RefreshAll(const CarTrait* car) {
    for (const AdsTargetBinding& binding : targets) {
        if (binding.target) binding.target->SetContainer(car ? car->containerTrait : nullptr);
    }
}
