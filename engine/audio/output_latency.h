// How long a mixed sample waits before it is heard, as something outside the mixer knows it (the
// sound server the device plays through). SDL 2 reports no latency of its own, so where no such
// source answers the mixer's own estimate stands in. Engine-internal.
#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <optional>

namespace engine {

class OutputLatencySource {
public:
    virtual ~OutputLatencySource() = default;
    // The latency in seconds as last read; none until a reading has come.
    virtual std::optional<double> Latency() const = 0;
};

// The last readings of a latency that is sampled at moments unrelated to the device's writes, so
// each one sits somewhere in the cycle of a buffer being drawn down and refilled: their median is
// the level the stream keeps. Written on one thread and read on another.
class LatencyReadings {
public:
    static constexpr std::size_t kKept = 15;

    void Add(double seconds);
    std::optional<double> Median() const;

private:
    mutable std::mutex _mutex;
    std::array<double, kKept> _readings{};
    std::size_t _count = 0;  // readings taken in all; the last kKept are kept
};

}  // namespace engine
