// The base of a component that its scene holds once and that others reach through T::Instance().
#pragma once

#include "engine/core/Component.h"

namespace Dorvu {

template <class T>
class SceneSingleton : public engine::Component {
public:
    // The one found before; else the first on an active object; else none. A miss does not search the scene.
    static const engine::Ref<T>& Instance() {
        static engine::Ref<T> cached;
        if (cached) return cached;
        for (SceneSingleton* candidate : Existing()) {
            if (!candidate->object().IsActive()) continue;
            cached = static_cast<T*>(candidate);
            break;
        }
        return cached;
    }

protected:
    SceneSingleton() { Existing().push_back(this); }
    ~SceneSingleton() override { std::erase(Existing(), this); }

private:
    static std::vector<SceneSingleton*>& Existing() {
        static std::vector<SceneSingleton*> existing;
        return existing;
    }
};

}  // namespace Dorvu
