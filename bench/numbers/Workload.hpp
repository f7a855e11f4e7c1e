#pragma once
// Operands shared by the native and the WebAssembly benchmark; js/bench.mjs draws the same values
// with the same generator, so every side works on the same magnitudes.
#include "game/numbers/BigNumber.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Bench {

constexpr size_t kPoolSize = 4096; // a power of two: the index wraps with a mask

struct Lcg {
    uint64_t state = 0x5eed;
    uint32_t Next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state >> 33);
    }
    uint32_t Below(uint32_t n) { return Next() % n; }
};

// A top group with index lowTop to highTop (value 1 to 999), every group below it 0 to 999.
inline BigNumber RandomNumber(Lcg& rng, uint32_t lowTop, uint32_t highTop) {
    BigNumber n;
    const uint32_t top = lowTop + rng.Below(highTop - lowTop + 1);
    n.Array()[top] = static_cast<int16_t>(1 + rng.Below(999));
    for (uint32_t i = 0; i < top; ++i)
        n.Array()[i] = static_cast<int16_t>(rng.Below(1000));
    return n;
}

struct Pool {
    // 10^6 to 10^39, a[i] >= b[i] so that a difference is never clamped to zero.
    std::vector<BigNumber> a, b;
    // 10^3 to 10^21, so that every product fits the table (as prices times counts do).
    std::vector<BigNumber> x, y;
    std::vector<float> values;
    std::vector<BigNumberPostfix> postfixes;
    std::vector<int> percentages;
};

inline const Pool& GetPool() {
    static const Pool pool = [] {
        Pool p;
        Lcg rng;
        for (size_t i = 0; i < kPoolSize; ++i) {
            BigNumber first = RandomNumber(rng, 2, 12);
            BigNumber second = RandomNumber(rng, 2, 12);
            if (first < second) std::swap(first, second);
            p.a.push_back(first);
            p.b.push_back(second);
        }
        for (size_t i = 0; i < kPoolSize; ++i) {
            p.x.push_back(RandomNumber(rng, 1, 6));
            p.y.push_back(RandomNumber(rng, 1, 6));
        }
        // The float constructor as prices and rates use it: a few digits, in any group.
        Lcg floats{0xf10a7};
        for (size_t i = 0; i < kPoolSize; ++i) {
            p.values.push_back(static_cast<float>(floats.Below(100000000)) / 100000.0f);
            p.postfixes.push_back(static_cast<BigNumberPostfix>(floats.Below(12)));
            p.percentages.push_back(static_cast<int>(floats.Below(2000)));
        }
        return p;
    }();
    return pool;
}

} // namespace Bench
