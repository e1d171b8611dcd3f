// The HUD's two currency counters, and what the running combo would pay.
#pragma once

#include "engine/core/Component.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

class CoinPanel : public engine::Component {
public:
    static inline engine::Ref<CoinPanel> Instance;

    engine::Ref<engine::ui::Text> moneyText, coinText, moneyPlusText;

    void InventoryManager_OnInventoryChange() const;
    void SetMoneyPlus(int amount) const;
    void MoneyEnd() const;

    void OnCreate() override;
};
