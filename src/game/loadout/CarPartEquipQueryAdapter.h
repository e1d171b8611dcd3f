// Answers whether a variant is fitted in any slot of one car.
#pragma once

#include "game/services/Ids.h"
#include "game/services/ServiceErrors.h"
#include "game/services/equip/CarPartEquipService.h"

// Lets code ask about fitted variants without knowing the equip service. The adapter ties the
// question to one car id and asks the service anew on each call, so later changes in equipment
// show up in the answer.
class ICarPartEquipQuery {
public:
    virtual ~ICarPartEquipQuery() = default;
    virtual bool HasEquipped(const std::string& variantId) const = 0;
};

class CarPartEquipQueryAdapter : public ICarPartEquipQuery {
public:
    CarPartEquipQueryAdapter(const ICarPartEquipService* equip, std::string carId)
        : _equip(equip), _carId(std::move(carId)) {
        // Refusing null here lets HasEquipped use the pointer unchecked. The service isn't owned
        // and must outlive the adapter.
        if (!equip) throw Talvoric::Service::ArgumentNullError("equip");
    }

    bool HasEquipped(const std::string& variantId) const override {
        using namespace Talvoric::Service;
        // A blank id is turned down first, so it can't match a slot whose own variant id is empty.
        return !engine::IsBlank(variantId) &&
               FindById(_equip->GetEquippedSlots(_carId), &Save::SlotEquippedPart::variantId, variantId);
    }

private:
    const ICarPartEquipService* _equip;
    std::string _carId;
};
