// A choice between the front axle, the rear axle and both.
#pragma once

#include "game/classic/core/widgets/SelectedHelper.h"
#include "game/vehicle/MenuLinks.h"

class FrontRearType : public engine::Component {
public:
    using onSelectChange = engine::Event<WheelSelectType>;

    std::vector<engine::Ref<SelectedHelper>> selectedHelper;
    WheelSelectType type{};
    onSelectChange OnSelectChange;

    WheelSelectType Type() const { return type; }
    // Raises the event also when nothing changes.
    void SetType(WheelSelectType choice) {
        OnSelectChange.Raise(type = choice);
        SelectedHelper::SelectOnly(selectedHelper, static_cast<int>(choice));
    }
};
