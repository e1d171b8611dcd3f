// Asks for memory ahead of its use. Walks over hundreds of objects, each in its own place in memory, wait less when
// they ask for the next few while they work on one.
#pragma once

#include <cstddef>

namespace engine {

constexpr std::size_t CacheLine = 64;

inline void Prefetch(const void* start, std::size_t size) {
    const char* bytes = static_cast<const char*>(start);
    for (std::size_t offset = 0; offset < size; offset += CacheLine) __builtin_prefetch(bytes + offset);
}

template <class T>
void Prefetch(const T& object) {
    Prefetch(&object, sizeof(T));
}

}  // namespace engine
