// The base of chaser lights: groups of parts that come on one after another and then blink in that rhythm.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "game/universal/SerializableDictionary.h"

namespace Dorvu {

template <class Part>
class Chaser : public engine::Component {
public:
    float onTime = 1;   // s; also what each step starts later than the one before
    float offTime = 1;  // s
    // Read each time it is enabled, in the table's order.
    SerializableDictionary<int, std::vector<engine::Ref<Part>>> steps;

    void OnEnable() override {
        stepStates.clear();
        for (const auto& entry : steps) Switch(stepStates.emplace_back(StepState{entry.second}), false);
        initializeIndex = 0;
        initializeTimer = onTime;
    }

    void OnUpdate() override {
        const float delta = engine::Time::Delta();
        if (initializeIndex < stepStates.size() && (initializeTimer -= delta) <= 0) {
            Switch(stepStates[initializeIndex++], true);
            initializeTimer = onTime;
        }
        for (std::size_t i = 0; i < initializeIndex; ++i) {
            if ((stepStates[i].timer -= delta) <= 0) Switch(stepStates[i], !stepStates[i].isOn);
        }
    }

protected:
    virtual void Show(Part& part, bool on) = 0;

private:
    struct StepState {
        std::vector<engine::Ref<Part>> parts;
        float timer = 0;
        bool isOn = false;
    };

    void Switch(StepState& step, bool on) {
        step.isOn = on;
        step.timer = on ? onTime : offTime;
        for (const auto& part : step.parts) {
            if (part) Show(*part, on);
        }
    }

    std::vector<StepState> stepStates;
    std::size_t initializeIndex = 0;  // the steps before it have started
    float initializeTimer = 0;
};

}  // namespace Dorvu
