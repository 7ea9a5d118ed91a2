/*
 * Drives the countdown timers with a fixed-step driver and checks the two kinds of pause: a flag
 * on each timer, and a freeze over all of them that leaves those flags alone.
 */
#include "app/time_mgr.h"

#include <gtest/gtest.h>

#include "engine/runtime/headless_driver.h"
#include "tests/support/temp_folder.h"

namespace Framework::Timer {
namespace {

TEST(TimeMgr, CountsDownUnpausedTimersToZeroAndFreezesAll) {
    testing_support::TempFolder data;
    engine::RuntimeOptions options;
    options.dataFolder = data.Path();
    // Each frame lasts 0.1 s, so five frames take a timer from 1.0 to 0.5.
    engine::HeadlessDriver driver(options, 0.1);
    driver.Start();
    engine::Node* root = driver.GetWorld().CreateNode("MainFrameValid");
    TimeMgr& timers = TimeMgr::Instance();
    ASSERT_TRUE(timers.Initialize(root));
    EXPECT_TRUE(timers.IsPauseTimer(TimeType::Ingame)) << "timers start paused at 0";

    timers.SetTime(TimeType::Ingame, 1.0f);
    timers.SetTime(TimeType::None, 1.0f);
    timers.TimePause(TimeType::Ingame, false);
    driver.RunFrames(5);
    EXPECT_NEAR(timers.GetTime(TimeType::Ingame), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(timers.GetTime(TimeType::None), 1.0f) << "a paused timer keeps its time";

    timers.TimePauseAll(true);
    EXPECT_FALSE(timers.IsValid());
    driver.RunFrames(3);
    EXPECT_NEAR(timers.GetTime(TimeType::Ingame), 0.5f, 1e-4f);
    EXPECT_FALSE(timers.IsPauseTimer(TimeType::Ingame)) << "the freeze leaves the timers' own flags";

    timers.TimePauseAll(false);
    // Ten frames are 1.0 s, twice what is left, so a timer without a floor would reach -0.5.
    driver.RunFrames(10);
    EXPECT_FLOAT_EQ(timers.GetTime(TimeType::Ingame), 0.0f) << "it stops at zero and stays there";
    // Without an argument the call pauses each timer by its own flag, unlike the freeze above.
    timers.TimePauseAll();
    EXPECT_TRUE(timers.IsPauseTimer(TimeType::Ingame));
}

}  // namespace
}  // namespace Framework::Timer
