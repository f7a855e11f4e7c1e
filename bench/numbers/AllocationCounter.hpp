#pragma once
#include <cstdint>

namespace Bench {
// Heap allocations the program has made so far (AllocationCounter.cpp replaces operator new).
uint64_t Allocations();
} // namespace Bench
