// The question ranges of one stage (file "QuizbalanceTable", key "stageidx"):
// five ranges [min, max) of question ids.
#pragma once

#include "tables/rows/row_columns.h"

#define NUKLETS_QUIZBALANCE_TABLE_COLUMNS(NUMBER, TEXT, NUMBERS, TEXTS) \
    NUMBER(stageidx)                                                    \
    NUMBERS(quiztbidx_min, ItemCount::equiztbidx_min)                   \
    NUMBERS(quiztbidx_max, ItemCount::equiztbidx_max)

namespace Framework::Table {

struct QuizbalanceTable {
    struct ItemCount {
        static constexpr std::size_t equiztbidx_min = 5;
        static constexpr std::size_t equiztbidx_max = 5;
    };

    NUKLETS_TABLE_ROW(NUKLETS_QUIZBALANCE_TABLE_COLUMNS, stageidx)
};

}  // namespace Framework::Table
