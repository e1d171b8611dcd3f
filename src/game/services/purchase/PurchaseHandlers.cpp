/*
 * Hands a bought item over by calling the save service's operations by name. Each handler draws up
 * candidate calls, a name with its arguments, in order of preference. CanGrant looks whether one
 * of them is on offer and, for cars, first asks whether the vehicle is owned already. Grant
 * repeats CanGrant and then runs the candidates until one returns without throwing. A refusal is
 * false with a code in errorCode.
 */
#include "game/services/purchase/PurchaseHandlers.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/services/Ids.h"
#include "game/services/item/CarTrait.h"
#include "game/services/save/ISaveService.h"
#include "game/services/save/NamedOperation.h"

using namespace engine;

namespace Talvoric::Service::Purchase {

using Item::ItemTrait;
using Save::NamedOperation;

namespace {

using Operations = std::vector<NamedOperation>;

struct Call {
    std::string name;
    NamedOperation::Arguments arguments;
};

// Compares the name and the number of arguments, not their types; a call that throws is left to
// TryInvoke.
const NamedOperation* Find(const Operations& operations, const Call& call) {
    for (const NamedOperation& operation : operations) {
        if (operation.name == call.name && operation.ArgumentCount() == call.arguments.size()) return &operation;
    }
    return nullptr;
}

// Stricter than Find: two arguments match only an operation declared with exactly two std::string
// parameters.
const NamedOperation* FindTakingStrings(const Operations& operations, const Call& call) {
    const std::vector<std::type_index> strings(call.arguments.size(), typeid(std::string));
    for (const NamedOperation& operation : operations) {
        if (operation.name == call.name && operation.argumentTypes == strings) return &operation;
    }
    return nullptr;
}

// Nothing when the operation is missing or fails.
std::optional<std::any> TryInvoke(const NamedOperation* operation, const Call& call) {
    if (!operation) return std::nullopt;
    try {
        return std::make_optional(operation->call(call.arguments));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool OffersAny(const Operations& operations, const std::vector<Call>& calls) {
    return std::any_of(calls.begin(), calls.end(), [&](const Call& call) { return Find(operations, call); });
}

// Stops at the first call that returns, so the item is granted once even when several names are on
// offer. The value returned is not looked at.
bool InvokeFirst(const Operations& operations, const std::vector<Call>& calls) {
    for (const Call& call : calls) {
        if (TryInvoke(Find(operations, call), call)) return true;
    }
    return false;
}

// Returns false so that `check || Refuse(...)` sets the code and gives the result in one
// expression.
bool Refuse(std::string& errorCode, const std::string& code) {
    errorCode = code;
    return false;
}

// Only car calls get this default; InventoryGrants passes ownerId on as it is, empty or not.
std::string CarOwner(const PurchaseContext& ctx) {
    return ctx.ownerId.empty() ? LocalOwner : ctx.ownerId;
}

// Each name is asked with car and owner first; when no operation takes two strings, the owner is
// dropped and the form with the car alone is tried. The first answer that is a bool decides, also
// when it is false. A missing or failing operation, or another return type, leads on to the next
// name.
bool OwnsVehicle(const Operations& operations, const std::string& carId, const std::string& owner) {
    for (const char* name : {"HasOwnedVehicle", "HasVehicle", "IsVehicleOwned", "IsOwnedVehicle"}) {
        Call call{name, {carId, owner}};
        if (!FindTakingStrings(operations, call)) call.arguments.pop_back();
        const std::optional<std::any> answer = TryInvoke(FindTakingStrings(operations, call), call);
        if (answer && answer->type() == typeid(bool)) return std::any_cast<bool>(*answer);
    }
    return false;
}

std::vector<Call> CarGrants(const ItemTrait& car, const PurchaseContext& ctx) {
    return {{"AddOwnedVehicle", {car.id, CarOwner(ctx)}}, {"AddOwnedCar", {car.id, CarOwner(ctx)}}};
}

// For quantity 2 the order is AddOwnedItem(id, 2, owner), AddOwnedItem(id, 2), AddItem(id, 2,
// owner) and so on.
std::vector<Call> InventoryGrants(const ItemTrait& item, const PurchaseContext& ctx) {
    const int quantity = std::max(ctx.quantity, 1);
    std::vector<Call> calls;
    for (const char* name : {"AddOwnedItem", "AddItem", "Grant"}) {
        calls.push_back({name, {item.id, quantity, ctx.ownerId}});
        calls.push_back({name, {item.id, quantity}});
    }
    return calls;
}

bool RefuseWithoutInventory(std::string& errorCode, const ItemTrait& item) {
    Log::Warning(
        "[PurchaseService] No inventory grant API found on ISaveService for itemId={}. "
        "Implement AddOwnedItem/AddItem/Grant.",
        item.id);
    return Refuse(errorCode, ErrorCode::NoGrantApi);
}

}  // namespace

bool CarPurchaseHandler::CanHandle(const ItemTrait* item) const {
    return item && item->Kind() == typeid(Item::CarTrait);
}

bool CarPurchaseHandler::CanGrant(const ItemTrait* item, const PurchaseContext& ctx, std::string& errorCode) {
    errorCode.clear();
    if (!item) return Refuse(errorCode, ErrorCode::NotFound);
    const Operations operations = _save.Operations();
    if (OwnsVehicle(operations, item->id, CarOwner(ctx))) return Refuse(errorCode, ErrorCode::AlreadyOwned);
    return OffersAny(operations, CarGrants(*item, ctx)) || Refuse(errorCode, ErrorCode::NoGrantApi);
}

bool CarPurchaseHandler::Grant(const ItemTrait* item, const PurchaseContext& ctx, std::string& errorCode) {
    // Asked again here, so a null item or a vehicle owned by now is refused before a grant is
    // tried.
    if (!CanGrant(item, ctx, errorCode)) return false;
    return InvokeFirst(_save.Operations(), CarGrants(*item, ctx)) || Refuse(errorCode, ErrorCode::NoGrantApi);
}

bool ReflectionInventoryPurchaseHandler::CanGrant(const ItemTrait* item, const PurchaseContext& ctx,
                                                  std::string& errorCode) {
    errorCode.clear();
    if (!item) return Refuse(errorCode, ErrorCode::NotFound);
    return OffersAny(_save.Operations(), InventoryGrants(*item, ctx)) || RefuseWithoutInventory(errorCode, *item);
}

bool ReflectionInventoryPurchaseHandler::Grant(const ItemTrait* item, const PurchaseContext& ctx,
                                               std::string& errorCode) {
    if (!CanGrant(item, ctx, errorCode)) return false;
    return InvokeFirst(_save.Operations(), InventoryGrants(*item, ctx)) || RefuseWithoutInventory(errorCode, *item);
}

}  // namespace Talvoric::Service::Purchase
