// Bonus percentages of the end-of-stage score (file "ClearpointTable", key "ID").
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Framework::Table {

class BaseDataRow;

struct ClearpointTable {
    struct ItemCount {
        static constexpr std::size_t ePercentage = 11;
    };

    std::uint32_t m_dwID = 0;
    std::string m_szState;
    // Combo bonus by share of hits: entry 0 for 100 %, then one entry per 5 % band down to 50-54.
    std::array<std::uint32_t, ItemCount::ePercentage> m_dwPercentage{};
    std::uint32_t m_dwStageClear = 0;

    void DoField(const BaseDataRow& row);
    std::uint32_t getidx() const { return m_dwID; }
};

}  // namespace Framework::Table
