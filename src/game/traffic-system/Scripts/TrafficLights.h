// A junction with lights, whose groups take turns at green. Traffic does not read the lamps: each light has an
// obstruction that stands in the lane, and is lifted out of the sensors' reach on green.
#pragma once

#include "engine/core/Component.h"

namespace Dorvu {

class TrafficLights : public engine::Component {
public:
    struct TrafficLightProperties {
        // A lamp shines while its object is active.
        engine::Ref<engine::Object> red, green, yellow, redPedestrian, greenPedestrian;
        engine::Ref<engine::Object> obstruction;
        engine::Vec3 obstructionPosition;  // local, when it blocks the lane
    };
    struct TrafficLight {
        engine::Ref<engine::Object> light;
        TrafficLightProperties properties;
    };
    struct TrafficLightGroup {
        std::vector<TrafficLight> lights;
    };

    std::vector<TrafficLightGroup> lightGroups;
    float previousTime = 0;  // whole seconds counted in this phase
    int currentGreenLight = 0;
    int lightIndex = 0;  // the group being set
    int nextIndex = 0;   // the group that turns green next

    void OnStart() override;

private:
    engine::Routine ChangeLights();
    void SetLights();
    void ShowYellow();
    int NextIndex() const;
};

}  // namespace Dorvu
