// A LodGroup shows one of several sets of renderers, by its distance from the camera.
#pragma once

#include "engine/render/ActiveList.h"
#include "engine/render/Renderer.h"

namespace engine {

class LodGroup : public ActiveList<LodGroup> {
public:
    struct Level {
        float distance = Infinity;  // m up to which it shows, times the level-of-detail bias
        std::vector<Ref<Renderer>> renderers{};
    };

    std::vector<Level> levels;  // nearest first; beyond the last nothing shows

    // The index of the level for a camera there; the number of levels when none shows.
    int LevelFor(Vec3 eye) const;
    void Show(int level);

    void OnDisable() override;

private:
    void SetHidden(const Level& level, bool hidden);

    int shownLevel = -1;
};

}  // namespace engine
