/*
 * Turns the text of a row's cells into range-checked numbers. Both getters zero their target, look
 * up the column's range once and hand texts to ToNumber, which tries ParsePlainDigits before the
 * general parser and ends in InRange, where a value is returned or FailRange throws. The template
 * bodies live here, so other source files link against the explicit instantiations at the end, and
 * a further number type needs its own pair there.
 */
#include "tables/base_data_row.h"

#include <algorithm>
#include <string>

#include "tables/rows/column_ranges.h"
#include "tables/table_data_error.h"

namespace Framework::Table {
namespace {

template <TableNumber T>
bool Allows(const ColumnRange* range, T value) {
    // Both sides are compared as double, which holds every 32-bit integer exactly, so signed and
    // unsigned types need no separate cases: an int32 of -1 against a low of 0 stays -1 instead of
    // wrapping to 4294967295. A NaN fails both comparisons, so a column with a range refuses it.
    const auto number = static_cast<double>(value);
    return !range ||
           (number >= static_cast<double>(range->low) && number <= static_cast<double>(range->high));
}

}  // namespace

template <TableNumber T>
T BaseDataRow::ToNumber(std::string_view text, std::string_view name, const ColumnRange* range) const {
    T value{};
    if (text.empty()) return value;  // "none", whatever the column's range
    if (ParsePlainDigits(text, value)) return InRange(value, text, name, range);
    engine::Result<T> parsed = ParseTableNumber<T>(text);
    if (!parsed) {
        throw TableNumberError(
            Describe(RowPosition(), "column '" + std::string(name) + "': " + parsed.GetError().message));
    }
    return InRange(parsed.Value(), text, name, range);
}

template <TableNumber T>
T BaseDataRow::InRange(T value, std::string_view text, std::string_view name,
                       const ColumnRange* range) const {
    if (Allows(range, value)) return value;
    // Reached only with a non-null range, since Allows accepts every value when there is none.
    // FailRange does not return, so no value is needed after it.
    FailRange(text, name, *range);
}

void BaseDataRow::FailRange(std::string_view text, std::string_view name, const ColumnRange& range) const {
    throw TableNumberError(
        Describe(RowPosition(), "column '" + std::string(name) + "': " + std::string(text) + " is outside " +
                                    std::to_string(range.low) + " to " + std::to_string(range.high)));
}

template <TableNumber T>
void BaseDataRow::GetData(T& value, std::string_view name) const {
    value = T{};  // a cell that raises leaves 0 behind, not the previous value
    value = ToNumber<T>(GetCellText(name), name, Ranges().Find(name));
}

template <TableNumber T>
void BaseDataRow::GetArrayData(std::span<T> array, std::string_view name) const {
    // Slots not yet written when an entry raises hold 0, not the caller's old contents. The
    // SparseNumbers overload passes uninitialised slots and relies on this fill.
    std::fill(array.begin(), array.end(), T{});
    const ColumnRange* range = Ranges().Find(name);
    VisitArrayCell(
        name, array.size(), array.size(), true,
        [&](std::size_t index, std::string_view text) {
            // Nearly every entry is a few plain digits the column allows: read without a call.
            T value{};
            // An entry that fails either test is read afresh by ToNumber, so a plain number
            // outside the range raises the same error as in GetData.
            array[index] = ParsePlainDigits(text, value) && Allows(range, value)
                               ? value
                               : ToNumber<T>(text, name, range);
        },
        [&](std::size_t index, std::size_t count) {
            // Repeats an entry already stored: index 2 with count 3 copies array[2] into slots 3,
            // 4 and 5.
            std::fill_n(array.begin() + static_cast<std::ptrdiff_t>(index) + 1, count, array[index]);
        });
}

template void BaseDataRow::GetData(std::uint8_t&, std::string_view) const;
template void BaseDataRow::GetData(std::int16_t&, std::string_view) const;
template void BaseDataRow::GetData(std::uint16_t&, std::string_view) const;
template void BaseDataRow::GetData(float&, std::string_view) const;
template void BaseDataRow::GetData(std::int32_t&, std::string_view) const;
template void BaseDataRow::GetData(std::uint32_t&, std::string_view) const;
template void BaseDataRow::GetArrayData(std::span<std::uint8_t>, std::string_view) const;
template void BaseDataRow::GetArrayData(std::span<std::int16_t>, std::string_view) const;
template void BaseDataRow::GetArrayData(std::span<std::uint16_t>, std::string_view) const;
template void BaseDataRow::GetArrayData(std::span<float>, std::string_view) const;
template void BaseDataRow::GetArrayData(std::span<std::int32_t>, std::string_view) const;
template void BaseDataRow::GetArrayData(std::span<std::uint32_t>, std::string_view) const;

}  // namespace Framework::Table
