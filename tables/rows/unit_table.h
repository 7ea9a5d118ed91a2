// One element as a playable unit (file "UnitTable", key "ID" = element number).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace Framework::Table {

class BaseDataRow;

struct UnitTable {
    struct ItemCount {
        static constexpr std::size_t eFxSuccess = 10;
        static constexpr std::size_t eResource_L = 5;
        static constexpr std::size_t eResource_R = 5;
    };

    std::uint32_t m_dwID = 0;
    std::string m_szPeriodic;
    std::uint32_t m_dwNameIDX = 0;
    std::string m_szNukletEdge;
    std::string m_szElementName;
    std::string m_szButtonLineImg;
    std::string m_szButtonTouchImg;
    std::string m_szLongNoteimg;
    // One effect per language, in eLanguage order; languages past the last entry have none.
    std::array<std::optional<std::string>, ItemCount::eFxSuccess> m_szFxSuccess;
    std::string m_szFxSuccess2;
    std::string m_szFxFall;
    std::string m_szLFX;
    std::string m_szLPerfectFX;
    std::string m_szRFX;
    std::string m_szRPerfectFX;
    std::uint32_t m_dwExplanationIDX = 0;
    std::uint32_t m_dwProductIDX = 0;
    std::string m_szUrl;
    std::uint32_t m_dwcharacteristic = 0;
    std::uint32_t m_dwProperty = 0;
    std::uint32_t m_dwElementary = 0;
    std::uint32_t m_dwMiddle = 0;
    std::uint32_t m_dwHigh = 0;
    std::uint32_t m_dwUniversity = 0;
    std::uint32_t m_dwBachelor = 0;
    std::uint32_t m_dwMaster = 0;
    std::uint32_t m_dwDoctor = 0;
    std::array<std::optional<std::string>, ItemCount::eResource_L> m_szResource_L;
    std::array<std::optional<std::string>, ItemCount::eResource_R> m_szResource_R;

    void DoField(const BaseDataRow& row);
    std::uint32_t getidx() const { return m_dwID; }
};

}  // namespace Framework::Table
