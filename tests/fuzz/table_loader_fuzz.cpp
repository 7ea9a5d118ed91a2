// Arbitrary bytes as a table file of three row types (numbers and number arrays, strings and
// string arrays, the long note-chart arrays), and as a numeric cell. A TableDataError is the
// expected answer to a malformed file; any crash, leak or undefined behaviour is a bug.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "tables/base_tables.h"
#include "tables/table_data_error.h"
#include "tables/table_file.h"

namespace {

using namespace Framework::Table;

template <typename Container>
void LoadAs(std::string_view text) {
    TableFile file;
    if (!file.LoadXmlText(text, "Fuzz")) return;
    Container table;
    try {
        table.LoadRows(file);
    } catch (const TableDataError&) {
        // Rows before the bad one stay loaded and must still be consistent.
    }
    std::size_t walked = 0;
    for (const auto& [key, row] : table.GetEnumrator()) {
        if (table.Find(key) != &row || row.getidx() != static_cast<std::uint32_t>(key)) __builtin_trap();
        ++walked;
    }
    if (walked != table.Count()) __builtin_trap();
}

template <TableNumber T>
void ParseAs(std::string_view text) {
    (void)ParseTableNumber<T>(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::LogCapture quiet;
    LoadAs<BaseUnitTable>(text);
    LoadAs<BaseNoteTable>(text);
    LoadAs<BaseStringTable>(text);
    if (size <= 64) {
        ParseAs<std::uint8_t>(text);
        ParseAs<std::int16_t>(text);
        ParseAs<float>(text);
        ParseAs<std::int32_t>(text);
        ParseAs<std::uint32_t>(text);
    }
    return 0;
}
