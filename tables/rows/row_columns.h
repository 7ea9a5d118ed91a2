// The one list of a row type's columns. Each row header writes its columns once, in file order, as
//
//     #define NUKLETS_CLEARPOINT_TABLE_COLUMNS(NUMBER, TEXT, NUMBERS, TEXTS)
//         NUMBER(ID) TEXT(State, kNameLength) NUMBERS(Percentage, ItemCount::ePercentage) ...
//
// (one entry a line, each line ending in a backslash)
//
// and NUKLETS_TABLE_ROW(COLUMNS, Key) inside the struct turns that list into the fields (m_dw<Name>
// for numbers, m_sz<Name> for texts), DoField, getidx() and kColumns, the description that the
// schema test compares with the table generator's; NUKLETS_TABLE_ROW_READER defines DoField,
// which reads the columns in the listed order.
//   NUMBER(Name)                  unsigned 32-bit number
//   TEXT(Name, length)            text of at most `length` characters
//   NUMBERS(Name, count)          exactly `count` numbers (long arrays kept sparse: sparse_numbers.h)
//   TEXTS(Name, count, length)    1 to `count` texts; the slots past the last entry stay empty
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/rows/column_limits.h"
#include "tables/rows/sparse_numbers.h"

namespace Framework::Table {

class BaseDataRow;

enum class ColumnKind { Number, Text, Numbers, Texts };

struct RowColumn {
    std::string_view name;
    ColumnKind kind;
    std::size_t count;   // entries of an array column; 1 otherwise
    std::size_t length;  // most characters of a text (or of each text entry); 0 for numbers
};

}  // namespace Framework::Table

#define NUKLETS_ROW_NUMBER_FIELD(name) std::uint32_t m_dw##name = 0;
#define NUKLETS_ROW_TEXT_FIELD(name, length) std::string m_sz##name;
#define NUKLETS_ROW_NUMBERS_FIELD(name, count) ::Framework::Table::NumberCells<count> m_dw##name{};
#define NUKLETS_ROW_TEXTS_FIELD(name, count, length) std::array<std::optional<std::string>, count> m_sz##name;

#define NUKLETS_ROW_NUMBER_COLUMN(name) {#name, ::Framework::Table::ColumnKind::Number, 1, 0},
#define NUKLETS_ROW_TEXT_COLUMN(name, length) {#name, ::Framework::Table::ColumnKind::Text, 1, length},
#define NUKLETS_ROW_NUMBERS_COLUMN(name, count) {#name, ::Framework::Table::ColumnKind::Numbers, count, 0},
#define NUKLETS_ROW_TEXTS_COLUMN(name, count, length) \
    {#name, ::Framework::Table::ColumnKind::Texts, count, length},

#define NUKLETS_ROW_READ_NUMBER(name) row.GetData(m_dw##name, #name);
#define NUKLETS_ROW_READ_TEXT(name, length) row.GetStringData(m_sz##name, length, #name);
#define NUKLETS_ROW_READ_NUMBERS(name, count) row.GetArrayData(m_dw##name, #name);
#define NUKLETS_ROW_READ_TEXTS(name, count, length) row.GetArrayStringData(m_sz##name, length, #name);

#define NUKLETS_TABLE_ROW(COLUMNS, key)                                                         \
    COLUMNS(NUKLETS_ROW_NUMBER_FIELD, NUKLETS_ROW_TEXT_FIELD, NUKLETS_ROW_NUMBERS_FIELD,        \
            NUKLETS_ROW_TEXTS_FIELD)                                                            \
    static constexpr std::string_view kKeyColumn = #key;                                        \
    static constexpr ::Framework::Table::RowColumn kColumns[] = {                               \
        COLUMNS(NUKLETS_ROW_NUMBER_COLUMN, NUKLETS_ROW_TEXT_COLUMN, NUKLETS_ROW_NUMBERS_COLUMN, \
                NUKLETS_ROW_TEXTS_COLUMN)};                                                     \
    void DoField(const ::Framework::Table::BaseDataRow& row);                                   \
    std::uint32_t getidx() const {                                                              \
        return m_dw##key;                                                                       \
    }

#define NUKLETS_TABLE_ROW_READER(Row, COLUMNS)                                            \
    void Row::DoField(const ::Framework::Table::BaseDataRow& row) {                       \
        COLUMNS(NUKLETS_ROW_READ_NUMBER, NUKLETS_ROW_READ_TEXT, NUKLETS_ROW_READ_NUMBERS, \
                NUKLETS_ROW_READ_TEXTS)                                                   \
    }
