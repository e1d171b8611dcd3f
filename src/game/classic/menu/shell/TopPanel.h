// The menu's counters of money, coins and keys. It must be created before the inventory, which fills it.
#pragma once

#include "game/classic/menu/shell/MenuUIManager.h"

class TopPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> moneyText, kaMoneyText;
    engine::Ref<engine::ui::Text> basicKeyText, commonKeyText, epicKeyText, legenderyKeyText;

    void MoneyAddButton() const { MenuUIManager::Instance->StorePanelOpenMoney(); }
    void KaCoinAddButton() const { MenuUIManager::Instance->StorePanelOpenKaCoin(); }

    void OnCreate() override;

private:
    void ShowAmounts() const;
};
