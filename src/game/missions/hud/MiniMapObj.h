// Shows its object on the map for as long as it is enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

class MiniMapObj : public engine::Component {
public:
    engine::SpritePtr mapImage;
    engine::SpritePtr cursorImage;  // points to it on the screen while it is selected
    bool rotateObj = false;
    bool isMine = false;  // the player's own
    engine::Vec2 imageSize{32, 32};
    engine::Color imageColor = engine::Color::White;

    void OnEnable() override;
    void OnDisable() override;

private:
    int id = 0;
};
