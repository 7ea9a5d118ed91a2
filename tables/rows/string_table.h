// One text of the game in every language (file "StringTable", key "Index").
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace Framework::Table {

class BaseDataRow;

struct StringTable {
    struct ItemCount {
        static constexpr std::size_t elanguage = 10;
    };

    std::uint32_t m_dwIndex = 0;
    // In eLanguage order; languages past the last entry have no text.
    std::array<std::optional<std::string>, ItemCount::elanguage> m_szlanguage;

    void DoField(const BaseDataRow& row);
    std::uint32_t getidx() const { return m_dwIndex; }
};

}  // namespace Framework::Table
