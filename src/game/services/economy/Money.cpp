/*
 * Adds and multiplies amounts with the overflow checked, and merges a price's lines into one total
 * per currency.
 */
#include "game/services/economy/Money.h"

#include <algorithm>

namespace Talvoric::Service::Save {
namespace {

std::int64_t EndOfRange(bool negative) {
    return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

}  // namespace

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // A sum overflows only when both signs agree, so b alone tells which end was passed.
    return __builtin_add_overflow(a, b, &sum) ? EndOfRange(b < 0) : sum;
}

std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    // Zero cannot overflow, so differing signs mean the low end.
    return __builtin_mul_overflow(a, b, &product) ? EndOfRange((a < 0) != (b < 0)) : product;
}

std::vector<CurrencyAmount> TotalsByCurrency(const Price& price) {
    std::vector<CurrencyAmount> totals;
    for (const CurrencyAmount& line : price.lines) {
        const auto total = std::find_if(totals.begin(), totals.end(), [&](auto& t) { return t.id == line.id; });
        if (total == totals.end()) {
            totals.push_back(line);
        } else {
            // Money 100, Gem 5, Money 50 becomes Money 150, Gem 5.
            total->amount = SaturatingAdd(total->amount, line.amount);
        }
    }
    return totals;
}

}  // namespace Talvoric::Service::Save
