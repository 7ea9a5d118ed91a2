/*
 * Runs the progress rules over the fixture's small tables, to pin down how awards raise experience
 * and level, how a play's score is shared between the user and the stage, and what the gauges and
 * unit groups return. Each test starts a session and works on its GameMgr, which holds the level,
 * the experience and the stage values that the rules read and change. Where saved values matter,
 * the session is destroyed first and the store is then opened alone to read what was written. Log
 * captures count the messages that lacking table rows cause.
 */
#include "progress/experience_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/log.h"
#include "progress/game_mgr.h"
#include "tests/progress/progress_fixture.h"

// The fixture's experience table: levels 1 to 5 at 100, 250, 1000, 2000, 4000; no levels 6 to 94;
// levels 95 to 100 from 2 000 000 000 in steps of 200 000 000. Stages 1, 2, 3 complete at 1000,
// 2000, 3000 stage experience.
namespace progress_test {
namespace {

using engine::LogLevel;
using Framework::GameMgr;
using namespace Framework::Progress;

using ProgressRulesTest = ProgressTest;

TEST_F(ProgressRulesTest, ExperienceRaisesTheLevelAsFarAsItReaches) {
    struct Case {
        int level;
        std::uint32_t exp;
        std::uint32_t gain;
        int expectedLevel;
    };
    // A level is left only when the experience exceeds its threshold. 90 + 200 = 290 passes 100
    // and 250 but not 1000, which gives level 3. From level 95, 2.5 billion passes 2.0, 2.2 and
    // 2.4 billion and stops at level 98, whose threshold is 2.6 billion.
    const std::vector<Case> cases = {
        {1, 90, 200, 3},              // two levels in one award
        {1, 0, 100, 1},               // equal to the threshold stays
        {1, 0, 101, 2},               // one point more moves up
        {95, 0, 2'500'000'000u, 98},  // thresholds above 2^31 compare unsigned
        {99, 0, 4'000'000'000u, 100},
        {100, 3'000'000'000u, 1'000'000'000u, 100},  // the last level holds whatever the experience
        {5, 0, 4001, 6},                             // the next level has no row: raised once, then stops
    };
    auto session = StartSession();
    GameMgr& game = session->Game();
    const engine::LogCapture log;
    for (const Case& c : cases) {
        game.SetUserLevel(c.level);
        game.SetUserExp(c.exp);
        AwardQuizTestPoints(game, c.gain);
        EXPECT_EQ(game.UserLevel(), c.expectedLevel)
            << "from level " << c.level << " with " << c.exp << " + " << c.gain;
        // Experience is a running total, and going up a level spends none of it.
        EXPECT_EQ(game.UserExp(), c.exp + c.gain);
    }
    // Arriving at level 6 logs no error. The error comes only from the call below, which starts at
    // the level without a row.
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0u);

    ApplyLevelUp(game);  // at level 6, which the table lacks
    EXPECT_EQ(game.UserLevel(), 6);
    EXPECT_EQ(log.Count(LogLevel::Error, "expTable Is Null!! => Index : 6"), 1u);
}

TEST_F(ProgressRulesTest, APlaySplitsItsScoreAndCompletesTheStageOnce) {
    auto session = StartSession();
    GameMgr& game = session->Game();
    game.Play().SetCurrentStage(1);

    ASSERT_TRUE(AwardPlayExperience(game, 1));
    EXPECT_EQ(game.GetStageExp(1), 0) << "a score of 1 gives nothing";
    EXPECT_EQ(game.UserExp(), 0u);

    ASSERT_TRUE(AwardPlayExperience(game, 7));
    EXPECT_EQ(game.GetStageExp(1), 2) << "7 * 0.4 truncated";
    EXPECT_EQ(game.UserExp(), 4u) << "7 * 0.6 truncated: the shares add up to one below the score";

    // The stage gains 400 on top of 2, and the user 600 on top of 4. 604 lies between 250 and
    // 1000, hence level 3.
    ASSERT_TRUE(AwardPlayExperience(game, 1000));
    EXPECT_EQ(game.GetStageExp(1), 402);
    EXPECT_EQ(game.UserExp(), 604u);
    EXPECT_EQ(game.UserLevel(), 3);
    EXPECT_EQ(game.CompleteStage(), 0);
    EXPECT_FALSE(game.Play().ShowStageInfo());

    // The stage's share is 1200, and 402 + 1200 would be 1602, but stage 1 is complete at 1000.
    // The user's share is not capped with it and brings the user to 2404.
    ASSERT_TRUE(AwardPlayExperience(game, 3000));
    EXPECT_EQ(game.GetStageExp(1), 1000) << "held at the stage's total";
    EXPECT_EQ(game.CompleteStage(), 1);
    EXPECT_TRUE(game.Play().ShowStageInfo());
    EXPECT_EQ(game.LastPlayStage(), 1);

    // The flag stays set until it is cleared, so without this line the replay could not be seen to
    // leave it alone.
    game.Play().SetShowStageInfo(false);
    ASSERT_TRUE(AwardPlayExperience(game, 3000));
    EXPECT_EQ(game.GetStageExp(1), 1000);
    EXPECT_EQ(game.CompleteStage(), 1);
    EXPECT_FALSE(game.Play().ShowStageInfo()) << "replaying a complete stage shows nothing new";

    game.Play().SetCurrentStage(2);
    ASSERT_TRUE(AwardPlayExperience(game, 100));
    // Stage 2 has only 40 of its 2000, so the complete stage stays at 1 while the last played
    // stage moves on.
    EXPECT_EQ(game.CompleteStage(), 1);
    EXPECT_EQ(game.LastPlayStage(), 2);

    session.reset();
    auto store = OpenStoreAlone();
    EXPECT_EQ(store->GetString("StageExp"), "1000-40");
    EXPECT_EQ(store->GetInt("CompleteStage"), 1);
    EXPECT_EQ(store->GetInt("LastPlayStage"), 2);
    // 604 + 1800 + 1800 + 60: the replay of the complete stage still paid the user in full.
    EXPECT_EQ(store->GetString("UserExp"), "4264");
}

TEST_F(ProgressRulesTest, ExperienceAtItsLimitStaysThere) {
    auto session = StartSession();
    GameMgr& game = session->Game();
    game.Play().SetCurrentStage(4);  // no stage row: its experience is never capped at a total
    game.SetUserLevel(100);
    // Only 295 below the unsigned 32-bit limit, so the share of 6000 would wrap round to a small
    // number. The stage value is signed and stands 647 below its own limit, with a share of 4000
    // to come.
    game.SetUserExp(4'294'967'000u);
    game.AddStageExp(4, 2'147'483'000);
    ASSERT_TRUE(AwardPlayExperience(game, 10'000));
    EXPECT_EQ(game.UserExp(), 4'294'967'295u) << "experience never goes down";
    EXPECT_EQ(game.GetStageExp(4), 2'147'483'647);
    AwardQuizTestPoints(game, 4'000'000'000u);
    EXPECT_EQ(game.UserExp(), 4'294'967'295u);
    session.reset();
    auto store = OpenStoreAlone();
    EXPECT_EQ(store->GetString("UserExp"), "4294967295");
    // The values are saved by position, so stages 1 to 3 are written as zeros to keep stage 4 in
    // its place.
    EXPECT_EQ(store->GetString("StageExp"), "0-0-0-2147483647");
}

TEST_F(ProgressRulesTest, GaugesShowHowFarTheLevelAndTheStageHaveCome) {
    struct Case {
        int level;
        std::uint32_t exp;
        std::optional<int> gauge;
    };
    // The gauge is the share of the way from the threshold of the level before to the level's own,
    // as a whole percentage. At level 2, 175 is 75 of the 150 between 100 and 250, so 50. At level
    // 4, 1001 is 1 of 1000, which is cut to 0.
    const std::vector<Case> cases = {
        {1, 0, 0},
        {1, 50, 50},
        {2, 175, 50},
        {3, 1000, 100},
        {4, 1001, 0},
        {96, 2'100'000'000u, 50},
        {6, 5000, std::nullopt},
    };
    auto session = StartSession();
    GameMgr& game = session->Game();
    const engine::LogCapture log;
    for (const Case& c : cases) {
        game.SetUserLevel(c.level);
        game.SetUserExp(c.exp);
        EXPECT_EQ(LevelGauge(game), c.gauge) << "level " << c.level << " with " << c.exp;
    }
    EXPECT_EQ(log.Count(LogLevel::Info, "Eexp Table is null. IDX : 6"), 1u);

    // 500 of 2000 is 0.25, which a float holds exactly. Stage 3 exists and has earned nothing, so
    // it gives 0, while stage 9 has no row and gives no value at all.
    game.AddStageExp(2, 500);
    EXPECT_EQ(StageProgress(game, 2), 0.25f);
    EXPECT_EQ(StageProgress(game, 3), 0.0f);
    EXPECT_EQ(StageProgress(game, 9), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error, "Stage Table Not Exist!!! INDEX : 9"), 1u);
}

TEST_F(ProgressRulesTest, UnitsAreGroupedByCharacteristicAndProperty) {
    using Units = std::set<std::uint32_t>;
    struct Case {
        int characteristic;
        std::optional<std::uint32_t> property;
        std::optional<Units> units;
    };
    // Without a property, the whole characteristic is returned; with one, only its units, so
    // property 2 narrows characteristic 1 from units 1 and 3 to unit 3.
    const std::vector<Case> cases = {
        {4, std::nullopt, Units{4, 5}},
        {4, 3u, Units{4, 5}},
        {1, std::nullopt, Units{1, 3}},
        {1, 2u, Units{3}},
        {0, 0u, Units{6}},
        {2, std::nullopt, Units{2}},
        {2, 9u, std::nullopt},  // the fixture's second row with id 3 is left out by the table
        {3, std::nullopt, std::nullopt},
        {1, 7u, std::nullopt},
    };
    auto session = StartSession();
    const GameMgr& game = session->Game();
    for (const Case& c : cases) {
        // A group that does not exist comes back as a null pointer, never as an empty set. It is
        // turned into an empty optional below, so that both outcomes compare by value.
        const auto* units =
            c.property ? game.GetProperty(c.characteristic, *c.property) : game.GetProperty(c.characteristic);
        EXPECT_EQ(units ? std::optional(*units) : std::nullopt, c.units)
            << "characteristic " << c.characteristic << " property " << c.property.value_or(0);
    }
}

}  // namespace
}  // namespace progress_test
