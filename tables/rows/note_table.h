// One row of a note chart (file "NoteTable", key "lndex" with a lower-case L):
// key = song * 10000 + line type * 100 + n, one value per 0.1 s time slot of a song group.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Framework::Table {

class BaseDataRow;

struct NoteTable {
    struct ItemCount {
        static constexpr std::size_t eElementKey = 301;
        static constexpr std::size_t eElementKeyPress = 301;
    };

    std::uint32_t m_dwlndex = 0;
    std::uint32_t m_dwLineGroup = 0;
    std::uint32_t m_dwDirection = 0;
    // 0 = no note; v >= 1 = a note carrying the stage's unit + v - 1.
    std::array<std::uint32_t, ItemCount::eElementKey> m_dwElementKey{};
    // 0 = a tap; t > 0 = a long note held for t / 10 seconds.
    std::array<std::uint32_t, ItemCount::eElementKeyPress> m_dwElementKeyPress{};

    void DoField(const BaseDataRow& row);
    std::uint32_t getidx() const { return m_dwlndex; }
};

}  // namespace Framework::Table
