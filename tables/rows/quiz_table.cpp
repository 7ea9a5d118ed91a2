/*
 * Reads a QuizTable row, with ten Reward entries just before Point.
 */
#include "tables/rows/quiz_table.h"

#include "tables/base_data_row.h"

namespace Framework::Table {

NUKLETS_TABLE_ROW_READER(QuizTable, NUKLETS_QUIZ_TABLE_COLUMNS)

}  // namespace Framework::Table
