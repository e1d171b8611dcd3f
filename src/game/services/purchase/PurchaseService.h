// Buys catalogue items with in-game currencies, and answers what they cost and who has them.
#pragma once

#include <memory>
#include <vector>

#include "game/services/economy/EconomyService.h"
#include "game/services/purchase/PurchaseHandlers.h"

namespace Talvoric::Service::Purchase {

enum class CarSortMode { PriceLowToHigh, PriceHighToLow, MaxSpeedHighToLow, MaxSpeedLowToHigh, BrandAZ };
ENUM_NAMES(CarSortMode, PriceLowToHigh, PriceHighToLow, MaxSpeedHighToLow, MaxSpeedLowToHigh, BrandAZ)

struct PurchaseResult {
    bool success = false;
    std::string errorCode;
    std::string itemId;
    int quantity = 0;
    int finalPriceMoney = 0;
    Save::Price finalPrice;  // every line, also when only one currency was paid
    const Item::ItemTrait* item = nullptr;

    static PurchaseResult Fail(const std::string& code, const std::string& itemId) {
        return {.errorCode = code, .itemId = itemId};
    }
};

// The first line in Money, cut to 32 bits; 0 when there is none.
int MoneyPart(const Save::Price& price);

class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;

    virtual const Item::ItemTrait* TryGetItem(const std::string& itemId) const = 0;
    // An item's price already includes its discount, so the multiplier leaves the amounts as they are.
    virtual std::optional<Save::Price> GetPrice(const Item::ItemTrait* item, float discountMultiplier = 1) const = 0;
    virtual bool CanAfford(const Item::ItemTrait* item, int quantity = 1, float discountMultiplier = 1) const = 0;
    // With `onePay` only the line in `selectedCurrencyId` is paid, else every line. An owned item is charged again.
    virtual PurchaseResult TryPurchase(const std::string& itemId,
                                       Save::CurrencyType selectedCurrencyId = Save::CurrencyType::Money,
                                       bool onePay = false, int quantity = 1, const std::string& ownerId = "0",
                                       float discountMultiplier = 1, std::optional<std::string> meta = {}) = 0;
    virtual bool IsOwned(const std::string& itemId, const std::string& ownerId = "0") const = 0;
    virtual const Item::ItemTrait* TryGetOwnedItem(const std::string& itemId, const std::string& ownerId) const = 0;
};

class PurchaseService : public IPurchaseService {
public:
    // The bus may be missing. Extra handlers are asked before the built-in ones, the last given first.
    PurchaseService(Item::IItemService* items, Save::ISaveService* save, Economy::IEconomyService* economy,
                    Signal::ISignalBus* bus, const std::vector<std::shared_ptr<IPurchaseHandler>>& handlers = {});

    const Item::ItemTrait* TryGetItem(const std::string& itemId) const override;
    std::optional<Save::Price> GetPrice(const Item::ItemTrait* item, float discountMultiplier) const override;
    bool CanAfford(const Item::ItemTrait* item, int quantity, float discountMultiplier) const override;
    PurchaseResult TryPurchase(const std::string& itemId, Save::CurrencyType selectedCurrencyId, bool onePay,
                               int quantity, const std::string& ownerId, float discountMultiplier,
                               std::optional<std::string> meta) override;
    bool IsOwned(const std::string& itemId, const std::string& ownerId) const override;
    const Item::ItemTrait* TryGetOwnedItem(const std::string& itemId, const std::string& ownerId) const override;

private:
    // Why a purchase ended and, when money was short, what was asked.
    struct Refusal {
        std::string code;
        std::optional<Save::CurrencyAmount> shortLine = {};
    };

    IPurchaseHandler* FindHandler(const Item::ItemTrait& item) const;
    std::optional<Refusal> PayWholePrice(const Save::Price& price, const std::string& meta);
    std::optional<Refusal> PayOneCurrency(const Item::ItemTrait& item, const Save::Price& price,
                                          Save::CurrencyType currency, const std::string& meta);
    void RecordOwnership(const std::string& itemId);
    PurchaseResult Refuse(const std::string& itemId, const Refusal& refusal);

    Item::IItemService* _items;
    Save::ISaveService* _save;
    Economy::IEconomyService* _economy;
    Signal::ISignalBus* _bus;
    std::vector<std::shared_ptr<IPurchaseHandler>> _handlers;
};

}  // namespace Talvoric::Service::Purchase
