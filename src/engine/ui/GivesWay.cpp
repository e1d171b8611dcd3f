/*
 * Works out the right edge afresh in each late update from where it was first placed, not from
 * where it is now, so it moves back out when the other rectangle moves off or is disabled.
 */
#include "engine/ui/GivesWay.h"

#include <algorithm>

namespace engine::ui {

void GivesWay::OnEnable() {
    // Taken only once: on a later enabling the edge may already be pulled in.
    if (!placedRight) placedRight = rect().OffsetMax().x;
}

void GivesWay::OnLateUpdate() {
    RectTransform& own = rect();
    const RectTransform* parent = own.Parent();
    if (!parent) return;
    float right = placedRight.value_or(own.OffsetMax().x);
    if (other && other->IsActiveAndEnabled()) {
        const float otherLeft = other->WorldCorners()[0].x;
        const float parentRight = parent->LocalRect().max.x;
        // Offsets count from the anchor, not from the parent's edge. In a parent 1280 wide whose
        // right edge is at 640, an anchor of 0.5 lies at 0.
        const float anchorRight = parentRight - (1.0f - own.AnchorMax().x) * parent->Width();
        const Vec2 screenPoint{otherLeft, own.WorldCenter().y};
        right = std::min(right, parent->ScreenToLocal(screenPoint).x - gap - anchorRight);
    }
    if (right != own.OffsetMax().x) own.SetOffsets(own.OffsetMin(), {right, own.OffsetMax().y});
}

}  // namespace engine::ui
