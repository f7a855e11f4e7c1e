/*
 * Counts heap allocations by sending both replaced forms of operator new through one malloc-backed
 * function that bumps a plain counter, which Bench::Allocations() reads.
 */
#include "bench/numbers/AllocationCounter.hpp"

#include <cstdlib>
#include <new>

namespace {
uint64_t g_allocations = 0;
}

uint64_t Bench::Allocations() {
    return g_allocations;
}

// Counting replacements of the global allocation functions; the benchmarks are single-threaded.
void* operator new(std::size_t size) {
    ++g_allocations;
    // malloc(0) may return null, which would abort below, so an empty request asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    std::abort();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
