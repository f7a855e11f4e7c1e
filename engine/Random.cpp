/*
 * Generates a seeded 32-bit sequence and derives ranged integers and floats from it. All draws go
 * through Next, so the order of calls decides the results.
 */
#include "engine/Random.hpp"

namespace Engine {

// PCG32 (XSH RR): small state, good quality, identical in 32- and 64-bit builds.
void Random::Seed(std::uint64_t seed) {
    _state = 0;
    _inc = (seed << 1u) | 1u;
    Next();
    _state += seed;
    Next();
}

std::uint32_t Random::Next() {
    std::uint64_t old = _state;
    _state = old * 6364136223846793005ULL + _inc;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a shift by 32, undefined when rot is 0, into a shift by 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int min, int maxInclusive) {
    if (maxInclusive <= min) return min;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxInclusive) - min) + 1;
    // Rejection keeps every value equally likely.
    std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t r;
    // For a span of 6, limit is 4294967292, so the top four values are redrawn.
    do {
        r = Next();
    } while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

float Random::Value() {
    // 24 bits fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f);
}

} // namespace Engine
