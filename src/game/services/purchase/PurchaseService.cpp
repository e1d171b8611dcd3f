/*
 * Turns an item id into a paid and granted item. TryPurchase checks the request, finds the item
 * and the first handler that takes it, asks that handler whether it can grant, takes the payment,
 * grants, records the ownership and then publishes the outcome. The order matters: the handler can
 * refuse before money moves, and success is announced only once the record is in the save tree.
 * The amounts are the item's price lines times the quantity, paid either in full or in one chosen
 * currency.
 */
#include "game/services/purchase/PurchaseService.h"

#include "engine/core/Log.h"
#include "game/services/Ids.h"
#include "game/services/item/ItemService.h"
#include "game/services/save/ISaveService.h"
#include "game/services/signal/SignalBus.h"
#include "game/services/signal/Signals.h"

using namespace engine;

namespace Talvoric::Service::Purchase {

using namespace Save;
using Item::ItemTrait;

namespace {

// Works on its own copy, so the catalogue's price stays as it is: a line of 250 times 3 becomes
// 750.
Price Times(Price price, int quantity) {
    for (CurrencyAmount& line : price.lines) line.amount = SaturatingMultiply(line.amount, quantity);
    return price;
}

}  // namespace

// Later Money lines are not added: 40 followed by 10 gives 40.
int MoneyPart(const Price& price) {
    for (const CurrencyAmount& line : price.lines) {
        if (line.id == CurrencyType::Money) return static_cast<int>(line.amount);
    }
    return 0;
}

PurchaseService::PurchaseService(Item::IItemService* items, ISaveService* save, Economy::IEconomyService* economy,
                                 Signal::ISignalBus* bus,
                                 const std::vector<std::shared_ptr<IPurchaseHandler>>& handlers)
    : _items(items), _save(save), _economy(economy), _bus(bus) {
    if (!items) throw ArgumentNullError("items");
    if (!save) throw ArgumentNullError("save");
    if (!economy) throw ArgumentNullError("economy");
    // The car handler has to stand before the one that takes every item, or cars would never reach
    // it.
    _handlers = {std::make_shared<CarPurchaseHandler>(*save),
                 std::make_shared<ReflectionInventoryPurchaseHandler>(*save)};
    for (const auto& handler : handlers) {
        // Inserting at the front reverses the list: given A and B, the chain becomes B, A, cars,
        // inventory. Null entries are skipped.
        if (handler) _handlers.insert(_handlers.begin(), handler);
    }
}

const ItemTrait* PurchaseService::TryGetItem(const std::string& itemId) const {
    return _items->GetAny(itemId);
}

std::optional<Price> PurchaseService::GetPrice(const ItemTrait* item, float /*discountMultiplier*/) const {
    if (!item) return std::nullopt;
    // Reads the field, because the item's virtual GetPrice answers null unless its kind overrides
    // it.
    return item->price;
}

bool PurchaseService::CanAfford(const ItemTrait* item, int quantity, float discountMultiplier) const {
    // The item is tested first: without one GetPrice returns nothing, and dereferencing that would
    // be undefined.
    return item && quantity > 0 && _economy->CanAfford(Times(*GetPrice(item, discountMultiplier), quantity));
}

PurchaseResult PurchaseService::TryPurchase(const std::string& itemId, CurrencyType selectedCurrencyId, bool onePay,
                                            int quantity, const std::string& ownerId, float discountMultiplier,
                                            std::optional<std::string> meta) {
    // Up to the choice of handler a failure is only returned; later ones go through Refuse, which
    // also publishes them.
    if (IsBlank(itemId)) return PurchaseResult::Fail(ErrorCode::InvalidId, {});
    if (quantity < 1) return PurchaseResult::Fail(ErrorCode::InvalidQuantity, itemId);
    const ItemTrait* item = TryGetItem(itemId);
    if (!item) return PurchaseResult::Fail(ErrorCode::NotFound, itemId);
    IPurchaseHandler* handler = FindHandler(*item);
    if (!handler) return PurchaseResult::Fail(ErrorCode::NoHandler, itemId);

    // Payment, grant and record are stored together.
    const SaveScope once(_save);
    const PurchaseContext context{ownerId, quantity, discountMultiplier, meta};
    std::string code;
    // Only false together with a code refuses; false with an empty code lets the purchase go on to
    // payment.
    if (!handler->CanGrant(item, context, code) && !code.empty()) return Refuse(itemId, {code});

    // Built now, because a subscriber to the signals below may destroy whatever the caller's strings belong to.
    const Price price = Times(*GetPrice(item, discountMultiplier), quantity);
    const PurchaseResult result{true, {}, itemId, quantity, MoneyPart(price), price, item};
    const std::string spendMeta = meta.value_or("buy:" + itemId);
    const auto refusal =
        onePay ? PayOneCurrency(*item, price, selectedCurrencyId, spendMeta) : PayWholePrice(price, spendMeta);
    if (refusal) return Refuse(result.itemId, *refusal);

    if (!handler->Grant(item, context, code)) {
        Log::Error("[PurchaseService] Grant failed after spend. itemId={} err={}", result.itemId, code);
        return Refuse(result.itemId, {code.empty() ? ErrorCode::GrantFailed : code});
    }
    RecordOwnership(result.itemId);
    // Published while the scope is still open, so a write that a subscriber asks for joins this
    // one.
    if (_bus) _bus->Publish(ItemPurchasedSignal{result.itemId, result.finalPriceMoney, context.ownerId});
    return result;
}

bool PurchaseService::IsOwned(const std::string& itemId, const std::string& ownerId) const {
    return _save->HasOwnedItem(itemId, ownerId);
}

// Null for an item that is not owned, and also for an owned id that the catalogue does not know.
const ItemTrait* PurchaseService::TryGetOwnedItem(const std::string& itemId, const std::string& ownerId) const {
    return IsOwned(itemId, ownerId) ? TryGetItem(itemId) : nullptr;
}

// The first handler to accept wins, so the order of _handlers decides. The pointer stays owned by
// that list.
IPurchaseHandler* PurchaseService::FindHandler(const ItemTrait& item) const {
    for (const auto& handler : _handlers) {
        if (handler->CanHandle(&item)) return handler.get();
    }
    return nullptr;
}

std::optional<PurchaseService::Refusal> PurchaseService::PayWholePrice(const Price& price, const std::string& meta) {
    if (_economy->TrySpend(price, EconReason::Purchase, meta)) return std::nullopt;
    // Totals are compared rather than lines: with a balance of 500, two lines of 300 each look
    // covered, but their total of 600 is short.
    for (const CurrencyAmount& total : TotalsByCurrency(price)) {
        if (_economy->Get(total.id) < total.amount) return Refusal{ErrorCode::NotEnoughMoney, total};
    }
    return Refusal{ErrorCode::NotEnoughMoney};
}

// The price is already multiplied by the quantity. If it is 500 Money plus 20 in another currency
// and Money is selected, just the 500 is spent.
std::optional<PurchaseService::Refusal> PurchaseService::PayOneCurrency(const ItemTrait& item, const Price& price,
                                                                        CurrencyType currency,
                                                                        const std::string& meta) {
    Log::Info("C: {}", item.id);
    Log::Info("C: True");
    Log::Info("C: {}", EnumName(currency));
    const CurrencyAmount* chosen = nullptr;
    for (const CurrencyAmount& line : price.lines) {
        if (line.id != currency) continue;
        Log::Info("C id: {}", EnumName(line.id));
        Log::Info("C: {}", line.amount);
        if (_economy->Get(currency) < line.amount) return Refusal{ErrorCode::NotEnoughMoney, line};
        chosen = &line;
    }
    if (!chosen) return Refusal{ErrorCode::CurrencyNotAvailable};
    if (_economy->TrySpend(Price::Single(currency, chosen->amount), EconReason::Purchase, meta)) return std::nullopt;
    // The balance covered the line above, so this is not reported as a lack of money.
    return Refusal{ErrorCode::SpendFailed};
}

// The flag 1 keeps a bought item out of the inventory screen, where it could be sold again.
void PurchaseService::RecordOwnership(const std::string& itemId) {
    auto& items = _save->Data().item.items;
    ItemState* state = FindById(items, &ItemState::id, itemId);
    // Already recorded as bought, so nothing changes and no write is asked for.
    if (state && state->inventory == 1) return;
    if (!state) state = &items.emplace_back(ItemState{.id = itemId});
    state->inventory = 1;
    _save->MarkDirty();
}

PurchaseResult PurchaseService::Refuse(const std::string& itemId, const Refusal& refusal) {
    // Built before anything is published, and itemId is not read after the first Publish, since a
    // subscriber may destroy the string behind it.
    const PurchaseResult result = PurchaseResult::Fail(refusal.code, itemId);
    if (!_bus) return result;
    // A shortfall names what was short, so that the popup can say how much is missing and lead to the right packs.
    // Every other refusal names no currency and no amounts.
    Signal::InsufficientCurrencySignal shortfall{CurrencyType::Money, 0, 0};
    // With 600 Money asked and a balance of 450, the signal carries Money, 600 and 450.
    if (const auto& line = refusal.shortLine) shortfall = {line->id, line->amount, _economy->Get(line->id)};
    _bus->Publish(ItemPurchaseFailedSignal{itemId, refusal.code});
    _bus->Publish(shortfall);
    return result;
}

}  // namespace Talvoric::Service::Purchase
