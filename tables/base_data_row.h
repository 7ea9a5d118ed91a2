// BaseDataRow: one row of a table, with the number getters on top of the string ones.
// A number cell that is empty reads as 0 (none); otherwise it must parse (see table_number.h), fit
// the target and lie in its column's range (tables/rows/column_ranges.h), else a TableNumberError
// naming the place is raised.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "tables/base_data.h"
#include "tables/rows/sparse_numbers.h"
#include "tables/table_number.h"

namespace Framework::Table {

struct ColumnRange;

class BaseDataRow : public BaseData {
public:
    using BaseData::BaseData;

    template <TableNumber T>
    void GetData(T& value, std::string_view name) const;

    // Exactly array.size() entries; an empty entry reads as 0.
    template <TableNumber T>
    void GetArrayData(std::span<T> array, std::string_view name) const;
    template <TableNumber T, std::size_t N>
    void GetArrayData(std::array<T, N>& array, std::string_view name) const {
        GetArrayData(std::span<T>(array), name);
    }
    template <std::size_t N>
    void GetArrayData(SparseNumbers<N>& array, std::string_view name) const {
        std::array<std::uint32_t, N> slots;
        GetArrayData(std::span<std::uint32_t>(slots), name);
        array.Assign(slots);
    }

private:
    // `range` is the column's (tables/rows/column_ranges.h), or null for any value.
    template <TableNumber T>
    T ToNumber(std::string_view text, std::string_view name, const ColumnRange* range) const;
    // `value` when `range` allows it, else a TableNumberError.
    template <TableNumber T>
    T InRange(T value, std::string_view text, std::string_view name, const ColumnRange* range) const;
    [[noreturn]] void FailRange(std::string_view text, std::string_view name, const ColumnRange& range) const;
};

}  // namespace Framework::Table
