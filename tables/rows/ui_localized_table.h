// The text of a UI label in every language (file "UiLocalizedTable", key "index", lower case).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace Framework::Table {

class BaseDataRow;

struct UiLocalizedTable {
    struct ItemCount {
        static constexpr std::size_t elanguage = 10;
    };

    std::uint32_t m_dwindex = 0;
    // In eLanguage order; languages past the last entry have no text.
    std::array<std::optional<std::string>, ItemCount::elanguage> m_szlanguage;

    void DoField(const BaseDataRow& row);
    std::uint32_t getidx() const { return m_dwindex; }
};

}  // namespace Framework::Table
