// The final score's rules over the game's own clear-point and item tables: the clear row by the
// share of the maximum, the combo cell by the share of hits, the burning bonus and the result text.
#include "play/score_rules.h"

#include <gtest/gtest.h>

#include <optional>

#include "progress/game_mgr.h"
#include "tables/rows/clearpoint_table.h"
#include "tables/table_helper.h"
#include "tests/play/play_session.h"

namespace play_test {
namespace {

using Framework::DEFINE::eLanguage;
using Framework::Table::TableHelper;
using Framework::UI::ComboPercentCell;
using Framework::UI::PlayTally;
using Framework::UI::ScorePlay;

// The tables are loaded by a running game.
class ScoreRules : public ::testing::Test {
protected:
    // One session serves the whole suite. The language is set through GameMgr's single instance
    // and so outlives a test, which is why the tests that change it set English again before they
    // finish.
    static void SetUpTestSuite() { _session = new PlaySession(); }
    static void TearDownTestSuite() {
        delete _session;
        _session = nullptr;
    }
    // The row is read without a null check, so it must exist in the table; callers leave out row
    // 0, which stands for no bonus.
    static int StageClear(int row) {
        return static_cast<int>(TableHelper::GetClearpointTable(row)->m_dwStageClear);
    }
    static int Share(int row, int cell) {
        return static_cast<int>(
            TableHelper::GetClearpointTable(row)->m_dwPercentage[static_cast<std::size_t>(cell)]);
    }

private:
    static inline PlaySession* _session = nullptr;
};

TEST_F(ScoreRules, TheClearBonusRowFollowsTheShareOfTheMaximum) {
    // The scores sit on both sides of 90, 70 and 50 % of the maximum. 8999 of 10000 is 89.99 % and
    // must fall to row 2, so the share is not rounded up to the next limit.
    const struct {
        int score;
        int row;  // 0: no bonus
    } cases[] = {{9000, 1}, {8999, 2}, {7000, 2}, {6999, 3}, {5000, 3}, {4999, 0}};
    for (const auto& c : cases) {
        PlayTally tally;
        tally.keyScore = c.score;
        tally.maxScore = 10000;
        // The bonus is the row's percentage of the key score, cut to a whole number.
        const int expected = c.row == 0 ? 0
                                        : static_cast<int>(static_cast<float>(c.score) *
                                                           static_cast<float>(StageClear(c.row)) / 100.0f);
        EXPECT_EQ(ScorePlay(tally).clearBonus, expected) << c.score;
    }
}

TEST_F(ScoreRules, TheComboCellFollowsTheShareOfHits) {
    // Cell 0 is for exactly 100, and even 101 falls to cell 1. Below that the cells are five
    // points wide: 95 to 99 give cell 1, 94 opens cell 2, and 50 to 54 give cell 10, the last
    // before there is none.
    const std::pair<int, std::optional<int>> cells[] = {{100, 0}, {101, 1}, {99, 1},           {95, 1},
                                                        {94, 2},  {75, 5},  {70, 6},           {55, 9},
                                                        {54, 10}, {50, 10}, {49, std::nullopt}};
    for (const auto& [percent, cell] : cells) EXPECT_EQ(ComboPercentCell(percent), cell) << percent;

    // 30 Perfect of 60 is 50 %: the Perfect bonus, though the Great hits are more.
    PlayTally tally;
    tally.keyScore = 1000;
    // 1 % of the maximum is too little for a clear bonus, so the combo bonus is worked out on the
    // key score alone.
    tally.maxScore = 100000;
    tally.totalKeyCount = 60;
    // The last entry counts the Perfect hits. Both counts of 30 are 50 % of the 60 keys and would
    // reach cell 10, so this also settles which grade is paid when two qualify.
    tally.hitCount = {0, 0, 30, 30};
    auto score = ScorePlay(tally);
    ASSERT_TRUE(score.comboGrade);
    EXPECT_EQ(*score.comboGrade, eComboGrade::COMBO_PERFECT);
    EXPECT_EQ(score.comboBonus, 1000 * Share(1, 10) / 100);

    // 999 of 1000 Perfect is 99.9 %, which counts as 99.
    tally.totalKeyCount = 1000;
    tally.hitCount = {1, 0, 0, 999};
    score = ScorePlay(tally);
    EXPECT_EQ(score.comboPercent, 99);
    // Rounding up to 100 would pay cell 0, the share kept for a combo of every key.
    EXPECT_EQ(score.comboBonus, 1000 * Share(1, 1) / 100);
}

TEST_F(ScoreRules, TheBurningBonusComesFromTheTapsAndNeedsAtLeastOne) {
    PlayTally tally;
    tally.keyScore = 5000;
    tally.maxScore = 1000000;  // no clear bonus, no combo bonus: the pre-bonus total is 5000
    tally.burningValue = 1000;
    tally.burningTaps = 20;
    // 5000 / 1000 is 5, times 8 is 40, and 0.2 of that is 8.
    EXPECT_EQ(ScorePlay(tally).burningBonus, 8) << "0.2 x (5000 / 1000 x 8)";
    tally.burningTaps = 0;
    EXPECT_EQ(ScorePlay(tally).burningBonus, 0);
    tally.burningTaps = 20;
    tally.burningValue = 0;
    EXPECT_EQ(ScorePlay(tally).burningBonus, 0)
        << "a song without a burning value gives no bonus, not a division by zero";
}

TEST_F(ScoreRules, TheResultTextShowsTwiceTheKeyScoreWithTheItemWhateverItsValue) {
    PlayTally tally;
    tally.keyScore = 1234;
    tally.maxScore = 1000000;
    tally.scoreDoubled = true;
    // The multiplier differs from 2 on purpose. The total is 1234 x 1.5 = 1851, while the text
    // prints 1234 x 2 = 2468 because scoreDoubled is set.
    tally.multiplier = 1.5f;
    const auto score = ScorePlay(tally);
    EXPECT_EQ(score.total, 1851) << "the total uses the item's value";
    Framework::GameMgr::Instance().SetLanguage(eLanguage::LANG_KOR);
    const std::string text = Framework::UI::ResultCalcText(tally, score);
    Framework::GameMgr::Instance().SetLanguage(eLanguage::LANG_ENG);
    EXPECT_NE(text.find("키 점수(2배) : 2468, 합산 점수 : 1851,  "), std::string::npos) << text;
    EXPECT_NE(text.find("콤보 가산점 0\n"), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);
}

TEST_F(ScoreRules, TheResultTextIsInEachLanguageWithTheSameNumbers) {
    PlayTally tally;
    tally.keyScore = 1234;
    tally.maxScore = 2000;
    // The three counts differ and add up to the 24 keys, so each can be told apart in the text.
    tally.hitCount = {0, 7, 8, 9};
    tally.totalKeyCount = 24;
    tally.longNoteAddPoint = 4321;
    tally.burningTaps = 56;
    tally.burningValue = 1000;
    const auto score = ScorePlay(tally);
    // The single digits carry their colon, since a bare 9 could be found inside another number.
    // Values taken from the score check that the text agrees with ScorePlay, not that the rules
    // are right.
    const std::string numbers[] = {std::to_string(score.percent),
                                   std::to_string(score.clearBonus),
                                   ": 9",
                                   ": 8",
                                   ": 7",
                                   "4321",
                                   std::to_string(score.burningBonus),
                                   "56",
                                   "1234",
                                   std::to_string(score.total),
                                   std::to_string(score.userExpGain),
                                   std::to_string(score.stageExp)};
    // In UTF-8, 0xEC occurs only as the first byte of U+C000 to U+CFFF, which are all Hangul
    // syllables. One such byte is enough to tell the Korean text from the others.
    const auto hangul = [](const std::string& text) { return text.find("\xEC") != std::string::npos; };
    for (int language = 0; language < static_cast<int>(eLanguage::LANG_NUM); ++language) {
        Framework::GameMgr::Instance().SetLanguage(static_cast<eLanguage>(language));
        const std::string text = Framework::UI::ResultCalcText(tally, score);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5) << language << ": " << text;
        EXPECT_EQ(text.find('{'), std::string::npos) << language << ": every placeholder filled: " << text;
        for (const std::string& number : numbers)
            EXPECT_NE(text.find(number), std::string::npos) << number << " in " << text;
        EXPECT_EQ(hangul(text), static_cast<eLanguage>(language) == eLanguage::LANG_KOR)
            << language << ": " << text;
    }
    // The check below needs the English wording, and later tests should not inherit the last
    // language of the loop.
    Framework::GameMgr::Instance().SetLanguage(eLanguage::LANG_ENG);
    EXPECT_TRUE(
        Framework::UI::ResultCalcText(tally, score)
            .starts_with("Stage clear percent : " + std::to_string(score.percent) + " => Bonus points : "));
}

}  // namespace
}  // namespace play_test
