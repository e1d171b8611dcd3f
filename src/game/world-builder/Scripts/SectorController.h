// On a sector's root: shows the details and real lights that the world builder's switches allow.
#pragma once

#include "engine/core/Component.h"
#include "game/universal/SerializableDictionary.h"

namespace Dorvu {
class LightTriggerer;
}

class SectorController : public engine::Component {
public:
    enum class DetailQuality { Low, Medium, High };

    static constexpr float UPDATE_SPEED = 1;  // s between looks at the switches

    // The objects that show from each quality up.
    Dorvu::SerializableDictionary<DetailQuality, std::vector<engine::Ref<engine::Object>>> qualityDetails{
        {DetailQuality::Low, {}}, {DetailQuality::Medium, {}}, {DetailQuality::High, {}}};
    std::vector<engine::Ref<Dorvu::LightTriggerer>> lights;
    // For authoring only.
    Dorvu::SerializableDictionary<std::string, std::vector<engine::Ref<engine::Collider>>> physicColliders;

    void UpdateDetails(DetailQuality quality);
    void UpdateLights(bool realLight);

    void OnStart() override;
    void OnUpdate() override;

private:
    DetailQuality previousQuality = DetailQuality::Low;
    bool previousRealLight = true;
    float updateTime = 0;
};
