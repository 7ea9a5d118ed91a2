// One kind of quiz test offered on the stage map (file "QuizkindTable", key "Index").
#pragma once

#include <cstdint>

namespace Framework::Table {

class BaseDataRow;

struct QuizkindTable {
    struct ItemCount {};

    std::uint32_t m_dwIndex = 0;
    std::uint32_t m_dwQuziNameidx = 0;
    std::uint32_t m_dwQuziCommentIDX = 0;
    // 1 = the player picks the range; 2 = stages in order from Min; 3 = random stages in [Min, Max).
    std::uint32_t m_dwTaget = 0;
    std::uint32_t m_dwMin = 0;
    std::uint32_t m_dwMax = 0;
    std::uint32_t m_dwTotal = 0;
    std::uint32_t m_dwGood = 0;
    std::uint32_t m_dwMiddle = 0;
    std::uint32_t m_dwWrong = 0;

    void DoField(const BaseDataRow& row);
    std::uint32_t getidx() const { return m_dwIndex; }
};

}  // namespace Framework::Table
