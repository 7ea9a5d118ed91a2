// SparseNumbers<N>: a fixed-length array of N unsigned 32-bit numbers that keeps only its non-zero
// slots. A note chart row holds two arrays of one slot per tenth of a second, nearly all 0; stored
// whole they were most of a loaded chart's memory. Reads as a const std::array would: size() is N,
// operator[] gives 0 for an empty slot. A read is a bit test and a population count.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

namespace Framework::Table {

template <std::size_t N>
class SparseNumbers {
public:
    static constexpr std::size_t size() { return N; }

    std::uint32_t operator[](std::size_t slot) const {
        const std::size_t word = slot / 64;
        const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
        if ((_present[word] & bit) == 0) return 0;
        return _values[_before[word] + static_cast<std::size_t>(std::popcount(_present[word] & (bit - 1)))];
    }

    // Keeps the non-zero slots of `slots`.
    void Assign(std::span<const std::uint32_t, N> slots) {
        std::array<std::uint32_t, N> values;
        std::size_t count = 0;
        _present.fill(0);
        for (std::size_t slot = 0; slot < N; ++slot) {
            if (slot % 64 == 0) _before[slot / 64] = static_cast<std::uint16_t>(count);
            if (slots[slot] == 0) continue;
            _present[slot / 64] |= std::uint64_t{1} << (slot % 64);
            values[count++] = slots[slot];
        }
        _values.assign(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(count));
    }

private:
    static constexpr std::size_t kWords = (N + 63) / 64;
    static_assert(N <= 0xFFFF, "slot counts are kept in 16 bits");

    std::array<std::uint64_t, kWords> _present{};  // one bit per slot: non-zero
    std::array<std::uint16_t, kWords> _before{};   // values held in the words before each
    std::vector<std::uint32_t> _values;            // the non-zero slots' values, in slot order
};

// The field type of a number array column: short arrays stay plain, the long per-time-slot arrays
// of note charts are sparse.
inline constexpr std::size_t kSparseFromCount = 64;
template <std::size_t N>
using NumberCells =
    std::conditional_t<(N >= kSparseFromCount), SparseNumbers<N>, std::array<std::uint32_t, N>>;

}  // namespace Framework::Table
