// Fades, locks or lets touches through its object and everything below it.
#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// The three are independent: a group with alpha 0 still takes touches unless `blocksRaycasts` is off.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// What all the groups at and above an object add up to.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    static GroupState Of(const Object& object);
};

}  // namespace engine::ui
