// Random numbers that are the same on every machine for the same seed.
#pragma once

#include "engine/math/Vector.h"

namespace engine {

// A stream of its own, for content that must come out the same whatever else has happened.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed);

    std::uint32_t Bits();
    // 0..1, both included.
    float Value();
    // Excludes top; gives low when the range is empty.
    int Range(int low, int top);
    // Includes high.
    float Range(float low, float high);
    bool Chance(float probability);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    template <class List>
    auto& Pick(List& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }

private:
    std::uint64_t state;
};

// The game's shared stream.
class Random {
public:
    static RandomStream& Stream();
    static void Seed(std::uint64_t seed) { Stream() = RandomStream(seed); }

    static float Value() { return Stream().Value(); }
    static int Range(int low, int top) { return Stream().Range(low, top); }
    static float Range(float low, float high) { return Stream().Range(low, high); }
};

}  // namespace engine
