// The question ranges of one stage (file "QuizbalanceTable", key "stageidx"):
// five ranges [min, max) of question ids.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Framework::Table {

class BaseDataRow;

struct QuizbalanceTable {
    struct ItemCount {
        static constexpr std::size_t equiztbidx_min = 5;
        static constexpr std::size_t equiztbidx_max = 5;
    };

    std::uint32_t m_dwstageidx = 0;
    std::array<std::uint32_t, ItemCount::equiztbidx_min> m_dwquiztbidx_min{};
    std::array<std::uint32_t, ItemCount::equiztbidx_max> m_dwquiztbidx_max{};

    void DoField(const BaseDataRow& row);
    std::uint32_t getidx() const { return m_dwstageidx; }
};

}  // namespace Framework::Table
