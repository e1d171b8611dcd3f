// Keeps the wallet's texts up to date.
#pragma once

#include <map>

#include "game/garage/GarageFwd.h"

class EconomySignalUIBinder : public engine::Component {
public:
    struct CurrencyTextBinding {
        CurrencyType currency = CurrencyType::Money;
        engine::Ref<engine::ui::Text> balanceText;
        std::string format = "{0:n0}";  // that stands for the amount in groups of three, and "{0}" for plain digits
    };

    std::vector<CurrencyTextBinding> currencyTexts;  // of two for one currency, the later counts
    bool refreshFromSaveOnEnable = true;

    void BuildMap();
    void RefreshFromSaveOnce();
    void ApplyBalance(CurrencyType id, std::int64_t amount);
    void OnCurrencyChanged(const Talvoric::Service::Signal::CurrencyChangedSignal& s) {
        ApplyBalance(s.currencyId, s.newBalance);
    }

    void OnCreate() override { BuildMap(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    SubscriptionToken _tokCurrency;
    std::map<CurrencyType, CurrencyTextBinding> _map;
};
