// One quiz question (file "QuizTable", key "Index").
#pragma once

#include "tables/rows/row_columns.h"

// column_ranges.h finds its ranges by these exact names: 1 to 118 for Answer and each Wrong
// column, 0 to 100'000 for Point. A column renamed only here would lose its range.
#define NUKLETS_QUIZ_TABLE_COLUMNS(NUMBER, TEXT, NUMBERS, TEXTS) \
    NUMBER(Index)                                                \
    NUMBER(QuizIDX)                                              \
    NUMBER(AnswerType)                                           \
    NUMBER(QuestionType)                                         \
    NUMBER(Answer)                                               \
    NUMBER(Wrong1)                                               \
    NUMBER(Wrong2)                                               \
    NUMBER(Wrong3)                                               \
    NUMBERS(Reward, ItemCount::eReward)                          \
    NUMBER(Point)

namespace Framework::Table {

struct QuizTable {
    struct ItemCount {
        // Below kSparseFromCount (64), so m_dwReward is a plain std::array.
        static constexpr std::size_t eReward = 10;
    };

    // The key is Index; QuizIDX is an ordinary column.
    NUKLETS_TABLE_ROW(NUKLETS_QUIZ_TABLE_COLUMNS, Index)
};

}  // namespace Framework::Table
