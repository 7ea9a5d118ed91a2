// One song (file "SongTable", key "ID").
#pragma once

#include <cstdint>
#include <string>

namespace Framework::Table {

class BaseDataRow;

struct SongTable {
    struct ItemCount {};

    std::uint32_t m_dwID = 0;
    std::uint32_t m_dwLevel = 0;
    std::uint32_t m_dwLine = 0;
    std::uint32_t m_dwNameIDX = 0;
    std::uint32_t m_dwMaxScore2Line = 0;
    std::uint32_t m_dwMaxScore4Line = 0;
    std::uint32_t m_dwMaxScore6Line = 0;
    std::uint32_t m_dwPerfect = 0;
    std::uint32_t m_dwGreat = 0;
    std::uint32_t m_dwGood = 0;
    std::string m_szSoundFile;
    std::uint32_t m_dwComposerIDX = 0;
    std::uint32_t m_dwDifficult = 0;
    std::uint32_t m_dwEndtime = 0;
    std::uint32_t m_dwBurningGage = 0;
    std::uint32_t m_dwBurningTime = 0;
    std::uint32_t m_dwBurningValue = 0;

    void DoField(const BaseDataRow& row);
    std::uint32_t getidx() const { return m_dwID; }
};

}  // namespace Framework::Table
