// A slot for cargo. Each child is a place for one kind, and is named after that kind in the cargo builder's catalogue.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Rigidbody;
}

namespace Dorvu {

class StaticSpawnCargo : public engine::Component {
public:
    bool enableCollider = true;
    bool traffic = false;                        // the slot rides on a traffic vehicle
    engine::Ref<engine::Rigidbody> trailerBody;  // for the cargo's joint
    engine::Event<const engine::Ref<engine::Object>&> onCargoFinish;

    engine::Ref<engine::Transform> selectedCargoContainer;
    bool currentRefreshFinish = false;

    // Replaces its cargo by that of the named child, or of a random one.
    void Refresh(const std::string& cargoName = {});

    void OnStart() override;
    void OnDestroy() override;

private:
    bool notTraffic() const { return !traffic; }
    engine::Ref<engine::Object> PickChild(const std::string& cargoName) const;
    engine::Routine Place(engine::Ref<engine::Object> place, int request);

    engine::Ref<engine::Object> _cache;
    int refreshCount = 0;
};

}  // namespace Dorvu
