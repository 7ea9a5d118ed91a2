/*
 * Reads stageidx, then five lower and five upper range bounds.
 */
#include "tables/rows/quizbalance_table.h"

#include "tables/base_data_row.h"

namespace Framework::Table {

NUKLETS_TABLE_ROW_READER(QuizbalanceTable, NUKLETS_QUIZBALANCE_TABLE_COLUMNS)

}  // namespace Framework::Table
