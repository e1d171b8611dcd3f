// Tells the player that a balance is short, and offers the way to that currency's shop.
#pragma once

#include "game/garage/GarageFwd.h"

class NoPriceUI : public engine::Component {
public:
    engine::Ref<engine::Object> root;  // below this object, which must stay active to listen
    engine::Ref<engine::ui::Text> messageText;
    engine::Ref<engine::ui::Button> acceptButton, cancelButton;

    void OnNoPrice(Talvoric::Service::Signal::InsufficientCurrencySignal s);
    void OnAccept();
    void OnCancel();
    static void OpenCurrencyShop(CurrencyType currency);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SubscriptionToken _tok;
    CurrencyType _missingCurrency = CurrencyType::Money;
};
