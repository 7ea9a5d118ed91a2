// Fonts that are missing or broken are one log line each, and text still shows: in the fonts that
// work, or as boxes when none does. A missing texture's checks are in renderer_test.cpp.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/render/render_fixture.h"

namespace engine {
namespace {

using namespace render_test;

// Lit pixels (text is white on the black canvas) inside a canvas rectangle, and how far right they reach.
struct Ink {
    int pixels = 0;
    float right = -1e9f;
};
Ink InkIn(const RenderFixture& fixture, const Rect& area) {
    Ink ink;
    for (float y = area.y; y < area.y + area.height; y += 1.0f) {
        for (float x = area.x; x < area.x + area.width; x += 1.0f) {
            if (fixture.PixelAt({x, y}).r <= 128) continue;
            ++ink.pixels;
            ink.right = std::max(ink.right, x);
        }
    }
    return ink;
}

struct FontCase {
    const char* name;
    std::vector<std::string> files;  // in Fonts/: "Broken*" ones hold no font, others link the bundled one
    std::vector<std::string> lines;  // what the log says, once each
};

TEST(RenderMissingFonts, BrokenOrMissingFontsAreOneLineEachAndTextStillShows) {
    const FontCase cases[] = {
        {"no font folder", {}, {"FAILED FontLibrary: no usable font files"}},
        {"only a broken file",
         {"Broken-Regular.ttf"},
         {"Broken-Regular.ttf is not a font", "no usable font files"}},
        {"a broken file beside a good one",
         {"Broken-Regular.ttf", "NotoSans-Regular.ttf"},
         {"Broken-Regular.ttf is not a font"}},
    };
    for (const FontCase& c : cases) {
        LogCapture log;
        RenderFixture fixture;
        std::filesystem::remove(fixture.Root() / "Fonts");  // the bundled fonts' link
        if (!c.files.empty()) std::filesystem::create_directory(fixture.Root() / "Fonts");
        for (const std::string& file : c.files) {
            if (file.starts_with("Broken")) {
                std::ofstream(fixture.Root() / "Fonts" / file) << "not a font";
            } else {
                std::filesystem::create_symlink(
                    std::filesystem::path(NUKLETS_SOURCE_DIR) / "assets" / "Fonts" / file,
                    fixture.Root() / "Fonts" / file);
            }
        }
        fixture.Build(R"(<node name="ui"><Canvas/>
              <node name="a" position="0,100" size="600,60"><Text text="MMMM MMMM" size="40" align="left"/></node>
              <node name="b" position="0,-100" size="600,60"><Text text="Hello" size="40" align="center"/></node>
            </node>)");
        for (int i = 0; i < 3; ++i) fixture.Frame();
        const Ink a = InkIn(fixture, {-300, 70, 600, 60});
        EXPECT_GT(a.pixels, 300) << c.name;
        EXPECT_GT(a.right, -100.0f) << c.name << ": both words show";
        EXPECT_LT(a.right, 150.0f) << c.name << ": and not much more";
        EXPECT_GT(InkIn(fixture, {-300, -130, 600, 60}).pixels, 100) << c.name;
        for (const std::string& line : c.lines) EXPECT_EQ(log.Count(line), 1u) << c.name << ": " << line;
        EXPECT_EQ(log.Count("FAILED"), c.lines.size()) << c.name;
    }
}

}  // namespace
}  // namespace engine
