/*
 * Looks up poses by trimmed, lower-case slot id in a map that is built on creation or at the first
 * lookup, whichever comes first; of two entries with one id, the later wins.
 */
#include "game/garage/camera/CarPartSlotCameraPoseMap.h"

#include "game/garage/GarageHelpers.h"

using namespace engine;
using namespace garage;

void CarPartSlotCameraPoseMap::BuildMap() {
    dict.emplace();
    for (const Entry& entry : entries) {
        if (!IsBlank(entry.slotId) && entry.pose) (*dict)[ToLower(Trim(entry.slotId))] = entry.pose;
    }
}

Ref<Transform> CarPartSlotCameraPoseMap::TryGetPose(const std::string& slotId) {
    if (!dict) BuildMap();
    const auto found = dict->find(ToLower(Trim(slotId)));
    return found == dict->end() ? nullptr : found->second;
}
