// Tints its renderer from its object's name: "Wall#FF8800_50*2" is orange at an alpha of 50 %.
#pragma once

#include "engine/core/Component.h"

namespace Dorvu {

class GraffitiColorer : public engine::Component {
public:
    void ForceUpdate();

    void OnCreate() override { ForceUpdate(); }
};

}  // namespace Dorvu
