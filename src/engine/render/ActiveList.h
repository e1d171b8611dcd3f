// The enabled components of one kind, in the order they were enabled.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

template <class T>
class ActiveList : public Component {
public:
    static const std::vector<T*>& Active() { return List(); }
    // The one enabled last; null when there is none.
    static T* Latest() { return List().empty() ? nullptr : List().back(); }

    void OnEnable() override { List().push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(List(), static_cast<T*>(this)); }

private:
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace engine
