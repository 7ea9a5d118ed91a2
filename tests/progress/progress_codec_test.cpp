/*
 * Checks the text forms in which progress is stored, and the mapping from device language codes to
 * game languages, by calling the functions directly without a store or session. The list decoders
 * return what they could read and put the pieces they could not into a `skipped` list owned by the
 * caller, so a test can compare both halves of the result. One test raises a real termination
 * signal and has to reset the handlers afterwards, since a quit still pending would cut later
 * decoding short.
 */
#include "progress/progress_codec.h"

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/quit_signal.h"
#include "progress/device_language.h"

namespace Framework::Progress {
namespace {

using DEFINE::eLanguage;

// In a position list the key is not written: the first piece belongs to key `first`, the next to
// `first` + 1, and so on. Stages count from 1 and options from 0.
TEST(ProgressCodec, PositionListsKeepEveryValueAtItsPosition) {
    struct Case {
        PositionMap values;
        int first;
        std::string text;
    };
    const std::vector<Case> cases = {
        {{}, 1, ""},
        {{{1, 5}}, 1, "5"},
        {{{1, 1200}, {2, 850}}, 1, "1200-850"},
        {{{0, 1}, {1, 0}, {2, 1}, {3, 1}}, 0, "1-0-1-1"},
        {{{1, 7}, {3, 9}}, 1, "7-0-9"},  // a gap is written as 0, so stage 3 stays stage 3
        {{{0, 4}, {1, 7}}, 1, "7"},      // a key before the first position has no place
        {{{1, -5}, {2, 3}}, 1, "0-3"},   // a negative number would read back as a separator
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodePositions(c.values, c.first), c.text);
        std::vector<std::string> skipped;
        const PositionMap decoded = DecodePositions(c.text, c.first, skipped);
        EXPECT_TRUE(skipped.empty()) << c.text;
        // The texts are compared and not the maps, because the maps may differ: the gap in {1:7,
        // 3:9} comes back as an entry 2:0, and -5 comes back as 0.
        EXPECT_EQ(EncodePositions(decoded, c.first), c.text) << "read back and written again";
    }
    std::vector<std::string> skipped;
    EXPECT_EQ(DecodePositions("7-0-9", 1, skipped), (PositionMap{{1, 7}, {2, 0}, {3, 9}}));
    EXPECT_EQ(DecodePositions("1-0-1", 0, skipped), (PositionMap{{0, 1}, {1, 0}, {2, 1}}));
    EXPECT_TRUE(skipped.empty());
}

// A piece that cannot be read leaves its key without an entry but still uses up its position, so
// the pieces after it keep their keys.
TEST(ProgressCodec, APartOfAPositionListThatIsNoNumberFallsOutAlone) {
    struct Case {
        const char* text;
        PositionMap values;
        std::vector<std::string> skipped;
    };
    // A dash is always a separator here, so "-1" is an empty piece at key 1 followed by 1 at key
    // 2, not minus one. Leading spaces, a plus sign and fractions are refused, and so is
    // 2147483648, one above the largest int.
    const std::vector<Case> cases = {
        {"4950-x-300", {{1, 4950}, {3, 300}}, {"x"}},
        {"1--2", {{1, 1}, {3, 2}}, {""}},
        {"1-2-", {{1, 1}, {2, 2}}, {""}},
        {"-1", {{2, 1}}, {""}},
        {"x", {}, {"x"}},
        {" 1-+1-2147483648-1.5-5", {{5, 5}}, {" 1", "+1", "2147483648", "1.5"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> skipped;
        EXPECT_EQ(DecodePositions(c.text, 1, skipped), c.values) << c.text;
        EXPECT_EQ(skipped, c.skipped) << c.text;
    }
}

TEST(ProgressCodec, ALongPairListDecodesWholeKeepingTheLastOfEachKey) {
    // 2,000,000 pairs once took a linear search each; ids repeat, so the map stays small.
    constexpr int kPairs = 2'000'000;
    std::string text;
    // Pair i has the id i % 50,000 and the count i, so each id occurs 40 times, with a higher
    // count each time.
    for (int i = 0; i < kPairs; ++i)
        text += (i ? "," : "") + std::to_string(i % 50'000) + "-" + std::to_string(i);
    std::vector<std::string> skipped;
    const ItemMap items = DecodeItemPairs(text, skipped);
    EXPECT_TRUE(skipped.empty());
    // Stops the test on a wrong size, because the lines below dereference what Find returns.
    ASSERT_EQ(items.Size(), 50'000u);
    // Id 0 occurs last at i = 1,950,000, and id 49,999 at the final pair, i = 1,999,999.
    EXPECT_EQ(*items.Find(0), kPairs - 50'000);
    EXPECT_EQ(*items.Find(49'999), kPairs - 1);
    EXPECT_EQ(items.begin()->first, 0) << "first arrival decides the order";
}

TEST(ProgressCodec, AQuitAskedForEndsTheDecodingOfALongList) {
    constexpr int kPairs = 100'000;
    std::string text;
    // The ids are all different, so the size of the decoded map tells how many pairs were read.
    for (int i = 0; i < kPairs; ++i) text += (i ? "," : "") + std::to_string(i) + "-1";
    // The handlers must be in place before the raise, as the default action of SIGTERM would end
    // the test process.
    engine::InstallQuitSignalHandlers();
    ASSERT_EQ(std::raise(SIGTERM), 0);
    ASSERT_TRUE(engine::QuitSignalPending());
    std::vector<std::string> skipped;
    const ItemMap items = DecodeItemPairs(text, skipped);
    // Clears the pending quit, so that the second decode of the same text can run to its end.
    engine::ResetQuitSignalHandlers();
    EXPECT_LT(items.Size(), 10'000u) << "stopped within a few thousand pairs";
    EXPECT_EQ(DecodeItemPairs(text, skipped).Size(), static_cast<std::size_t>(kPairs)) << "whole without one";
}

TEST(ProgressCodec, PairListsKeepTheirOrderAndSkipBrokenPieces) {
    struct Case {
        std::string text;
        std::vector<std::pair<int, int>> pairs;
        std::vector<std::string> skipped;
    };
    const std::vector<Case> cases = {
        {"", {}, {}},
        {"1-2,3-1", {{1, 2}, {3, 1}}, {}},
        {"3-1,1-2", {{3, 1}, {1, 2}}, {}},
        {"1-2,,3-1", {{1, 2}, {3, 1}}, {""}},
        {"1-2-3,4-1", {{4, 1}}, {"1-2-3"}},
        {"1,x-2,2-y,5-5", {{5, 5}}, {"1", "x-2", "2-y"}},
        {"1-2,1-5", {{1, 5}}, {}},  // a repeated id keeps its first place and its last count
    };
    for (const Case& c : cases) {
        std::vector<std::string> skipped;
        const ItemMap items = DecodeItemPairs(c.text, skipped);
        // Compares the entries in sequence, so a wrong order fails even when ids and counts are
        // right.
        EXPECT_EQ(std::vector(items.begin(), items.end()), c.pairs) << c.text;
        EXPECT_EQ(skipped, c.skipped) << c.text;
    }

    FlagMap flags;
    flags.Set("Stage", 1);
    flags.Set("Quiz", 1);
    // Setting "Stage" again changes its flag to 0 but leaves it in first place, ahead of "Quiz".
    flags.Set("Stage", 0);
    EXPECT_EQ(EncodePairs(flags), "Stage-0,Quiz-1");
    std::vector<std::string> skipped;
    // The piece "-1" has an empty name before its dash, so it is skipped and the other two flags
    // still load.
    EXPECT_EQ(DecodeFlagPairs("Stage-0,Quiz-1,-1", skipped), flags);
    EXPECT_EQ(skipped, std::vector<std::string>{"-1"});

    ItemMap items;
    items.Set(4, 2);
    items.Set(1, 0);
    EXPECT_EQ(EncodePairs(items), "4-2,1-0");
}

// A quiz text needs two numbers. A third, as in "3-5-7", is ignored, while a missing or unreadable
// one gives no counts at all.
TEST(ProgressCodec, QuizCountsAndUnsignedNumbers) {
    struct Case {
        std::string text;
        std::optional<QuizCounts> counts;
    };
    const std::vector<Case> cases = {
        {"3-5", QuizCounts{3, 5}}, {"0-0", QuizCounts{0, 0}}, {"3-5-7", QuizCounts{3, 5}},
        {"3", std::nullopt},       {"", std::nullopt},        {"x-1", std::nullopt},
        {"1-", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeQuiz(c.text), c.counts) << c.text;
    EXPECT_EQ(EncodeQuiz({3, 5}), "3-5");

    // The largest unsigned 32-bit value is accepted, and 4294967296, one more, is refused below.
    // Signs, trailing letters and hexadecimal forms are refused too.
    EXPECT_EQ(ParseUnsigned("4294967295"), 4294967295u);
    EXPECT_EQ(ParseUnsigned("2147483648"), 2147483648u);
    for (const char* text : {"4294967296", "-1", "", "12x", "0x10"})
        EXPECT_FALSE(ParseUnsigned(text)) << text;
}

TEST(ProgressLanguage, DeviceCodesMapToTheGameLanguages) {
    // The part before the dash or underscore picks the language, whatever its case, and has to
    // match whole: "kok" is not Korean. For Chinese the rest decides: TW, HK and Hant give
    // traditional, and the other forms listed give simplified. Languages the game does not have,
    // such as "de-DE", become English.
    const std::vector<std::pair<const char*, eLanguage>> cases = {
        {"en", eLanguage::LANG_ENG},
        {"en-US", eLanguage::LANG_ENG},
        {"ko-KR", eLanguage::LANG_KOR},
        {"ja_JP.UTF-8", eLanguage::LANG_JPN},
        {"zh", eLanguage::LANG_CHN_SIMPLE},
        {"zh-CN", eLanguage::LANG_CHN_SIMPLE},
        {"zh-Hans-SG", eLanguage::LANG_CHN_SIMPLE},
        {"zh-TW", eLanguage::LANG_CHN_TRADITIONAL},
        {"zh-Hant", eLanguage::LANG_CHN_TRADITIONAL},
        {"zh_HK", eLanguage::LANG_CHN_TRADITIONAL},
        {"ES-mx", eLanguage::LANG_SPA},
        {"ru", eLanguage::LANS_RUS},
        {"pt-BR", eLanguage::LANG_POR},
        {"th-TH", eLanguage::LANG_THA},
        {"vi", eLanguage::LANG_VIT},
        {"de-DE", eLanguage::LANG_ENG},
        {"kok", eLanguage::LANG_ENG},
        {"", eLanguage::LANG_ENG},
    };
    for (const auto& [code, language] : cases) EXPECT_EQ(LanguageFromCode(code), language) << code;
}

}  // namespace
}  // namespace Framework::Progress
