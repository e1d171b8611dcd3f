// Currencies, prices and the record of one change of balance.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/storage/Record.h"

namespace Talvoric::Service::Save {

enum class CurrencyType { Money = 0, Gem = 1, KeyBronze = 100, KeySilver = 101, KeyGold = 102, KeyDiamond = 103 };
ENUM_NAMES(CurrencyType, Money, Gem, KeyBronze, KeySilver, KeyGold, KeyDiamond)

// A label carried into the history and the signals; the economy gives it no meaning.
enum class EconReason {
    Manual = 0,
    Reward = 10,
    MissionComplete = 11,
    AdWatched = 12,
    DailyBonus = 13,
    Purchase = 20,
    Upgrade = 21,
    Repair = 22
};
ENUM_NAMES(EconReason, Manual, Reward, MissionComplete, AdWatched, DailyBonus, Purchase, Upgrade, Repair)

struct CurrencyAmount {
    CurrencyType id = CurrencyType::Money;
    std::int64_t amount = 0;

    bool operator==(const CurrencyAmount&) const = default;
    void Fields(engine::Archive& a) { a("id", id)("amount", amount); }
};

// Asks for all of its lines at once. Without lines it costs nothing.
struct Price {
    std::vector<CurrencyAmount> lines;

    static Price Single(CurrencyType id, std::int64_t amount) { return {{{id, amount}}}; }

    bool operator==(const Price&) const = default;
    void Fields(engine::Archive& a) { a("lines", lines); }
};

struct RewardBundle {
    std::vector<CurrencyAmount> currencies;
};

struct CurrencyDef {
    CurrencyType currencyType = CurrencyType::Money;
    std::string displayName;
    int decimals = 0;
    bool isPremium = false;
    std::int64_t min = 0;
    std::int64_t max = std::numeric_limits<std::int64_t>::max();
};

struct EconTransaction {
    std::int64_t timeUnix = 0;
    CurrencyType currencyId = CurrencyType::Money;
    std::int64_t delta = 0;
    std::int64_t result = 0;  // the balance after the change
    EconReason reason = EconReason::Manual;
    std::string meta;

    void Fields(engine::Archive& a) {
        a("timeUnix", timeUnix)("currencyId", currencyId)("delta", delta)("result", result)("reason", reason);
        a("meta", meta);
    }
};

// Sums and products of amounts stop at the ends of the range, so a huge price never wraps round to a cheap one.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b);
std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b);

// One line per currency, holding the sum of its lines, in the order in which the currencies first appear.
std::vector<CurrencyAmount> TotalsByCurrency(const Price& price);

}  // namespace Talvoric::Service::Save
