#include <gtest/gtest.h>

#include <regex>

#include "engine/util/date_time.h"
#include "engine/util/random.h"

namespace engine {
namespace {

TEST(Random, IntegerRangeExcludesTheUpperEndAndRepeatsForASeed) {
    Random first(7), second(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int value = first.Range(3, 6);
        ASSERT_GE(value, 3);
        ASSERT_LT(value, 6);
        sawLow |= value == 3;
        sawHigh |= value == 5;
        ASSERT_EQ(value, second.Range(3, 6));
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(first.Range(4, 4), 4) << "an empty range gives its lower end";
}

TEST(LocalDateTime, NowHasAMillisecondAndADefaultTextForm) {
    const LocalDateTime now = LocalDateTime::Now();
    EXPECT_GE(now.millisecond, 0);
    EXPECT_LE(now.millisecond, 999);
    EXPECT_TRUE(std::regex_match(now.ToText(), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)"))) << now.ToText();
}

}  // namespace
}  // namespace engine
