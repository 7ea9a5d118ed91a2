// Counts the heap at the C library: every malloc, calloc and realloc of the program (C++'s
// operator new, SDL's, SQLite's and pugixml's included), the bytes in use and their high-water
// mark. Include it in exactly one file of a benchmark program: it defines the program's malloc
// family, which the libraries it loads then call, on top of glibc's own entry points.
#pragma once

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace bench_support {

inline std::atomic<std::uint64_t> g_allocations{0};
inline std::atomic<std::size_t> g_heapNow{0};
inline std::atomic<std::size_t> g_heapPeak{0};

inline void NoteInUse(std::size_t added) {
    const std::size_t now = g_heapNow.fetch_add(added, std::memory_order_relaxed) + added;
    std::size_t peak = g_heapPeak.load(std::memory_order_relaxed);
    while (now > peak && !g_heapPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

inline void* Counted(void* block) {
    if (block) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
        NoteInUse(malloc_usable_size(block));
    }
    return block;
}

inline void Released(void* block) {
    if (block) g_heapNow.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
}

}  // namespace bench_support

extern "C" {

void* malloc(std::size_t size) {
    return bench_support::Counted(__libc_malloc(size));
}
void* calloc(std::size_t count, std::size_t size) {
    return bench_support::Counted(__libc_calloc(count, size));
}
void* memalign(std::size_t alignment, std::size_t size) {
    return bench_support::Counted(__libc_memalign(alignment, size));
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    void* block = memalign(alignment, size);
    if (!block) return ENOMEM;
    *out = block;
    return 0;
}

void* realloc(void* block, std::size_t size) {
    const std::size_t before = block ? malloc_usable_size(block) : 0;
    void* moved = __libc_realloc(block, size);
    if (!moved) {
        if (size == 0) bench_support::g_heapNow.fetch_sub(before, std::memory_order_relaxed);  // freed
        return moved;
    }
    bench_support::g_heapNow.fetch_sub(before, std::memory_order_relaxed);
    return bench_support::Counted(moved);
}

void free(void* block) {
    bench_support::Released(block);
    __libc_free(block);
}

}  // extern "C"
