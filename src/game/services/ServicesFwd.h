// The names of the services and items, for headers that only point at them.
#pragma once

class ICarPartEquipService;
class ICarPerformanceEquipService;
class CarPerformanceUpgradeTrait;
class RimTrait;
class WheelTrait;

namespace Talvoric::Service {

namespace Signal {
class ISignalBus;
}
namespace Save {
class ISaveService;
class SaveScope;
}  // namespace Save
namespace Economy {
class IEconomyService;
}
namespace Purchase {
class IPurchaseService;
}
namespace Item {
class IItemService;
class ItemControlDatabase;
class ItemTrait;
class CarTrait;
class CarPartTrait;
}  // namespace Item

}  // namespace Talvoric::Service

// Outside their namespaces, the services and the commonest items go by their plain names.
using Talvoric::Service::Economy::IEconomyService;
using Talvoric::Service::Item::CarPartTrait;
using Talvoric::Service::Item::CarTrait;
using Talvoric::Service::Item::IItemService;
using Talvoric::Service::Item::ItemTrait;
using Talvoric::Service::Purchase::IPurchaseService;
using Talvoric::Service::Save::ISaveService;
using Talvoric::Service::Save::SaveScope;
using Talvoric::Service::Signal::ISignalBus;
