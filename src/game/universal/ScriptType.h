// A component class that authored data can name, for Utils::AddScript. Its fields are those that Fields lists.
#pragma once

#include "engine/core/Component.h"
#include "engine/storage/Record.h"

namespace Dorvu {

struct ScriptType {
    std::string fullName;
    engine::Component& (*add)(engine::Object& target);
    void (*carryFields)(engine::Component& component, engine::Archive& archive);

    // This package's own components are there from the start.
    static std::vector<ScriptType>& All();

    // ScriptType::All().push_back(ScriptType::Of<Rotator>("Dorvu.Rotator"))
    template <class T>
    static ScriptType Of(std::string fullName) {
        return {std::move(fullName), [](engine::Object& target) -> engine::Component& { return target.Add<T>(); },
                []([[maybe_unused]] engine::Component& component, [[maybe_unused]] engine::Archive& archive) {
                    if constexpr (engine::Record<T>) static_cast<T&>(component).Fields(archive);
                }};
    }
};

}  // namespace Dorvu
