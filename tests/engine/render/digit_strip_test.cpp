// The bundled faces at the sizes the screens use compose their digits (a strip is made only when
// it sets every digit pair to SDL_ttf's very pixels; at a few small sizes it is not, and those
// labels are set by SDL_ttf as before), and a composed number is as wide and as tall as the
// layout sets it.
#include "engine/render/digit_strip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/font_library.h"
#include "engine/render/text_layout.h"

namespace engine {
namespace {

FontLibrary& Fonts() {
    static FontLibrary fonts(std::filesystem::path(NUKLETS_SOURCE_DIR) / "assets" / "Fonts");
    return fonts;
}

TEST(DigitStrip, BundledFacesComposeNumbersAsTheLayoutSetsThem) {
    const char* texts[] = {"0", "7", "10", "1234567890", "99999", "1000000"};
    for (bool bold : {false, true}) {
        const int face = Fonts().FaceFor(U'0', bold);
        for (int size : {14, 16, 28, 32, 36, 48, 56, 72}) {
            auto* font = Fonts().Font(face, size);
            ASSERT_NE(font, nullptr);
            PrepareRunFont(font, false);
            const auto strip = DigitStrip::Make(font);
            ASSERT_NE(strip, nullptr) << "bold " << bold << ", size " << size;
            for (const std::string text : texts) {
                const TextBlock block = LayOutText(Fonts(), text, {size, bold, false, 0});
                EXPECT_EQ(strip->Width(text), block.width) << text << " at " << size;
                EXPECT_EQ(strip->Height(), block.height) << text << " at " << size;
            }
        }
    }
}

TEST(DigitStrip, TakesDigitsAlone) {
    struct Case {
        const char* text;
        bool composable;
    };
    const Case cases[] = {{"0", true},      {"0123456789", true}, {"", false},   {"-1", false},
                          {"1,000", false}, {"12 ", false},       {"x2", false}, {"١٢", false}};
    for (const Case& c : cases) EXPECT_EQ(DigitStrip::Composable(c.text), c.composable) << c.text;
}

}  // namespace
}  // namespace engine
