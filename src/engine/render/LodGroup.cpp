/*
 * Picks a level by distance and applies it through hiddenByLod, touching the renderers only when
 * the level changes or the group is disabled.
 */
#include "engine/render/LodGroup.h"

#include "engine/render/QualitySettings.h"

namespace engine {

int LodGroup::LevelFor(Vec3 eye) const {
    // With a bias of 2, 100 m counts as 50 m.
    const float distance = Distance(eye, transform().Position()) / QualitySettings::Current().lodBias;
    int level = 0;
    while (level < std::ssize(levels) && distance > levels[level].distance) level++;
    return level;
}

void LodGroup::Show(int level) {
    if (level == shownLevel) return;
    shownLevel = level;
    // Hiding comes first, so that a renderer listed both in the shown level and in another ends up
    // shown.
    for (const Level& each : levels) SetHidden(each, true);
    if (level < std::ssize(levels)) SetHidden(levels.at(level), false);
}

void LodGroup::OnDisable() {
    ActiveList::OnDisable();
    for (const Level& each : levels) SetHidden(each, false);
    // Makes the next Show() apply its level afresh.
    shownLevel = -1;
}

void LodGroup::SetHidden(const Level& level, bool hidden) {
    for (const Ref<Renderer>& renderer : level.renderers) {
        if (renderer) renderer->hiddenByLod = hidden;
    }
}

}  // namespace engine
