// A button that offers the previewed car's own container for watching an advertisement.
#pragma once

#include "game/garage/GarageFwd.h"

class ContainerShopScreen;

class ContainerAds : public engine::Component {
public:
    using OnFinished = std::function<void(bool watched)>;

    const ContainerTrait* adContainer = nullptr;  // without one the button hides itself
    engine::Ref<engine::ui::Button> watchAdButton;
    engine::Ref<engine::ui::Text> titleText, buttonText;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<ContainerShopScreen> containerShopScreen;
    // Shows an advertisement and answers exactly once. Without it every request fails.
    std::function<void(OnFinished)> advertiser;

    const ContainerTrait* CurrentContainer() const { return adContainer; }
    void SetContainer(const ContainerTrait* container);
    void ClearContainer() { SetContainer(nullptr); }
    void ShowRewardedAd(OnFinished onFinished);

    void OnCreate() override;

private:
    bool CanRequest() const { return !_busy && adContainer && containerShopScreen; }
    void RefreshUI();
    void OnClickWatchAd();
    void OnAdFinished(bool success);

    bool _busy = false;
};

// Hands the previewed car's container to every such button of the scene.
class ContainerAdsSignalUIBinder : public engine::Component {
public:
    struct AdsTargetBinding {
        engine::Ref<ContainerAds> target;
    };

    static constexpr int ExecutionOrder = -3000;
    static inline engine::Ref<ContainerAdsSignalUIBinder> Instance;

    std::vector<AdsTargetBinding> targets;

    void RefreshAll(const CarTrait* car);

    void OnCreate() override { Instance = this; }
};
