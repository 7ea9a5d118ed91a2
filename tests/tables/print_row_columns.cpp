// Prints the columns every registered row type reads, one line per column:
//   <file> <key column> <column> <kind> <size>
// with kind and size as tools/tables/table_schemas.py writes them (size "-" for a number), so that
// tools/tables/check_row_columns.py can compare the two.
#include <cstdio>
#include <string>

#include "tables/data_table_mgr.h"

namespace {

using Framework::Table::ColumnKind;
using Framework::Table::RowColumn;

std::string KindOf(const RowColumn& column) {
    switch (column.kind) {
        case ColumnKind::Number:
            return "u32";
        case ColumnKind::Text:
            return "string";
        case ColumnKind::Numbers:
            return "u32[]";
        case ColumnKind::Texts:
            return "string[]";
    }
    return "?";
}

std::string SizeOf(const RowColumn& column) {
    switch (column.kind) {
        case ColumnKind::Number:
            return "-";
        case ColumnKind::Text:
            return std::to_string(column.length);
        case ColumnKind::Numbers:
            return std::to_string(column.count);
        case ColumnKind::Texts:
            return std::to_string(column.count) + "," + std::to_string(column.length);
    }
    return "?";
}

}  // namespace

int main() {
    using Framework::Table::DataTableMgr;
    DataTableMgr& tables = DataTableMgr::Instance();
    if (!tables.Initialize(nullptr)) return 1;
    for (int index = 0; const auto* table = tables.GetTableByIndex(index); ++index) {
        for (const RowColumn& column : table->Columns()) {
            std::printf("%.*s %.*s %.*s %s %s\n", static_cast<int>(table->SourceFileName().size()),
                        table->SourceFileName().data(), static_cast<int>(table->KeyColumn().size()),
                        table->KeyColumn().data(), static_cast<int>(column.name.size()), column.name.data(),
                        KindOf(column).c_str(), SizeOf(column).c_str());
        }
    }
    tables.Terminate();
    return 0;
}
