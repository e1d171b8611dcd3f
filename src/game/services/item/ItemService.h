// The catalogue: every item of the content databases and every body part of their cars, by id and by kind.
#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/services/item/CarTrait.h"
#include "game/services/item/ItemControlDatabase.h"
#include "game/services/item/ItemDatabases.h"
#include "game/services/item/ItemKinds.h"

namespace Talvoric::Service::Item {

// Ids ignore case. A kind is an item's own class: no item is listed under a base class. Items live for the process.
class IItemService {
public:
    virtual ~IItemService() = default;

    virtual const ItemTrait* GetAny(const std::string& itemId) const = 0;
    virtual const std::vector<const ItemTrait*>& GetAll(const std::type_info& traitType) const = 0;
    virtual const ItemTrait* Get(const std::type_info& traitType, const std::string& itemId) const = 0;
    // One item per id, in the order in which the ids were first met.
    virtual std::vector<const ItemTrait*> GelAllItem() const = 0;
    virtual void Rebuild() = 0;

    template <class T>
    std::vector<const T*> GetAll() const {
        std::vector<const T*> items;
        for (const ItemTrait* item : GetAll(typeid(T))) items.push_back(static_cast<const T*>(item));
        return items;
    }

    template <class T>
    const T* Get(const std::string& itemId) const {
        return static_cast<const T*>(Get(typeid(T), itemId));
    }

    // What GetAny finds, when it is of that kind.
    template <class T>
    const T* GetAnyAs(const std::string& itemId) const {
        return dynamic_cast<const T*>(GetAny(itemId));
    }

    std::vector<const CarTrait*> AllCar() const { return GetAll<CarTrait>(); }
    std::vector<const ContainerTrait*> AllContainer() const { return GetAll<ContainerTrait>(); }
    std::vector<const RimTrait*> AllRim() const { return GetAll<RimTrait>(); }
    std::vector<const WheelTrait*> AllWheel() const { return GetAll<WheelTrait>(); }
    std::vector<const VinilsTrait*> AllSkin() const { return GetAll<VinilsTrait>(); }

    const CarTrait* GetCar(const std::string& itemId) const { return Get<CarTrait>(itemId); }
    const ContainerTrait* GetContainer(const std::string& itemId) const { return Get<ContainerTrait>(itemId); }
    const RimTrait* GetRim(const std::string& itemId) const { return Get<RimTrait>(itemId); }
    const WheelTrait* GetWheel(const std::string& itemId) const { return Get<WheelTrait>(itemId); }
    const VinilsTrait* GetSkin(const std::string& itemId) const { return Get<VinilsTrait>(itemId); }

    std::vector<const ItemTrait*> GetAllCar() const { return GetAll(typeid(CarTrait)); }
    std::vector<const ItemTrait*> GetAllContainer() const { return GetAll(typeid(ContainerTrait)); }
    std::vector<const RimTrait*> GetAllRim() const { return AllRim(); }
    std::vector<const WheelTrait*> GetAllWheel() const { return AllWheel(); }
    std::vector<const VinilsTrait*> GetAllSkin() const { return AllSkin(); }
};

class ItemService : public IItemService {
public:
    explicit ItemService(const ItemDatabases& databases);

    using IItemService::Get;
    using IItemService::GetAll;
    const ItemTrait* GetAny(const std::string& itemId) const override;
    const std::vector<const ItemTrait*>& GetAll(const std::type_info& traitType) const override;
    const ItemTrait* Get(const std::type_info& traitType, const std::string& itemId) const override;
    std::vector<const ItemTrait*> GelAllItem() const override;
    void Rebuild() override;

private:
    struct Kind {
        std::unordered_map<std::string, const ItemTrait*> byId;
        std::vector<const ItemTrait*> items;
    };

    // A catalogue made before its databases were filled is built on its first query.
    void EnsureBuilt() const;
    void Build() const;
    void IndexDatabase(const ItemControlDatabase* database) const;
    void IndexCarPart(CarPartTrait& part) const;
    void IndexAmongAll(const ItemTrait& item) const;

    // Every key is an id in lower case.
    ItemDatabases _databases;
    mutable std::unordered_map<std::type_index, Kind> _indexByType;
    mutable std::unordered_set<std::string> _runtimeIndexedIds;
    mutable std::unordered_map<std::string, std::size_t> _indexAll;  // to the position in _allItems
    mutable std::vector<const ItemTrait*> _allItems;
};

}  // namespace Talvoric::Service::Item
