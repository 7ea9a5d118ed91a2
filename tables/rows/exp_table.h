// One user level (file "ExpTable", key "ID" = level).
#pragma once

#include <cstdint>
#include <string>

namespace Framework::Table {

class BaseDataRow;

struct ExpTable {
    struct ItemCount {};

    std::uint32_t m_dwID = 0;
    // Total experience above which the user leaves this level.
    std::uint32_t m_dwSongExp = 0;
    std::string m_szBurningImg;
    std::string m_szBurningFx;

    void DoField(const BaseDataRow& row);
    std::uint32_t getidx() const { return m_dwID; }
};

}  // namespace Framework::Table
