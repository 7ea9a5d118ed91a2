// One stage of the stage map (file "StageTable", key "Index").
#pragma once

#include <cstdint>
#include <string>

namespace Framework::Table {

class BaseDataRow;

struct StageTable {
    struct ItemCount {};

    std::uint32_t m_dwIndex = 0;
    std::string m_szNotename;
    std::uint32_t m_dwNotenumber = 0;
    std::uint32_t m_dwStartUnitIDX = 0;
    std::uint32_t m_dwLineNum = 0;
    std::uint32_t m_dwPoint = 0;
    std::uint32_t m_dwClearscore = 0;
    std::uint32_t m_dwTotalscore = 0;
    std::string m_szNuklet;
    std::string m_szNormalBackground;
    std::string m_szGoodBackground;
    std::string m_szGreatBackground;
    std::string m_szPerfectBackground;
    std::string m_szBadBackground;
    std::string m_szStageEffect;
    std::string m_szStageAniL;
    std::string m_szStageAniR;
    std::uint32_t m_dwADPercentage = 0;

    void DoField(const BaseDataRow& row);
    std::uint32_t getidx() const { return m_dwIndex; }
};

}  // namespace Framework::Table
