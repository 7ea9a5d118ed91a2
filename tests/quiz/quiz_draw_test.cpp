// How quiz questions are drawn: ids from a pool's ranges with the upper ends never drawn, the
// four choice slots, the stage of each quiz test question by target, and the test's verdict.
#include "quiz/quiz_draw.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "app/define/string_define.h"
#include "engine/util/random.h"
#include "tables/rows/quizbalance_table.h"

namespace {

using Framework::Table::QuizbalanceTable;
namespace Quiz = Framework::Quiz;
using Framework::DEFINE::STRING_DEFINE;

// Checks the drawing functions directly, without a popup or the main loop. The tests that draw
// work on small hand-made pools or case tables and use a generator seeded with a fixed number, so
// a failing run repeats exactly. They draw many times and compare the whole set of results, which
// catches a value that never comes as well as one that must not.
constexpr int kDraws = 2000;

// Entry r of `min` and entry r of `max` together form range r; the other fields keep their
// defaults.
QuizbalanceTable Pool(std::array<std::uint32_t, 5> min, std::array<std::uint32_t, 5> max) {
    QuizbalanceTable pool;
    pool.m_dwquiztbidx_min = min;
    pool.m_dwquiztbidx_max = max;
    return pool;
}

TEST(QuizDraw, IdsComeFromMinUpToButExcludingMax) {
    engine::Random random(7);
    const QuizbalanceTable pool = Pool({10, 20, 20, 30, 40}, {13, 22, 22, 31, 40});
    std::set<std::uint32_t> drawn;
    for (int i = 0; i < kDraws; ++i) drawn.insert(Quiz::DrawQuestionId(pool, random));
    // The ranges give 10 to 12, 20 and 21 twice over, 30 alone, and 40 from the range with equal
    // ends.
    EXPECT_EQ(drawn, (std::set<std::uint32_t>{10, 11, 12, 20, 21, 30, 40}))
        << "13, 22 and 31 never; 40 = 40 gives 40";
}

TEST(QuizDraw, RangesWithEqualEndsAlwaysGiveOneOfTheirFiveIds) {
    engine::Random random(11);
    const QuizbalanceTable pool = Pool({5, 9, 17, 3, 100}, {5, 9, 17, 3, 100});
    std::set<std::uint32_t> drawn;
    for (int i = 0; i < kDraws; ++i) drawn.insert(Quiz::DrawQuestionId(pool, random));
    EXPECT_EQ(drawn, (std::set<std::uint32_t>{3, 5, 9, 17, 100}));
}

TEST(QuizDraw, TheFourChoicesTakeFourSlotsAndTheAnswerAnyOfThem) {
    engine::Random random(3);
    std::array<int, 4> answerIn{};
    for (int i = 0; i < kDraws; ++i) {
        const Quiz::ChoiceSlots slots = Quiz::DrawChoiceSlots(random);
        const std::set<int> taken{slots.wrong[0], slots.wrong[1], slots.wrong[2], slots.answer};
        // A set drops duplicates, so only four different slots can equal 0 to 3. The ASSERT also
        // stops the test before a slot out of range could index `answerIn`.
        ASSERT_EQ(taken, (std::set<int>{0, 1, 2, 3}));
        ++answerIn[slots.answer];
    }
    // Uniform: each slot near a quarter of the draws (far wider than chance would stray).
    for (int count : answerIn) EXPECT_NEAR(count, kDraws / 4, kDraws / 10);
}

TEST(QuizDraw, EachTargetChoosesItsQuestionsStage) {
    engine::Random random(5);
    struct Case {
        std::uint32_t target;
        int start, end;
        std::set<int> stages;  // over the steps 1 to 10
    };
    const Case cases[] = {
        {2, 10, 50, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},  // in order, one per question
        {3, 20, 30, {20, 21, 22, 23, 24, 25, 26, 27, 28, 29}},  // at random, 30 never
        {1, 30, 40, {30, 31, 32, 33, 34, 35, 36, 37, 38, 39}},  // the player's picks, 40 never
        {1, 44, 44, {44}},                                      // equal picks: that stage
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        std::set<int> stages;
        // Target 2 depends on the step alone, so one round shows it all; the random targets get
        // 300 rounds of ten steps to reach each stage.
        const int rounds = c.target == 2 ? 1 : 300;
        for (int round = 0; round < rounds; ++round) {
            for (int step = 1; step <= 10; ++step)
                stages.insert(Quiz::QuizTestStage(c.target, c.start, c.end, step, random));
        }
        EXPECT_EQ(stages, c.stages);
    }
    // The set above forgets the order, so this ties each step to its stage: step 1 gives 10, step
    // 10 gives 19.
    for (int step = 1; step <= 10; ++step)
        EXPECT_EQ(Quiz::QuizTestStage(2, 10, 50, step, random), 9 + step) << "in order";
}

TEST(QuizDraw, TheVerdictBordersWithTenAndWithThreeQuestions) {
    struct Case {
        int right, total, verdict;
    };
    // 14 of 20 is 70% and earns the middle verdict, while 13 of 20 (65%) and 2 of 3 (about 67%)
    // fall below it. With three questions no score gives the middle verdict.
    const Case cases[] = {
        {10, 10, STRING_DEFINE::STRING_34}, {9, 10, STRING_DEFINE::STRING_34},
        {8, 10, STRING_DEFINE::STRING_35},  {7, 10, STRING_DEFINE::STRING_35},
        {6, 10, STRING_DEFINE::STRING_36},  {0, 10, STRING_DEFINE::STRING_36},
        {3, 3, STRING_DEFINE::STRING_34},   {2, 3, STRING_DEFINE::STRING_36},
        {1, 3, STRING_DEFINE::STRING_36},   {18, 20, STRING_DEFINE::STRING_34},
        {14, 20, STRING_DEFINE::STRING_35}, {13, 20, STRING_DEFINE::STRING_36},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Quiz::QuizTestVerdict(c.right, c.total), c.verdict) << c.right << " of " << c.total;
}

TEST(QuizDraw, TheSharedGeneratorRepeatsAfterAReseed) {
    engine::Random& shared = engine::Random::Shared();
    shared.Seed(42);
    const int first = shared.Range(0, 1000000);
    shared.Seed(42);
    EXPECT_EQ(shared.Range(0, 1000000), first);
}

}  // namespace
