/*
 * Passes green from one group of lights to the next, counting seconds in a routine that runs while
 * the object lives. SetLights sets every lamp and obstruction for a new phase, and ShowYellow
 * alters just the two groups about to change.
 */
#include "game/traffic-system/Scripts/TrafficLights.h"

#include "game/traffic-system/Scripts/TrafficManager.h"
#include "game/universal/Utils.h"

using namespace engine;

namespace Dorvu {
namespace {

constexpr Vec3 Lift{0, 15, 0};

void Show(const Ref<Object>& lamp, bool on) {
    if (lamp) lamp->SetActive(on);
}

void Block(const TrafficLights::TrafficLightProperties& light, bool blocked) {
    if (!light.obstruction) return;
    light.obstruction->transform().SetLocalPosition(light.obstructionPosition + (blocked ? Vec3::Zero : Lift));
}

}  // namespace

void TrafficLights::OnStart() {
    // An empty list must stop here, because NextIndex divides by the number of groups.
    if (lightGroups.empty()) return;
    SetLights();
    if (TrafficManager::Instance()) Start(ChangeLights());
}

Routine TrafficLights::ChangeLights() {
    while (true) {
        // Read anew each second, so changed times affect the running phase.
        const TrafficRoadsClass config = TrafficManager::Instance()->trafficConfig;
        if (++previousTime >= config.greenLightTime) {
            currentGreenLight = NextIndex();
            SetLights();
            previousTime = 0;
        }
        // With 10 s of green and 2 of yellow, yellow shows at count 8 and the change comes at 10.
        if (previousTime == config.greenLightTime - config.yellowLightTime) ShowYellow();
        co_await Utils::GetWaitFromPool(1);
    }
}

int TrafficLights::NextIndex() const {
    return (currentGreenLight + 1) % Count(lightGroups);
}

void TrafficLights::SetLights() {
    for (lightIndex = 0; lightIndex < Count(lightGroups); ++lightIndex) {
        const bool go = lightIndex == currentGreenLight;
        for (const auto& [root, light] : lightGroups[lightIndex].lights) {
            Show(light.green, go);
            Show(light.yellow, false);
            Show(light.red, !go);
            Show(light.redPedestrian, go);
            Show(light.greenPedestrian, !go);
            Block(light, !go);
        }
    }
}

void TrafficLights::ShowYellow() {
    nextIndex = NextIndex();
    for (const auto& [root, light] : lightGroups[nextIndex].lights) Show(light.yellow, true);
    for (const auto& [root, light] : lightGroups.at(currentGreenLight).lights) {
        // Blocked from yellow on, while the next group is still blocked too, so the junction can
        // empty before anyone gets green.
        Block(light, true);
        Show(light.yellow, true);
        Show(light.green, false);
    }
}

}  // namespace Dorvu
