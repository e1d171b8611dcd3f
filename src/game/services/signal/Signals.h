// The records that travel on the signal bus. A record's type is its topic.
#pragma once

#include <cstdint>
#include <string>

#include "game/services/GarageUIState.h"
#include "game/services/economy/Money.h"
#include "game/services/item/CarStats.h"

namespace Talvoric::Service::Signal {

// Unknown is 0, so a state initialised with {} starts as Unknown and not as a real scene.
enum class GameFlowState { Unknown = 0, Garage = 10, Game = 20, Race = 30, Task = 40, Paint = 50 };
ENUM_NAMES(GameFlowState, Unknown, Garage, Game, Race, Task, Paint)

enum class UIRefreshReason { Inventory, Containers, Economy, All };
ENUM_NAMES(UIRefreshReason, Inventory, Containers, Economy, All)

// Stands for the signals as a whole; it has no members.
class SignalContracts {};

// An aggregate without constructors: Previous and Current have the same type, so swapping them in
// a positional initialiser still compiles.
struct GameFlowStateChangedSignal {
    GameFlowState Previous{};
    GameFlowState Current{};
    std::string sceneName;

    std::string ToString() const;
};

struct CarRefreshRequestedSignal {
    GameFlowState flow{};
    std::string carId;  // empty when every car is meant
    std::string reason;

    std::string ToString() const;
};

struct CurrencyChangedSignal {
    Save::CurrencyType currencyId{};
    std::int64_t newBalance = 0;
    std::int64_t delta = 0;
    Save::EconReason reason{};
    std::string meta;
};

// Has the same single field as PurchaseFailedSignal and RewardGrantedSignal. They must stay
// separate structs, because the bus routes by type and an alias would bring each to the
// subscribers of the others.
struct PurchaseSucceededSignal {
    std::string meta;
};

struct PurchaseFailedSignal {
    std::string meta;
};

struct RewardGrantedSignal {
    std::string meta;
};

struct VehiclePurchasedSignal {
    std::string vehicleId;
    int finalPrice = 0;
    bool isUsed = false;
    std::string garageId;
};

struct VehiclePurchaseFailedSignal {
    std::string vehicleId;
    std::string errorCode;
};

// Here Current is the left side of the arrow in ToString, where GameFlowStateChangedSignal has
// Previous.
struct GarageUIStateChangedSignal {
    GarageUIState Current{};
    GarageUIState Requested{};

    std::string ToString() const;
};

struct GarageUISubIndexRequestedSignal {
    GarageUIState state{};
    int index = 0;
};

struct ContainerPurchasedSignal {
    std::string containerId;
    std::string ownerId;
    std::string meta;
};

struct ContainerOpenResultSignal {
    std::string containerId;
    GarageUIState shopType{};
    std::string wonItemId;
    int grantedCount = 0;
    std::string meta;
};

struct InventoryChangedSignal {
    std::string ownerId;
    std::string itemId;
    std::string meta;
};

// The owner comes before the container, the reverse of ContainerPurchasedSignal. All these fields
// are strings, so a positional initialiser in the wrong order compiles.
struct ContainerStateChangedSignal {
    std::string ownerId;
    std::string containerId;
    std::string meta;
};

struct UIRefreshRequestedSignal {
    // Left unset, this is Inventory, the first enumerator, and not All.
    UIRefreshReason reason{};
    std::string ownerId;
    std::string meta;
};

struct UpgradePreviewSignal {
    CarStats baseStats;
    CarStats previewStats;
};

struct InsufficientCurrencySignal {
    Save::CurrencyType currency{};
    std::int64_t required = 0;
    std::int64_t current = 0;
};

}  // namespace Talvoric::Service::Signal

namespace Talvoric::Service::Purchase {

// The namespace is part of the type, so a subscriber has to name Purchase::ItemPurchasedSignal to
// receive it.
struct ItemPurchasedSignal {
    std::string itemId;
    int finalPriceMoney = 0;
    std::string ownerId;
};

struct ItemPurchaseFailedSignal {
    std::string itemId;
    std::string errorCode;
};

}  // namespace Talvoric::Service::Purchase
