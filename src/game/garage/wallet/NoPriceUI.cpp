/*
 * Runs the prompt from signal to answer. OnNoPrice remembers the currency, fills in the message
 * and shows the panel; either button hides it, and accepting also switches the garage to the shop
 * screen. The signal is heard only while the component is enabled.
 */
#include "game/garage/wallet/NoPriceUI.h"

#include "game/garage/GarageHelpers.h"
#include "game/garage/screen/GarageUIScreenController.h"

using namespace engine;
using namespace garage;

void NoPriceUI::OnCreate() {
    AddClick(acceptButton, this, &NoPriceUI::OnAccept);
    AddClick(cancelButton, this, &NoPriceUI::OnCancel);
    SetShown(root, false);
}

void NoPriceUI::OnEnable() {
    _tok = Listen<InsufficientCurrencySignal>(this, &NoPriceUI::OnNoPrice);
}

void NoPriceUI::OnDisable() {
    StopListening(_tok);
}

void NoPriceUI::OnNoPrice(InsufficientCurrencySignal s) {
    // Kept for OnAccept, which runs later without the signal. A second signal before the answer
    // replaces both the text and this currency.
    _missingCurrency = s.currency;
    SetText(messageText, fmt::format("Yetersiz bakiye.\nGerekli: {}\nMevcut: {}\n\nMağazaya gitmek ister misin?",
                                     s.required, s.current));
    SetShown(root, true);
}

void NoPriceUI::OnCancel() {
    SetShown(root, false);
}

void NoPriceUI::OnAccept() {
    SetShown(root, false);
    OpenCurrencyShop(_missingCurrency);
}

// Gems and bronze keys share one screen. For other currencies the screen stays as it is.
void NoPriceUI::OpenCurrencyShop(CurrencyType currency) {
    if (currency == CurrencyType::Money) {
        GarageUIScreenController::Instance()->SetState(GarageUIState::Money);
    } else if (currency == CurrencyType::Gem || currency == CurrencyType::KeyBronze) {
        GarageUIScreenController::Instance()->SetState(GarageUIState::Coin);
    }
}
