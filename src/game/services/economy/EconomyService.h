// Keeps the player's balances. Every change is recorded, written to the save and then announced, in that order.
#pragma once

#include <deque>
#include <map>

#include "game/services/ServicesFwd.h"
#include "game/services/economy/Money.h"

namespace Talvoric::Service::Economy {

using Save::CurrencyAmount;
using Save::CurrencyDef;
using Save::CurrencyType;
using Save::EconReason;
using Save::EconTransaction;
using Save::Price;
using Save::RewardBundle;

class IEconomyService {
public:
    virtual ~IEconomyService() = default;

    // A currency that is changed before it was registered gets a definition without bounds but zero.
    virtual void RegisterCurrency(const CurrencyDef* def) = 0;
    virtual bool IsCurrencyKnown(CurrencyType currency) const = 0;
    // Throws for a currency that is not known.
    virtual const CurrencyDef& GetCurrency(CurrencyType currency) const = 0;
    virtual const std::deque<CurrencyDef>& AllCurrencies() const = 0;

    virtual std::int64_t Get(CurrencyType currency) const = 0;
    virtual bool CanAfford(const Price& price) const = 0;

    virtual void Set(CurrencyType currency, std::int64_t amount, EconReason reason, const std::string& meta = {}) = 0;
    // A positive delta is multiplied; a negative one is a plain debit that stops at the currency's minimum.
    virtual void Add(CurrencyType currency, std::int64_t delta, EconReason reason, const std::string& meta = {}) = 0;
    // Spends every line or none.
    virtual bool TrySpend(const Price& price, EconReason reason, const std::string& meta = {}) = 0;
    virtual bool TrySpend(CurrencyType currency, std::int64_t amount, EconReason reason,
                          const std::string& meta = {}) = 0;
    virtual void Grant(const RewardBundle& bundle, EconReason reason, const std::string& meta = {}) = 0;

    // Takes over a change that someone else writes to the save and announces.
    virtual void Adopt(const EconTransaction& change) = 0;

    virtual void SetGlobalMultiplier(float multiplier) = 0;
    virtual void SetCurrencyMultiplier(CurrencyType currency, float multiplier) = 0;
    virtual float GetEffectiveMultiplier(CurrencyType currency) const = 0;

    // This run's changes, oldest first.
    virtual const std::vector<EconTransaction>& History() const = 0;
};

class EconomyService : public IEconomyService {
public:
    static constexpr std::size_t MaxHistory = 100;

    // Without a save nothing is written, and without a bus nothing is announced.
    EconomyService(Save::ISaveService* save, Signal::ISignalBus* bus);

    void RegisterCurrency(const CurrencyDef* def) override;
    bool IsCurrencyKnown(CurrencyType currency) const override;
    const CurrencyDef& GetCurrency(CurrencyType currency) const override;
    const std::deque<CurrencyDef>& AllCurrencies() const override { return _defs; }

    std::int64_t Get(CurrencyType currency) const override;
    bool CanAfford(const Price& price) const override;

    void Set(CurrencyType currency, std::int64_t amount, EconReason reason, const std::string& meta = {}) override;
    void Add(CurrencyType currency, std::int64_t delta, EconReason reason, const std::string& meta = {}) override;
    bool TrySpend(const Price& price, EconReason reason, const std::string& meta = {}) override;
    bool TrySpend(CurrencyType currency, std::int64_t amount, EconReason reason, const std::string& meta = {}) override;
    void Grant(const RewardBundle& bundle, EconReason reason, const std::string& meta = {}) override;

    void Adopt(const EconTransaction& change) override;
    void SetGlobalMultiplier(float multiplier) override;
    void SetCurrencyMultiplier(CurrencyType currency, float multiplier) override;
    float GetEffectiveMultiplier(CurrencyType currency) const override;

    const std::vector<EconTransaction>& History() const override { return _history; }

private:
    void EnsureCurrency(CurrencyType currency);
    void StoreBalance(CurrencyType currency, std::int64_t amount);
    std::int64_t Clamp(CurrencyType currency, std::int64_t value) const;
    std::int64_t Multiply(CurrencyType currency, std::int64_t delta) const;
    void Commit(CurrencyType currency, std::int64_t amount, std::int64_t delta, EconReason reason,
                const std::string& meta);
    void Persist();
    template <class TSignal>
    void Publish(const TSignal& signal);

    // Both lists keep the order in which the currencies first came.
    std::deque<CurrencyDef> _defs;
    std::vector<CurrencyAmount> _balances;
    std::vector<EconTransaction> _history;
    float _globalMultiplier = 1;
    std::map<CurrencyType, float> _perCurrencyMult;
    Save::ISaveService* _save;
    Signal::ISignalBus* _bus;
};

}  // namespace Talvoric::Service::Economy
