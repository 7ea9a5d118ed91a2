/*
 * Checks how log lines reach the objects that listen for them. A LogCapture records lines while it
 * lives, and nested captures both receive them. A LogHold keeps lines away from captures until
 * they are taken, and drops those left when it ends.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LogCapture, RecordsLinesWithLevelsWhileAlive) {
    LogCapture outer;
    {
        LogCapture inner;
        LogInfo("SceneMgr - started");
        LogWarning("SoundMgr - no device");
        EXPECT_EQ(inner.Lines().size(), 2u);
    }
    LogError("FAILED GetTexture2D : ui/none");
    // Two lines logged while the inner capture lived, and one after it.
    ASSERT_EQ(outer.Lines().size(), 3u);
    EXPECT_EQ(outer.Count(LogLevel::Error, "FAILED "), 1u);
    EXPECT_EQ(outer.Count(LogLevel::Info, "FAILED "), 0u);
    EXPECT_TRUE(outer.Contains("no device"));
    EXPECT_EQ(outer.Lines()[1].level, LogLevel::Warning);
}

TEST(LogHold, HoldsLinesBackFromCapturesUntilTakenAndDropsTheRest) {
    LogCapture capture;
    std::vector<LogLine> taken;
    {
        LogHold hold;
        LogError("_GetData : Index");
        {
            LogHold inner;
            LogInfo("dropped with the inner hold");
        }
        EXPECT_TRUE(capture.Lines().empty());
        // Taking returns the lines to the caller; they still do not reach the capture.
        taken = hold.Take();
        LogWarning("dropped with the hold");
    }
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].level, LogLevel::Error);
    EXPECT_EQ(taken[0].text, "_GetData : Index");
    EXPECT_TRUE(capture.Lines().empty());
    LogInfo("after");
    EXPECT_EQ(capture.Lines().size(), 1u);
}

}  // namespace
}  // namespace engine
