// Fitting labels to their boxes with the bundled fonts: the size kept when the text fits, shrunk
// as far as needed and no further, wrapped at the floor, and a single line never judged by the
// font's line spacing.
#include "engine/render/text_fit.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/font_library.h"

namespace engine {
namespace {

// Built on the first call and then shared by the tests, so the font library is set up once and the
// reference stays valid between them.
FontLibrary& Fonts() {
    static FontLibrary fonts(std::filesystem::path(NUKLETS_SOURCE_DIR) / "assets" / "Fonts");
    return fonts;
}

// Measures with the style the shrinking test starts from, apart from the size, so its widths can
// be compared with the fitted ones.
int WidthAt(std::string_view text, int pixelSize) {
    return LayOutText(Fonts(), text, {pixelSize, false, false, 0}).width;
}

TEST(TextFit, ShrinksToTheLargestSizeThatFitsThenWrapsAtTheFloor) {
    constexpr std::string_view kText = "Нажмите, чтобы начать";
    // The box widths below are fractions of this measured width, so the cases hold whatever the
    // exact metrics of the font.
    const int full = WidthAt(kText, 36);
    struct Case {
        const char* what;
        int boxWidth;
        int boxHeight;
        int floor;
        // A positive number is the exact size. A negative one stands for some size below 36 that
        // depends on the font, so it is checked by measuring.
        int expectSize;  // 0: the floor, wrapped
        bool fits;
    };
    // If the full width were 400, the boxes would be 410, 300, 160 and 133 wide. 300 needs a size
    // of about 27, above the floor of 20; 160 would need about 14, so the text stops at 20 and
    // wraps.
    const Case cases[] = {
        {"room to spare", full + 10, 60, 20, 36, true},
        {"a little short", full * 3 / 4, 60, 20, -1, true},
        {"short, but wrapping helps", full * 2 / 5, 200, 20, 0, true},
        {"too short and too low even wrapped", full / 3, 30, 20, 0, false},
    };
    for (const Case& c : cases) {
        const FittedText fitted =
            FitText(Fonts(), kText, {36, false, false, 0}, {c.boxWidth, c.boxHeight}, c.floor);
        // Text that does not fit may stick out of its box, so its width is left unchecked.
        if (c.fits) {
            EXPECT_LE(fitted.block.width, c.boxWidth) << c.what;
        }
        EXPECT_EQ(fitted.fits, c.fits) << c.what;
        if (c.expectSize > 0) {
            EXPECT_EQ(fitted.style.pixelSize, c.expectSize) << c.what;
        }
        if (c.expectSize < 0) {
            EXPECT_LT(fitted.style.pixelSize, 36) << c.what;
            // One pixel larger already overflows the box, which proves that the shrinking stopped
            // as early as it could.
            EXPECT_GT(WidthAt(kText, fitted.style.pixelSize + 1), c.boxWidth)
                << c.what << ": no larger size fits";
            EXPECT_FALSE(fitted.style.wrap) << c.what;
        }
        if (c.expectSize == 0) {
            EXPECT_EQ(fitted.style.pixelSize, c.floor) << c.what;
            EXPECT_TRUE(fitted.style.wrap) << c.what;
            EXPECT_GT(fitted.block.lines.size(), 1u) << c.what;
        }
    }
}

TEST(TextFit, OneLineIsNotJudgedByItsLineSpacingButSeveralMustFitTheHeight) {
    // The size of 36 is more than the box height of 20, yet it is kept: for a single line only the
    // width counts.
    const FittedText line = FitText(Fonts(), "Start", {36, false, false, 0}, {400, 20}, 20);
    EXPECT_TRUE(line.fits);
    EXPECT_EQ(line.style.pixelSize, 36);

    const FittedText lines = FitText(Fonts(), "one two three four five six seven eight nine ten",
                                     {24, false, true, 0}, {120, 60}, 12);
    EXPECT_TRUE(lines.fits);
    EXPECT_LT(lines.style.pixelSize, 24) << "shrunk until its lines fit the height";
    EXPECT_LE(lines.block.height, 60);
    EXPECT_LE(lines.block.width, 120);
}

TEST(TextFit, ABoxWithoutSizeLeavesTheTextAsItIs) {
    // A box of zero by zero sets no limit, so the text neither shrinks towards the floor of 10 nor
    // wraps.
    const FittedText fitted = FitText(Fonts(), "A long label with no box", {30, true, false, 0}, {0, 0}, 10);
    EXPECT_TRUE(fitted.fits);
    EXPECT_EQ(fitted.style.pixelSize, 30);
    EXPECT_EQ(fitted.block.lines.size(), 1u);
}

}  // namespace
}  // namespace engine
