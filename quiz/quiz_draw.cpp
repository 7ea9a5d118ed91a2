/*
 * Picks the pool, question id, choice slots and test stage for quiz questions, and grades a
 * finished test. The functions keep no state: what they return depends on the arguments, the table
 * rows and the next numbers of the generator passed in.
 */
#include "quiz/quiz_draw.h"

#include <string>

#include "app/define/string_define.h"
#include "engine/core/log.h"
#include "engine/util/random.h"
#include "tables/rows/quizbalance_table.h"
#include "tables/table_helper.h"

namespace Framework::Quiz {

using DEFINE::STRING_DEFINE;

const Table::QuizbalanceTable* PoolFor(int stage, int lowest) {
    if (const Table::QuizbalanceTable* own = Table::TableHelper::GetQuizbalanceTable(stage)) return own;
    engine::LogError("QuizBalance Table Not Exist!!! INDEX : " + std::to_string(stage));
    // For stage 12 and lowest 10 this tries 11, then 10; the search stops above 0 even when lowest
    // is smaller.
    for (int below = stage - 1; below >= lowest && below >= 1; --below) {
        if (const Table::QuizbalanceTable* pool = Table::TableHelper::GetQuizbalanceTable(below)) return pool;
    }
    return nullptr;
}

std::uint32_t DrawQuestionId(const Table::QuizbalanceTable& pool, engine::Random& random) {
    const int range = random.Range(0, kPoolRanges);
    const int low = static_cast<int>(pool.m_dwquiztbidx_min[range]);
    const int high = static_cast<int>(pool.m_dwquiztbidx_max[range]);
    return static_cast<std::uint32_t>(random.Range(low, high));
}

ChoiceSlots DrawChoiceSlots(engine::Random& random) {
    ChoiceSlots slots;
    bool taken[kChoiceSlots] = {};
    auto draw = [&] {
        int slot = random.Range(0, kChoiceSlots);
        while (taken[slot]) slot = random.Range(0, kChoiceSlots);
        taken[slot] = true;
        return slot;
    };
    for (int& wrong : slots.wrong) wrong = draw();
    // Three slots are taken by now, so this redraws until it hits the one left.
    slots.answer = draw();
    return slots;
}

int QuizTestStage(std::uint32_t target, int start, int end, int step, engine::Random& random) {
    if (target == 1 || target == 3) return random.Range(start, end);
    return start + step - 1;
}

int QuizTestVerdict(int right, int total) {
    // Of 10 questions, 9 right reach the first verdict and 7 the second; 0 of 0 also passes the
    // first test.
    if (right >= total * 0.9) return STRING_DEFINE::STRING_34;
    if (right >= total * 0.7) return STRING_DEFINE::STRING_35;
    return STRING_DEFINE::STRING_36;
}

}  // namespace Framework::Quiz
