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
    ASSERT_EQ(outer.Lines().size(), 3u);
    EXPECT_EQ(outer.Count(LogLevel::Error, "FAILED "), 1u);
    EXPECT_EQ(outer.Count(LogLevel::Info, "FAILED "), 0u);
    EXPECT_TRUE(outer.Contains("no device"));
    EXPECT_EQ(outer.Lines()[1].level, LogLevel::Warning);
}

}  // namespace
}  // namespace engine
