// Arbitrary bytes as a table file of three row types, read in the usual pieces and in tiny ones, so
// that piece boundaries fall inside rows, cells and entries, and the reader's window moves while a
// row is read: the two readings must load the same rows, raise the same error and log the same
// lines. A difference, a crash, a leak or undefined behaviour is a bug.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "tables/base_tables.h"
#include "tables/table_data_error.h"
#include "tables/table_file.h"

namespace {

using namespace Framework::Table;

// What a load did: its lines, its error, and the keys loaded.
template <typename Container>
std::string LoadAs(std::string_view text, std::size_t pieceSize) {
    engine::LogCapture capture;
    std::string outcome;
    TableFile file(nullptr, pieceSize);
    Container table;
    if (file.LoadXmlText(text, "Fuzz")) {
        try {
            table.LoadRows(file);
        } catch (const TableDataError& error) {
            outcome += error.what();
        }
    }
    std::size_t walked = 0;
    for (const auto& [key, row] : table.GetEnumrator()) {
        if (table.Find(key) != &row || row.getidx() != static_cast<std::uint32_t>(key)) __builtin_trap();
        outcome += ' ' + std::to_string(key);
        ++walked;
    }
    if (walked != table.Count()) __builtin_trap();
    for (const engine::LogLine& line : capture.Lines()) outcome += '\n' + line.text;
    return outcome;
}

template <typename... Containers>
void LoadBothWays(std::string_view text) {
    const bool same =
        ((LoadAs<Containers>(text, engine::XmlReader::kPieceSize) == LoadAs<Containers>(text, 16)) && ...);
    if (!same) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::LogCapture quiet;
    LoadBothWays<BaseUnitTable, BaseNoteTable, BaseStringTable>(text);
    return 0;
}
