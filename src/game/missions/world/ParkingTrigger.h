// Tells whether a given object, or else anything with a given tag, is inside the volume on its object.
#pragma once

#include "engine/physics/Collider.h"
#include "game/missions/Tags.h"

class ParkingTrigger : public engine::Component {
public:
    engine::Ref<engine::Object> targetObject;
    std::string targetTag{event_tags::Trailer};
    bool isInside = false;  // by the last of the target's colliders to enter or leave

    void OnTriggerEnter(engine::Collider& other) override {
        if (Counts(other)) isInside = true;
    }
    void OnTriggerExit(engine::Collider& other) override {
        if (Counts(other)) isInside = false;
    }

private:
    bool Counts(const engine::Collider& other) const {
        return targetObject ? other.object().IsWithin(*targetObject) : other.HasTag(targetTag);
    }
};
