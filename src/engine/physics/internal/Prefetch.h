// Asks for an object's memory ahead of its use. The simulation walks hundreds of shapes and pairs a step, each in its
// own place in memory, and waits less when it asks for the next few while it works on one.
#pragma once

#include <cstddef>

namespace engine::physics {

template <class T>
void Prefetch(const T& object) {
    constexpr std::size_t Line = 64;
    const char* bytes = reinterpret_cast<const char*>(&object);
    for (std::size_t offset = 0; offset < sizeof(T); offset += Line) __builtin_prefetch(bytes + offset);
}

}  // namespace engine::physics
