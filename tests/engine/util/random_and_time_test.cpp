/*
 * Checks that a seeded generator draws from a half-open range and repeats its sequence, and that
 * the current local time has a valid millisecond and a fixed text layout.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "engine/util/date_time.h"
#include "engine/util/random.h"

namespace engine {
namespace {

TEST(Random, IntegerRangeExcludesTheUpperEndAndRepeatsForASeed) {
    // Both generators must be drawn from in step: an extra draw on one side would shift its
    // sequence and break the equality check below.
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
    const std::string text = now.ToText();
    // A 'd' accepts any digit; other characters must match exactly.
    const std::string shape = "dddd-dd-dd dd:dd:dd";
    ASSERT_EQ(text.size(), shape.size()) << text;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        EXPECT_TRUE(shape[i] == 'd' ? std::isdigit(static_cast<unsigned char>(text[i])) != 0
                                    : text[i] == shape[i])
            << text;
    }
}

}  // namespace
}  // namespace engine
