// Removes the lights on its object and below, for models that come with lights the scene does not want.
#pragma once

#include "engine/render/Light.h"

class LightDestroy : public engine::Component {
public:
    std::vector<engine::Ref<engine::Light>> allLight;

    void OnCreate() override {
        allLight = GetAllInChildren<engine::Light>();
        for (const auto& light : allLight) light->DestroyComponent();
    }
};
