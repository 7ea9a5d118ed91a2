// The permissive number style of numeric cells, at the edges of each target type.
#include "tables/table_number.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Framework::Table {
namespace {

// One text and the verdict expected of it for the target type the list is run with. Refused cases
// leave the value out; it stays 0 and is not compared.
struct NumberCase {
    std::string text;
    bool parses;
    double value = 0;  // when it parses
};

// Compares through double, which holds every float and every integer of up to 32 bits exactly, so
// equality needs no tolerance. A 64-bit integer type could lose its low digits here.
template <typename T>
void ExpectCases(const std::vector<NumberCase>& cases) {
    for (const NumberCase& test : cases) {
        const engine::Result<T> parsed = ParseTableNumber<T>(test.text);
        EXPECT_EQ(parsed.Ok(), test.parses) << "'" << test.text << "'";
        if (parsed && test.parses) {
            EXPECT_EQ(static_cast<double>(parsed.Value()), test.value) << "'" << test.text << "'";
        }
        if (!parsed) {
            EXPECT_NE(parsed.GetError().message.find(test.text), std::string::npos);
        }
    }
}

// Whether a number is whole is judged after its exponent is applied: 1.5e1 is 15 and passes, 25e-1
// is 2.5 and does not. The same huge exponent leaves 0 at 0 but puts 1 out of range. Leading zeros
// do not count against the limit of 4294967295.
TEST(TableNumber, UnsignedThirtyTwoBit) {
    ExpectCases<std::uint32_t>({
        {"  1,024 ", true, 1024},
        {"+5", true, 5},
        {"1e3", true, 1000},
        {"2.0", true, 2},
        {"1.5e1", true, 15},
        {"25e-1", false},
        {"-0", true, 0},
        {"4294967295", true, 4294967295.0},
        {"0000000000000000000000004294967295", true, 4294967295.0},
        {"4.294967295e9", true, 4294967295.0},
        {"0e999999999999", true, 0},
        {".5e1", true, 5},
        {"7.", true, 7},
        {"2.5", false},
        {"-1", false},
        {"4294967296", false},
        {"1e10", false},
        {"1e999999999999", false},
        {"abc", false},
        {"1 2", false},
        {",5", false},
        {"1e", false},
        {"0x10", false},
        {".", false},
        {"+", false},
    });
}

TEST(TableNumber, OtherTypesAtTheirLimits) {
    ExpectCases<std::uint8_t>({{"255", true, 255}, {"256", false}, {"-1", false}});
    ExpectCases<std::int16_t>(
        {{"-32,768", true, -32768}, {"32767", true, 32767}, {"-32769", false}, {"32768", false}});
    ExpectCases<std::uint16_t>({{"65535", true, 65535}, {"65536", false}});
    ExpectCases<std::int32_t>(
        {{"-2,147,483,648", true, -2147483648.0}, {"2147483648", false}, {"-2.5", false}});
    // The expected -123.45f is a float literal, so both sides round alike before they widen to
    // double. 1e39 lies past the largest float, about 3.4e38.
    ExpectCases<float>({{" -1,234.5e-1 ", true, -123.45f},
                        {"2.5", true, 2.5},
                        {"1e39", false},
                        {"nan", false},
                        {"inf", false}});
}

}  // namespace
}  // namespace Framework::Table
