// Prints every field of every row of the thirteen tables under a resources root, one line per
// field ("<file> <key> <column>[<slot>] <value>"), so that two builds' readings of the same files
// can be compared with diff. Empty text slots print as "-".
#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "engine/resources/resource_loader.h"
#include "tables/data_table_mgr.h"

namespace {

using namespace Framework::Table;

// Loads the tables through the registry and writes their contents to standard output, stopping
// with status 1 before any row is printed if the load reports failure. The column lists are macros
// that take four printers, one for each kind of column, so the fields printed follow the row
// definitions. DUMP_TABLE supplies the loop and the variables those printers use, and every field
// ends up in this function.
void Print(const char* file, std::int32_t key, const char* column, std::size_t slot,
           const std::string& value) {
    std::printf("%s %d %s[%zu] %s\n", file, key, column, slot, value.c_str());
}

// These printers take file, key and row from the scope they expand in, so they work only inside
// DUMP_TABLE. Column Interval, for example, would read row.m_dwInterval and print as "Interval".
#define DUMP_NUMBER(name) Print(file, key, #name, 0, std::to_string(row.m_dw##name));
#define DUMP_TEXT(name, length) Print(file, key, #name, 0, row.m_sz##name);
#define DUMP_NUMBERS(name, count)                           \
    for (std::size_t i = 0; i < row.m_dw##name.size(); ++i) \
        Print(file, key, #name, i, std::to_string(row.m_dw##name[i]));
// The dash stands for a slot with no value; a slot holding an empty string would print as empty.
#define DUMP_TEXTS(name, count, length)                     \
    for (std::size_t i = 0; i < row.m_sz##name.size(); ++i) \
        Print(file, key, #name, i, row.m_sz##name[i].value_or("-"));

// The braces give each use its own `file`. It holds the container's type name, so lines start with
// "BaseStageTable", not "StageTable".
#define DUMP_TABLE(Container, COLUMNS)                                              \
    {                                                                               \
        const char* file = #Container;                                              \
        for (const auto& [key, row] : tables.FindEx<Container>()->GetEnumrator()) { \
            COLUMNS(DUMP_NUMBER, DUMP_TEXT, DUMP_NUMBERS, DUMP_TEXTS)               \
        }                                                                           \
    }

}  // namespace

int main(int argc, char** argv) {
    engine::LogCapture quiet;
    engine::ResourceLoader resources(argc > 1 ? argv[1] : "assets");
    DataTableMgr& tables = DataTableMgr::Instance();
    // Must precede the dump, which dereferences the containers found by type without checking
    // them.
    tables.Initialize(nullptr);
    tables.SetResources(&resources);
    if (!tables.LoadAll()) {
        std::fprintf(stderr, "dump_table_rows: the tables did not load\n");
        return 1;
    }
    DUMP_TABLE(BaseStageTable, NUKLETS_STAGE_TABLE_COLUMNS)
    DUMP_TABLE(BaseUnitTable, NUKLETS_UNIT_TABLE_COLUMNS)
    DUMP_TABLE(BaseElementTable, NUKLETS_ELEMENT_TABLE_COLUMNS)
    DUMP_TABLE(BaseNoteTable, NUKLETS_NOTE_TABLE_COLUMNS)
    DUMP_TABLE(BaseSongTable, NUKLETS_SONG_TABLE_COLUMNS)
    DUMP_TABLE(BaseClearpointTable, NUKLETS_CLEARPOINT_TABLE_COLUMNS)
    DUMP_TABLE(BaseQuizTable, NUKLETS_QUIZ_TABLE_COLUMNS)
    DUMP_TABLE(BaseQuizbalanceTable, NUKLETS_QUIZBALANCE_TABLE_COLUMNS)
    DUMP_TABLE(BaseExpTable, NUKLETS_EXP_TABLE_COLUMNS)
    DUMP_TABLE(BaseItemTable, NUKLETS_ITEM_TABLE_COLUMNS)
    DUMP_TABLE(BaseStringTable, NUKLETS_STRING_TABLE_COLUMNS)
    DUMP_TABLE(BaseUiLocalizedTable, NUKLETS_UI_LOCALIZED_TABLE_COLUMNS)
    DUMP_TABLE(BaseQuizkindTable, NUKLETS_QUIZKIND_TABLE_COLUMNS)
    tables.Terminate();
    return 0;
}
