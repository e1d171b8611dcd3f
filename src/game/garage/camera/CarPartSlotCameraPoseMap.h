// Names the places from which the garage's camera looks at a car's part slots.
#pragma once

#include <map>
#include <optional>

#include "game/garage/GarageFwd.h"

class CarPartSlotCameraPoseMap : public engine::Component {
public:
    struct Entry {
        std::string slotId;
        engine::Ref<engine::Transform> pose;
    };

    std::vector<Entry> entries;

    // Ignores case and surrounding blanks. Unset when there is none.
    engine::Ref<engine::Transform> TryGetPose(const std::string& slotId);

    void OnCreate() override { BuildMap(); }

private:
    void BuildMap();

    std::optional<std::map<std::string, engine::Ref<engine::Transform>>> dict;
};
