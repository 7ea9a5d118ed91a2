// Counts the heap: allocations made, bytes in use and their high-water mark. Include it in exactly
// one file of a benchmark program; it replaces the global operator new and delete of that program.
#pragma once

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench_support {

inline std::atomic<std::uint64_t> g_allocations{0};
inline std::size_t g_heapNow = 0;
inline std::size_t g_heapPeak = 0;

[[gnu::noinline]] inline void* CountedAlloc(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block) throw std::bad_alloc();
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    g_heapNow += malloc_usable_size(block);
    g_heapPeak = std::max(g_heapPeak, g_heapNow);
    return block;
}

// Out of line, so that the compiler does not pair an inlined operator new with free().
[[gnu::noinline]] inline void CountedFree(void* block) {
    if (!block) return;
    g_heapNow -= malloc_usable_size(block);
    std::free(block);
}

}  // namespace bench_support

void* operator new(std::size_t size) {
    return bench_support::CountedAlloc(size);
}
void* operator new[](std::size_t size) {
    return bench_support::CountedAlloc(size);
}
void operator delete(void* block) noexcept {
    bench_support::CountedFree(block);
}
void operator delete[](void* block) noexcept {
    bench_support::CountedFree(block);
}
void operator delete(void* block, std::size_t) noexcept {
    bench_support::CountedFree(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    bench_support::CountedFree(block);
}
