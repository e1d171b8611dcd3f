/*
 * Produces repeatable random numbers from a 64-bit state. Every draw goes through Bits, so adding,
 * removing or reordering calls changes all later results of that stream.
 */
#include "engine/math/Random.h"

#include <bit>
#include <random>

namespace engine {

RandomStream::RandomStream(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15u + 0x853C49E6748FEA9Bu) {
    Bits();
}

// A permuted congruential generator.
std::uint32_t RandomStream::Bits() {
    const std::uint64_t old = state;
    state = old * 6364136223846793005u + 1442695040888963407u;
    return std::rotr(static_cast<std::uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

float RandomStream::Value() {
    // A float holds 24 bits exactly, so the largest draw divides to exactly 1.
    constexpr float Largest = (1 << 24) - 1;
    return static_cast<float>(Bits() >> 8) / Largest;
}

int RandomStream::Range(int low, int top) {
    if (top <= low) return low;
    const std::uint64_t count = static_cast<std::int64_t>(top) - low;
    // Scales 32 random bits to the count and keeps the upper half: bits 0x80000000 with a count of
    // 6 give 3. The 64-bit count lets the range span all of int.
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() * count >> 32));
}

float RandomStream::Range(float low, float high) {
    return LerpUnclamped(low, high, Value());
}

bool RandomStream::Chance(float probability) {
    // Value can return 1, so the second test makes a probability of 1 certain. Value is drawn
    // first, so the stream advances either way.
    return Value() < probability || probability >= 1;
}

Vec2 RandomStream::InsideUnitCircle() {
    // Points outside the circle are redrawn, so the number of draws varies.
    for (;;) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.LengthSquared() <= 1) return point;
    }
}

Vec3 RandomStream::InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.LengthSquared() <= 1) return point;
    }
}

RandomStream& Random::Stream() {
    static RandomStream stream(std::random_device{}());
    return stream;
}

}  // namespace engine
