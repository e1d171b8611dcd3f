// What the stored collections count as a null key or element.
#pragma once

namespace Dorvu {

// Numbers, enumerations and texts never are.
template <class T>
bool IsNull(const T& value) {
    if constexpr (requires { static_cast<bool>(value), *value; }) {
        return !value;
    } else {
        return false;
    }
}

}  // namespace Dorvu
