// The customisation screen: its six tabs, the buttons that buy or fit what is being previewed, and the way to the
// store and back.
#pragma once

#include "game/classic/menu/customize/CarCustomizeBuyButton.h"

namespace engine {
class AudioClip;
}
class CarCustomize;
class CarCustomizeUISetting;
class CarDatas;
class CarProfileManager;

// It needs a car before it is opened.
class CarCustomizeUI : public engine::Component {
public:
    using CarPartSetting = CarCustomizeSetting::CarPart::CarPartSetting;
    using CarColorSetting = CarCustomizeSetting::CarColor::CarColorSetting;
    using Clip = std::shared_ptr<engine::AudioClip>;
    // Given for wheels and rims only.
    using Axle = std::optional<WheelSelectType>;

    enum Tab { NoTab = -1, PerformanceTab, BodyTab, WheelsTab, RimsTab, ColorTab, VinilsTab };

    static inline const std::string infoTitle = "EXIT_WITHOUT_SAVING_TITLE", infoDes = "EXIT_WITHOUT_SAVING_DES";
    static inline engine::Ref<CarCustomizeUI> Instance;

    const CarCustomizeSetting* carCustomizeSetting = nullptr;
    const CarCustomizeUISetting* UISetting = nullptr;
    std::vector<engine::Ref<SelectedHelper>> topSelectedHelper;
    engine::Ref<PanelOpen> bodyPanel, colorPanel, vinilsPanel, rimPanel, wheelPanel, performancePanel;
    Clip defaultSound, bodySound, colorSound, vinylSound, rimSound, wheelSound, performanceSound;
    engine::Ref<engine::Object> useButton, buyButton1, buyButton2, colorBuyButton, cardButton;
    engine::Ref<engine::ui::Image> cardIcon;
    engine::Ref<engine::ui::Text> caramountText;

    // Of the car that was announced last.
    engine::Ref<CarCustomize> cc;
    engine::Ref<CarDatas> carDatas;
    engine::Ref<CarProfileManager> carProfileManager;
    // What the buttons were last decided for.
    CustomizePartType currentPartType{};
    int currentPartIndex = 0;
    WheelSelectType currentWheelSelectType{};
    bool select = false;  // a wheel or a rim
    CustomizeColorType currentColorType{};
    engine::Color currentColor, currentColor2;
    int currentMaterialIndex = 0, currentTextureIndex = 0;

    bool changeSlider = false;  // a slider has moved, and USE has not been offered for that yet
    bool isBuy = true;          // no button is waiting
    int currentTab = PerformanceTab;
    int pendingTab = NoTab;  // to reopen after a visit to the store

    // Each asks first while a button is waiting.
    void PerformancePanel() { AskForTab(PerformanceTab); }
    void BodyPanel() { AskForTab(BodyTab); }
    void WheelsPanel() { AskForTab(WheelsTab); }
    void RimsPanel() { AskForTab(RimsTab); }
    void ColorPanel() { AskForTab(ColorTab); }
    void VinilsPanel() { AskForTab(VinilsTab); }
    // Without asking, and as it was before the visit to the store.
    void OpenTab(int tab);
    void TopButtonClick(int index);
    void AllPanelClose() const;
    void SetCloseBuyButton();
    void PlayCurrentPanelSound() const;
    void UpdateButtonSounds() const;
    engine::Action CreateStoreReturnAction();
    void ContainerButton() const;

    // Decide which buttons show for a part.
    void SetPartBuy(CustomizePartType partType, int index, Axle wheelSelectType = {});
    void SetBuyButton(const CarPartSetting& setting, Axle wheelSelectType = {});
    // Pays with the price line `index`, or goes to the store.
    void BuyClick(const CarPartSetting& setting, int index, Axle wheelSelectType = {});
    void CardBuyButton();
    void UsePart();
    // Doubled for both axles. A kit costs what its parts that are not owned yet cost.
    int PriceOf(const CarPartSetting& setting, int index, Axle wheelSelectType) const;

    void SetColorBuyButton(CustomizeColorType colorType, engine::Color color, engine::Color color2, int materialIndex,
                           int textureIndex);
    void BuyColor(CarColorSetting setting);

    void OnCreate() override;

private:
    void OnReadyCar(engine::Object& car);
    void OnPanelStatusChanged(bool open);
    void ReturnFromStore_OnReadyCar();
    PanelOpen& PanelOf(int tab) const;
    void AskForTab(int tab);
    void SwitchTo(int tab);
    Clip TabSound() const;

    CarPartSetting SettingOf(CustomizePartType partType, int index) const;
    std::string CurrentCardType() const;
    Axle CurrentAxle() const { return select ? Axle(currentWheelSelectType) : Axle(); }
    void Offer(engine::Object& button);
    void OfferPurchase(const CarPartSetting& setting, Axle axle);
    void DropUnownedPreview(CustomizePartType partType, Axle axle) const;
    void OwnAndFit(CustomizePartType partType, int index, Axle axle);

    engine::Subscription storeReturn = engine::Subscription::None;
};

// One of the screen's tabs. Whatever it has previewed is dropped when it closes.
class CustomizeTab : public engine::Component {
public:
    // Round a visit to the store. A state is restored once.
    virtual void CaptureState() = 0;
    virtual void RestoreState() = 0;

    void OnCreate() override;

protected:
    static CarCustomizeUI& Customizer() { return *CarCustomizeUI::Instance; }
    static CarCustomize& Look();

    virtual void OnOpened() = 0;
    virtual void OnClosed() {}
};
