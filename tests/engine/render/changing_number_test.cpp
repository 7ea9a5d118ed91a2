// A number label set again and again (composed from the font's digits into the pixels and texture
// it keeps) shows exactly what a label showing that number from the start shows: nothing of the
// longer number before it stays behind, and it keeps its colour and scale.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "tests/engine/render/render_fixture.h"

namespace engine {
namespace {

using render_test::RenderFixture;

std::string Label(const std::string& text) {
    return R"(<node name="ui"><Canvas/>
          <node name="score" position="10,0" size="400,80" scale="1.3,1.3"><Text text=")" +
           text + R"(" size="48" color="#ffd040" align="center"/></node></node>)";
}

constexpr const char* kNumbers[] = {"1234567", "99", "100", "7"};

// The frames of one label showing "88888888" and then each number in turn.
std::vector<Bitmap> Changing() {
    std::vector<Bitmap> frames;
    RenderFixture fixture;
    fixture.Build(Label("88888888"));
    fixture.Frame();
    Text* score = fixture.World().FindNode("score")->GetComponent<Text>();
    if (!score) return frames;
    for (const char* number : kNumbers) {
        score->SetText(number);
        fixture.Frame();
        fixture.Frame();  // a tinted label drawn again takes the painter's other path
        frames.push_back(fixture.LastFrame());
    }
    return frames;
}

TEST(RenderChangingNumber, ANumberSetAgainDrawsAsOneSetOnce) {
    const std::vector<Bitmap> changing = Changing();
    ASSERT_EQ(changing.size(), std::size(kNumbers));
    for (std::size_t i = 0; i < changing.size(); ++i) {
        RenderFixture fresh;
        fresh.Build(Label(kNumbers[i]));
        fresh.Frame();
        fresh.Frame();
        const Bitmap& a = changing[i];
        const Bitmap& b = fresh.LastFrame();
        int differing = 0;
        int ink = 0;
        for (int y = 0; y < a.Height(); ++y) {
            for (int x = 0; x < a.Width(); ++x) {
                differing += a.At(x, y) == b.At(x, y) ? 0 : 1;
                ink += a.At(x, y).r > 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0) << kNumbers[i];
        EXPECT_GT(ink, 50) << kNumbers[i];
    }
}

}  // namespace
}  // namespace engine
