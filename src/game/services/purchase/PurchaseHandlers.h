// Purchase handlers hand a bought item over to the player. The built-in ones do so through the save's named operations.
#pragma once

#include <optional>
#include <string>

#include "game/services/ServicesFwd.h"

namespace Talvoric::Service::Purchase {

namespace ErrorCode {
inline const std::string InvalidId = "InvalidId";
inline const std::string InvalidQuantity = "InvalidQuantity";
inline const std::string NotFound = "NotFound";
inline const std::string NoHandler = "NoHandler";
inline const std::string AlreadyOwned = "AlreadyOwned";
inline const std::string NoGrantApi = "NoGrantApi";
inline const std::string NotEnoughMoney = "NotEnoughMoney";
inline const std::string CurrencyNotAvailable = "CurrencyNotAvailable";
inline const std::string SpendFailed = "SpendFailed";
inline const std::string GrantFailed = "GrantFailed";
}  // namespace ErrorCode

struct PurchaseContext {
    std::string ownerId;
    int quantity = 1;
    float discountMultiplier = 1;
    std::optional<std::string> meta;
};

class IPurchaseHandler {
public:
    virtual ~IPurchaseHandler() = default;

    virtual bool CanHandle(const Item::ItemTrait* item) const = 0;
    // Asked before any money moves, and must change nothing. False with a code refuses the purchase.
    virtual bool CanGrant(const Item::ItemTrait* item, const PurchaseContext& ctx, std::string& errorCode) = 0;
    // Called once the price is paid.
    virtual bool Grant(const Item::ItemTrait* item, const PurchaseContext& ctx, std::string& errorCode) = 0;
};

class CarPurchaseHandler : public IPurchaseHandler {
public:
    explicit CarPurchaseHandler(Save::ISaveService& save) : _save(save) {}

    bool CanHandle(const Item::ItemTrait* item) const override;
    bool CanGrant(const Item::ItemTrait* item, const PurchaseContext& ctx, std::string& errorCode) override;
    bool Grant(const Item::ItemTrait* item, const PurchaseContext& ctx, std::string& errorCode) override;

private:
    Save::ISaveService& _save;
};

// Takes every item, and so ends the chain of handlers.
class ReflectionInventoryPurchaseHandler : public IPurchaseHandler {
public:
    explicit ReflectionInventoryPurchaseHandler(Save::ISaveService& save) : _save(save) {}

    bool CanHandle(const Item::ItemTrait* item) const override { return item != nullptr; }
    bool CanGrant(const Item::ItemTrait* item, const PurchaseContext& ctx, std::string& errorCode) override;
    bool Grant(const Item::ItemTrait* item, const PurchaseContext& ctx, std::string& errorCode) override;

private:
    Save::ISaveService& _save;
};

}  // namespace Talvoric::Service::Purchase
