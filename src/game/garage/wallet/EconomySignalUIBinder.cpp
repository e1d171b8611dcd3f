/*
 * Writes balances into the texts bound to their currencies. Enabling rebuilds the lookup map,
 * optionally fills the texts from the save, and then listens for changes until it is disabled.
 * Both sources end in ApplyBalance.
 */
#include "game/garage/wallet/EconomySignalUIBinder.h"

#include "game/garage/GarageHelpers.h"

using namespace engine;
using namespace garage;

void EconomySignalUIBinder::OnEnable() {
    BuildMap();
    if (refreshFromSaveOnEnable) RefreshFromSaveOnce();
    _tokCurrency = Listen<CurrencyChangedSignal>(this, &EconomySignalUIBinder::OnCurrencyChanged);
}

void EconomySignalUIBinder::OnDisable() {
    StopListening(_tokCurrency);
}

void EconomySignalUIBinder::BuildMap() {
    _map.clear();
    for (const CurrencyTextBinding& binding : currencyTexts) _map[binding.currency] = binding;
}

// Walks the balances in the save, so a text whose currency has no line there stays as it is until
// a change is signalled.
void EconomySignalUIBinder::RefreshFromSaveOnce() {
    auto* save = ServiceManager::Find<ISaveService>();
    if (!save) return;
    for (const CurrencyAmount& line : save->Data().economy.balances) ApplyBalance(line.id, line.amount);
}

void EconomySignalUIBinder::ApplyBalance(CurrencyType id, std::int64_t amount) {
    const auto found = _map.find(id);
    if (found == _map.end()) return;
    const std::string grouped = Replace(found->second.format, "{0:n0}", FormatGrouped(amount));
    SetText(found->second.balanceText, Replace(grouped, "{0}", std::to_string(amount)));
}
