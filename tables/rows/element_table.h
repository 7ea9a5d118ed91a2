// Sound data of one element (file "ElementTable", key "Index").
#pragma once

#include <cstdint>
#include <string>

namespace Framework::Table {

class BaseDataRow;

struct ElementTable {
    struct ItemCount {};

    std::uint32_t m_dwIndex = 0;
    std::string m_szInterval;
    std::string m_szSoundtrack;
    std::uint32_t m_dwUnit = 0;

    void DoField(const BaseDataRow& row);
    std::uint32_t getidx() const { return m_dwIndex; }
};

}  // namespace Framework::Table
