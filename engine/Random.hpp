#pragma once
#include <cstdint>

namespace Engine {

// Uniform random numbers, the same sequence on every platform for a given seed (the standard
// library's distributions differ between implementations, so none is used).
class Random {
public:
    explicit Random(std::uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint32_t Next();
    // A uniform integer in [min, max], both bounds included; min when max < min.
    int Range(int min, int maxInclusive);
    // A uniform float in [0, 1).
    float Value();

private:
    std::uint64_t _state = 0;
    std::uint64_t _inc = 0;
};

} // namespace Engine
