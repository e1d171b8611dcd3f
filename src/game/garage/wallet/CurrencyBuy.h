// Sells currency packs. It writes their rewards into the save itself, and tells the economy of each change.
#pragma once

#include "game/garage/GarageFwd.h"

// The entries must be filled in before OnCreate, which binds their buttons once. TryBuy can also
// be called directly with an index into entries, and an index out of range does nothing.
class CurrencyBuy : public engine::Component {
public:
    using CurrencyTrait = Talvoric::Service::Item::CurrencyTrait;

    struct Entry {
        engine::Ref<engine::ui::Button> button;  // with a CurrencyButtton
        // Not owned here, and it has to outlive the entry.
        const CurrencyTrait* pack = nullptr;
    };

    std::vector<Entry> entries;
    // When false, a purchase just marks the save as dirty and leaves the writing to a later save.
    bool saveImmediately = true;
    std::string ownerId = "0";

    void TryBuy(int index);
    void OnClickEntry(int index) { TryBuy(index); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void BindEntry(int index);
    bool PayFromSave(const CurrencyTrait& pack, const std::string& meta);
    bool PayThroughService(const CurrencyTrait& pack, const std::string& meta);
    std::int64_t GetBalance(CurrencyType currency) const;
    bool CanAffordBySave(const Price& price) const;
    void AddBalance(CurrencyType currency, std::int64_t delta, Talvoric::Service::Save::EconReason reason,
                    const std::string& meta);

    ISaveService* _save = nullptr;
    IPurchaseService* _purchase = nullptr;
    IEconomyService* _economy = nullptr;
};
