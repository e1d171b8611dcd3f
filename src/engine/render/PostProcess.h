// What is done to the scene's picture before the interface is drawn over it.
#pragma once

#include <memory>

#include "engine/render/ActiveList.h"

namespace engine {

// Throws the whole scene out of focus, behind a menu.
struct DepthOfField {
    bool active = false;
    float radius = 0.012f;  // of the screen's height
};

struct PostProfile {
    static std::shared_ptr<PostProfile> Low();
    static std::shared_ptr<PostProfile> Medium();
    static std::shared_ptr<PostProfile> High();

    bool smoothEdges = true;
    float vignette = 0.22f;
    float saturation = 1.04f;
    float contrast = 1.02f;
    float bloom = 0;
    std::shared_ptr<DepthOfField> depthOfField;  // may be null
};

// The volume enabled last decides; without one the scene gets a default profile.
class PostVolume : public ActiveList<PostVolume> {
public:
    std::shared_ptr<PostProfile> profile;
};

}  // namespace engine
