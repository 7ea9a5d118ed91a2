// One item (file "ItemTable", key "Index"; items are numbered 1 to the row count).
#pragma once

#include <cstdint>
#include <string>

namespace Framework::Table {

class BaseDataRow;

struct ItemTable {
    struct ItemCount {};

    std::uint32_t m_dwIndex = 0;
    std::uint32_t m_dwNameidx = 0;
    std::uint32_t m_dwItemCommentIDX = 0;
    std::string m_szIconImg;
    std::uint32_t m_dwType = 0;
    std::uint32_t m_dwValue = 0;
    std::uint32_t m_dwlocation = 0;
    std::uint32_t m_dwSlot = 0;

    void DoField(const BaseDataRow& row);
    std::uint32_t getidx() const { return m_dwIndex; }
};

}  // namespace Framework::Table
