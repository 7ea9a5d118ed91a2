// What a frame benchmark reports besides its time: the heap allocations a frame makes, the SDL
// draw calls of the last frame drawn and the labels set a frame. The CSV output has one header,
// taken from the first benchmark that reports, so every benchmark of a program reports all three
// (zero where a benchmark draws nothing). Include it instead of heap_counter.h, in one file.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "bench/heap_counter.h"

namespace bench_support {

class FrameCounts {
public:
    // Starts counting the heap (call just before the timed loop).
    FrameCounts() : _allocationsBefore(g_allocations.load()) {}

    void Report(benchmark::State& state, std::size_t quads = 0, std::size_t labelsSet = 0) const {
        const double frames = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["heap_allocations_per_frame"] =
            static_cast<double>(g_allocations.load() - _allocationsBefore) / frames;
        state.counters["quads"] = static_cast<double>(quads);
        state.counters["labels_set_per_frame"] = static_cast<double>(labelsSet) / frames;
    }

private:
    std::uint64_t _allocationsBefore;
};

}  // namespace bench_support
