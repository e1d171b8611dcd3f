/*
 * Walks from the object up to its root, multiplying alphas and joining the flags with "and": 0.5
 * under 0.5 gives 0.25. Disabled groups are passed over.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

GroupState GroupState::Of(const Object& object) {
    GroupState state;
    for (const Object* at = &object; at; at = at->Parent().Get()) {
        const Ref<CanvasGroup> group = at->Get<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        state.alpha *= Clamp01(group->alpha);
        state.interactable &= group->interactable;
        state.blocksRaycasts &= group->blocksRaycasts;
    }
    return state;
}

}  // namespace engine::ui
