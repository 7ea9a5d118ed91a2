// How a quiz question is drawn: the pool of question ids a stage offers, one id from it, the slots
// of the four choices, the stage a quiz test question comes from, and the test's verdict. Every
// draw takes its generator from the caller, which is the engine's shared one in the game.
#pragma once

#include <array>
#include <cstdint>

namespace engine {
class Random;
}

namespace Framework::Table {
struct QuizbalanceTable;
}

namespace Framework::Quiz {

// Range indices 0 to 4 of a balance row.
inline constexpr int kPoolRanges = 5;
inline constexpr int kChoiceSlots = 4;

// The question pool for `stage`: its own balance row or, past the last pool, the row of the highest
// stage below it, down to `lowest`, that has one. Null (with the error line of the missing row)
// when none has.
const Table::QuizbalanceTable* PoolFor(int stage, int lowest);

// A question id: one of the pool's five ranges, then an id in [min, max) of it; min when the
// range is empty.
std::uint32_t DrawQuestionId(const Table::QuizbalanceTable& pool, engine::Random& random);

// The slots of the three wrong choices (in column order) and of the right one: all four differ.
struct ChoiceSlots {
    std::array<int, 3> wrong{};
    int answer = 0;
};
ChoiceSlots DrawChoiceSlots(engine::Random& random);

// The stage of question `step` (1 on) of a quiz test over [start, end] of kind target `target`:
// targets 1 and 3 draw from [start, end) (start when equal), any other takes the stages in order.
int QuizTestStage(std::uint32_t target, int start, int end, int step, engine::Random& random);

// The string id of the verdict on `right` answers of `total`: 4048 from 90 %, 4049 from 70 %,
// else 4050 (the products in double precision).
int QuizTestVerdict(int right, int total);

}  // namespace Framework::Quiz
