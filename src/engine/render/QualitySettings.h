// How much work a frame may take. One set for the whole program; it outlives scenes.
#pragma once

namespace engine {

enum class Anisotropy { Disabled, Enabled, ForcedOn };

struct QualitySettings {
    static constexpr int MaxShadowCascades = 3;

    static QualitySettings& Current() {
        static QualitySettings settings;
        return settings;
    }

    int textureMipLimit = 0;                      // how many of the sharpest mip levels the scene leaves out
    float lodBias = 1.5f;                         // multiplies the distances of level-of-detail groups
    Anisotropy anisotropy = Anisotropy::Enabled;  // not applied on a software rasteriser, where it is ruinous
    int shadowCascades = 2;                       // 1 to 3
    float renderScale = 1;                        // of the scene; the interface stays sharp
};

}  // namespace engine
