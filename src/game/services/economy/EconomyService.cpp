/*
 * Holds balances and currency definitions in memory and mirrors the balances and history into the
 * save. Set, Add and TrySpend first make sure that the currency has a definition, then pass
 * through Commit, which clamps, stores, persists and announces. Prices and reward bundles are
 * split into lines that take the same path inside one save scope. Adopt skips the clamping, the
 * persisting and the signal.
 */
#include "game/services/economy/EconomyService.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/math/Scalar.h"
#include "game/services/save/ISaveService.h"
#include "game/services/signal/SignalBus.h"
#include "game/services/signal/Signals.h"

using namespace engine;

namespace Talvoric::Service::Economy {

using namespace Save;
using namespace Signal;

namespace {

// The member pointer lets one search serve both definitions and balances. The result points into
// the list itself, so callers can write through it; null means no match.
template <class List, class Record>
auto FindCurrency(List& records, CurrencyType Record::*field, CurrencyType currency) -> decltype(&records.front()) {
    for (auto& record : records) {
        if (record.*field == currency) return &record;
    }
    return nullptr;
}

}  // namespace

template <class TSignal>
void EconomyService::Publish(const TSignal& signal) {
    if (_bus) _bus->Publish(signal);
}

EconomyService::EconomyService(ISaveService* save, ISignalBus* bus) : _save(save), _bus(bus) {
    if (!_save) return;
    // A copy, because a listener that changes a balance makes Persist replace the saved list while
    // the second loop is still walking it. All balances are stored before the first signal, so
    // listeners never read a half-filled set.
    const std::vector<CurrencyAmount> saved = _save->Data().economy.balances;
    for (const CurrencyAmount& line : saved) StoreBalance(line.id, line.amount);
    for (const CurrencyAmount& line : saved) {
        Publish(CurrencyChangedSignal{line.id, line.amount, 0, EconReason::Manual, "snapshot"});
    }
}

void EconomyService::RegisterCurrency(const CurrencyDef* def) {
    if (!def) {
        Log::Error("[Economy] Invalid currency def");
        return;
    }
    const CurrencyType currency = def->currencyType;
    // Overwriting in place keeps the currency's position and any reference handed out by
    // GetCurrency. An existing balance is not clamped to the new bounds until its next Commit.
    if (CurrencyDef* known = FindCurrency(_defs, &CurrencyDef::currencyType, currency)) {
        *known = *def;
    } else {
        _defs.push_back(*def);
    }
    // A new currency starts at zero moved into its bounds, so a minimum of 50 gives 50.
    if (!FindCurrency(_balances, &CurrencyAmount::id, currency)) StoreBalance(currency, Clamp(currency, 0));
}

bool EconomyService::IsCurrencyKnown(CurrencyType currency) const {
    return FindCurrency(_defs, &CurrencyDef::currencyType, currency) != nullptr;
}

const CurrencyDef& EconomyService::GetCurrency(CurrencyType currency) const {
    const CurrencyDef* def = FindCurrency(_defs, &CurrencyDef::currencyType, currency);
    if (!def) throw KeyNotFoundError("Currency " + EnumName(currency) + " is not registered.");
    return *def;
}

std::int64_t EconomyService::Get(CurrencyType currency) const {
    const CurrencyAmount* balance = FindCurrency(_balances, &CurrencyAmount::id, currency);
    return balance ? balance->amount : 0;
}

bool EconomyService::CanAfford(const Price& price) const {
    // Lines of one currency are summed first: with 100 gems, two lines of 60 ask for 120 and are
    // refused, though each alone would pass.
    const std::vector<CurrencyAmount> totals = TotalsByCurrency(price);
    const auto covered = [this](const CurrencyAmount& line) { return Get(line.id) >= line.amount; };
    return std::all_of(totals.begin(), totals.end(), covered);
}

void EconomyService::Set(CurrencyType currency, std::int64_t amount, EconReason reason, const std::string& meta) {
    EnsureCurrency(currency);
    // The delta is recorded as 0, so listeners must take the new balance from the result.
    Commit(currency, amount, 0, reason, meta);
}

void EconomyService::Add(CurrencyType currency, std::int64_t delta, EconReason reason, const std::string& meta) {
    EnsureCurrency(currency);
    const std::int64_t applied = Multiply(currency, delta);
    // The delta recorded is the one before clamping: a balance of 30 with a delta of -50 and a
    // minimum of 0 gives result 0 and delta -50.
    Commit(currency, SaturatingAdd(Get(currency), applied), applied, reason, meta);
}

bool EconomyService::TrySpend(const Price& price, EconReason reason, const std::string& meta) {
    if (!CanAfford(price)) {
        Publish(PurchaseFailedSignal{meta});
        return false;
    }
    // Each line is still committed and announced separately; the scope stays open until after the
    // success signal.
    const SaveScope once(_save);
    for (const CurrencyAmount& line : price.lines) TrySpend(line.id, line.amount, reason, meta);
    Publish(PurchaseSucceededSignal{meta});
    return true;
}

bool EconomyService::TrySpend(CurrencyType currency, std::int64_t amount, EconReason reason, const std::string& meta) {
    EnsureCurrency(currency);
    if (Get(currency) < amount) {
        Publish(PurchaseFailedSignal{meta});
        return false;
    }
    // Multipliers do not touch spending: 100 less 30 records delta -30 and result 70. Saturation
    // covers the lowest 64-bit value, which has no positive counterpart.
    const std::int64_t delta = SaturatingMultiply(amount, -1);
    Commit(currency, SaturatingAdd(Get(currency), delta), delta, reason, meta);
    return true;
}

void EconomyService::Grant(const RewardBundle& bundle, EconReason reason, const std::string& meta) {
    const SaveScope once(_save);
    for (const CurrencyAmount& line : bundle.currencies) Add(line.id, line.amount, reason, meta);
    Publish(RewardGrantedSignal{meta});
}

void EconomyService::Adopt(const EconTransaction& change) {
    StoreBalance(change.currencyId, change.result);
    _history.push_back(change);
    if (_history.size() > MaxHistory) _history.erase(_history.begin());
}

void EconomyService::SetGlobalMultiplier(float multiplier) {
    // With 0 as the first argument, std::max turns NaN into 0 as well as negative values.
    _globalMultiplier = std::max(0.0f, multiplier);
}

void EconomyService::SetCurrencyMultiplier(CurrencyType currency, float multiplier) {
    EnsureCurrency(currency);
    _perCurrencyMult[currency] = std::max(0.0f, multiplier);
}

float EconomyService::GetEffectiveMultiplier(CurrencyType currency) const {
    const auto own = _perCurrencyMult.find(currency);
    return _globalMultiplier * (own == _perCurrencyMult.end() ? 1.0f : own->second);
}

void EconomyService::EnsureCurrency(CurrencyType currency) {
    if (IsCurrencyKnown(currency)) return;
    // A local is enough here, since RegisterCurrency copies the definition.
    const CurrencyDef def{.currencyType = currency, .displayName = EnumName(currency)};
    RegisterCurrency(&def);
}

void EconomyService::StoreBalance(CurrencyType currency, std::int64_t amount) {
    if (CurrencyAmount* balance = FindCurrency(_balances, &CurrencyAmount::id, currency)) {
        balance->amount = amount;
    } else {
        _balances.push_back({currency, amount});
    }
}

std::int64_t EconomyService::Clamp(CurrencyType currency, std::int64_t value) const {
    const CurrencyDef& def = GetCurrency(currency);
    // The minimum is tested first, so it wins should the bounds ever cross. With bounds 0 and 100,
    // -5 gives 0 and 250 gives 100.
    return value < def.min ? def.min : std::min(value, def.max);
}

std::int64_t EconomyService::Multiply(CurrencyType currency, std::int64_t delta) const {
    const float factor = GetEffectiveMultiplier(currency);
    // A float holds only 24 bits, so an amount that needs no multiplying stays clear of it.
    if (delta <= 0 || factor == 1) return delta;
    // A delta of 100 at factor 1.5 gives 150. The conversion to float can already lose units:
    // 16777217 becomes 16777216.
    return TruncateToInt64(Round(static_cast<float>(delta) * factor));
}

void EconomyService::Commit(CurrencyType currency, std::int64_t amount, std::int64_t delta, EconReason reason,
                            const std::string& meta) {
    // Clamp throws for an unknown currency, hence EnsureCurrency in the callers. Adopt must
    // precede Persist, which copies both lists, and the signal comes last so that listeners read
    // the new balance.
    const std::int64_t result = Clamp(currency, amount);
    Adopt({Clock::UtcNow().UnixSeconds(), currency, delta, result, reason, meta});
    Persist();
    Publish(CurrencyChangedSignal{currency, result, delta, reason, meta});
}

void EconomyService::Persist() {
    if (!_save) return;
    _save->Data().economy = {_balances, _history};
    _save->MarkDirty();
}

}  // namespace Talvoric::Service::Economy
