/*
 * Checks that text can be drawn in the game's ten languages, stays inside its rectangle, and is
 * rasterized again only when needed in the cases tried. Font coverage is checked character by
 * character against the font library. The other tests draw labels through the renderer and judge
 * the result by counting bright pixels in chosen areas, or by how far the renderer's rasterization
 * counter has moved. That counter is a running total, so each test compares it with a value it
 * saved earlier.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "engine/render/font_library.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/render/render_fixture.h"

namespace engine {
namespace {

using render_test::RenderFixture;

// The language code doubles as the label's node name and as the tag in failure messages.
struct Sample {
    const char* language;
    const char* text;
};

// One of the game's own texts (the credits line) in each of its ten languages.
constexpr Sample kSamples[] = {
    {"en", "Nuklets by Quillmarsh. Music, art and texts made for this game."},
    {"ko", "뉴클릿 – Quillmarsh 제작. 음악, 그림, 글은 이 게임을 위해 만들었습니다."},
    {"ja", "ヌクレット – Quillmarsh制作。音楽・イラスト・文章はこのゲームのために作られました。"},
    {"zh_hans", "核宝，由 Quillmarsh 制作。音乐、美术和文字均为本游戏原创。"},
    {"zh_hant", "核寶，由 Quillmarsh 製作。音樂、美術和文字均為本遊戲原創。"},
    {"es", "Nuklets, de Quillmarsh. Música, arte y textos creados para este juego."},
    {"ru", "«Нуклеты» от Quillmarsh. Музыка, графика и тексты созданы для этой игры."},
    {"pt", "Nuklets, da Quillmarsh. Música, arte e textos criados para este jogo."},
    {"th", "นิวเคลต โดย Quillmarsh ดนตรี ภาพ และข้อความสร้างขึ้นสำหรับเกมนี้"},
    {"vi", "Nuklets do Quillmarsh thực hiện. Nhạc, hình ảnh và nội dung được tạo riêng cho trò chơi."},
};

// Decodes UTF-8 into code points. It expects well-formed input: continuation bytes are neither
// checked nor bounded by the end of the string.
std::u32string Codepoints(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The shift leaves just the payload bits of the lead byte. For "ú" (C3 BA) the length is 2
        // and the mask 0x1F, giving 3; adding the low six bits of BA gives 3 * 64 + 0x3A = U+00FA.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.push_back(c);
        i += length;
    }
    return out;
}

// Lit pixels (text is white on the black canvas) inside a canvas rectangle.
int LitPixels(const RenderFixture& fixture, const Rect& area) {
    int lit = 0;
    // Samples one point per unit, starting on the lower left edge and stopping short of the upper
    // and right ones, so areas that touch do not count a point twice.
    for (float y = area.y; y < area.y + area.height; y += 1.0f) {
        for (float x = area.x; x < area.x + area.width; x += 1.0f) {
            // Text edges are blended with the black behind them; a pixel counts when its red
            // channel is above half.
            if (fixture.PixelAt({x, y}).r > 128) ++lit;
        }
    }
    return lit;
}

TEST(UiText, TheBundledFontsHaveEveryCharacterOfEachLanguage) {
    FontLibrary fonts(std::filesystem::path(NUKLETS_SOURCE_DIR) / "assets" / "Fonts");
    ASSERT_FALSE(fonts.Empty());
    for (const Sample& sample : kSamples) {
        for (char32_t c : Codepoints(sample.text)) {
            bool provided = false;
            // One face that has the character is enough. Once it is found, the remaining faces are
            // no longer asked.
            for (int face : fonts.FallbackOrder(false)) provided = provided || fonts.Provides(face, c);
            EXPECT_TRUE(provided) << sample.language << " U+" << std::hex << static_cast<unsigned>(c);
        }
    }
}

TEST(UiText, DrawsEachLanguageWrappedInItsRectangle) {
    RenderFixture fixture;
    Node* canvas = fixture.Build(R"(<node name="ui"><Canvas/></node>)");
    for (std::size_t i = 0; i < std::size(kSamples); ++i) {
        Node* label = fixture.World().CreateNode(kSamples[i].language, canvas);
        RectTransform& rect = RectTransform::Of(*label);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta({600.0f, 130.0f});
        // Two columns of five, filled downwards from y = 280 in steps of 140. Label 7, for
        // example, goes to the right column at 280 - 140 * 2 = 0. The boxes are 600 by 130, which
        // leaves gaps of 30 between columns and 10 between rows. The checking loop repeats this
        // formula, so the two must change together.
        label->SetLocalPosition({i < 5 ? -315.0f : 315.0f, 280.0f - 140.0f * static_cast<float>(i % 5)});
        Text* text = label->AddComponent<Text>();
        text->SetText(kSamples[i].text);
        text->SetSize(26);
        text->SetWrap(true);
    }
    fixture.Frame();
    EXPECT_TRUE(fixture.GetRenderer().SaveScreenshot(std::filesystem::path(NUKLETS_BINARY_DIR) /
                                                     "text_languages.png"));
    for (std::size_t i = 0; i < std::size(kSamples); ++i) {
        const Vec2 centre{i < 5 ? -315.0f : 315.0f, 280.0f - 140.0f * static_cast<float>(i % 5)};
        const int lit = LitPixels(fixture, {centre.x - 300.0f, centre.y - 65.0f, 600.0f, 130.0f});
        EXPECT_GT(lit, 1500) << kSamples[i].language;
        // Wrapped: nothing spills beside the rectangle.
        EXPECT_EQ(LitPixels(fixture, {centre.x + 301.0f, centre.y - 65.0f, 8.0f, 130.0f}), 0)
            << kSamples[i].language;
    }
}

TEST(UiText, AnUnchangedLabelIsSetOnce) {
    RenderFixture fixture;
    Node* root = fixture.Build(R"(
        <node name="ui"><Canvas/><node name="score" size="300,60"><Text text="12345" size="40" align="center"/></node></node>)");
    Text* score = root->FindChild("score")->GetComponent<Text>();
    // Saved before the first frame, so the label's initial rasterization is the one expected after
    // five frames.
    const std::size_t before = fixture.GetRenderer().LabelRasterizations();
    for (int i = 0; i < 5; ++i) fixture.Frame();
    EXPECT_EQ(fixture.GetRenderer().LabelRasterizations(), before + 1);
    EXPECT_GT(LitPixels(fixture, {-150, -30, 300, 60}), 200);

    score->SetColor({1.0f, 0.0f, 0.0f, 0.5f});  // a fade: drawn tinted, not set again
    score->GetNode().SetLocalScale({1.5f, 1.5f});
    fixture.Frame();
    EXPECT_EQ(fixture.GetRenderer().LabelRasterizations(), before + 1);
    score->SetText("12346");
    fixture.Frame();
    // Setting the same text again costs nothing: of the two SetText calls, the first alone moves
    // the counter.
    score->SetText("12346");
    fixture.Frame();
    EXPECT_EQ(fixture.GetRenderer().LabelRasterizations(), before + 2);
}

TEST(UiText, ALabelTooLongForItsRectangleShrinksIntoItAndIsSetAgainWhenTheRectangleChanges) {
    RenderFixture fixture;
    Node* root = fixture.Build(R"(
        <node name="ui"><Canvas/>
          <node name="start" size="300,80"><Text text="Нажмите, чтобы начать" size="36" align="center" bold="true"/></node>
        </node>)");
    Node* start = root->FindChild("start");
    fixture.Frame();
    // Saved after the first frame, so it already includes the label's first setting, and a further
    // one can come only from the resize.
    const std::size_t set = fixture.GetRenderer().LabelRasterizations();
    EXPECT_GT(LitPixels(fixture, {-150, -40, 300, 80}), 500);
    // The box reaches from -150 to 150; the two strips are the 40 units just outside it on either
    // side.
    EXPECT_EQ(LitPixels(fixture, {150, -40, 40, 80}) + LitPixels(fixture, {-190, -40, 40, 80}), 0)
        << "nothing past the rectangle's sides";

    // The text, its size and its style stay as they were, so the narrower rectangle alone must
    // cause the new setting.
    RectTransform::Of(*start).SetSizeDelta({200.0f, 80.0f});
    fixture.Frame();
    EXPECT_EQ(fixture.GetRenderer().LabelRasterizations(), set + 1) << "set again for the narrower box";
    EXPECT_GT(LitPixels(fixture, {-100, -40, 200, 80}), 300);
    EXPECT_EQ(LitPixels(fixture, {100, -40, 60, 80}) + LitPixels(fixture, {-160, -40, 60, 80}), 0);
    fixture.Frame();
    EXPECT_EQ(fixture.GetRenderer().LabelRasterizations(), set + 1) << "and kept while it stays";
}

TEST(UiText, AlignsInsideItsRectangle) {
    RenderFixture fixture;
    fixture.Build(R"(
        <node name="ui"><Canvas/>
          <node name="left" position="0,100" size="600,60"><Text text="MMM" size="40" align="left"/></node>
          <node name="right" position="0,-100" size="600,60"><Text text="MMM" size="40" align="right"/></node>
        </node>)");
    fixture.Frame();
    // Both boxes span x from -300 to 300. The outer 100 units at each end are compared: the
    // aligned end must hold text and the opposite end none.
    EXPECT_GT(LitPixels(fixture, {-300, 70, 100, 60}), 100);
    EXPECT_EQ(LitPixels(fixture, {200, 70, 100, 60}), 0);
    EXPECT_EQ(LitPixels(fixture, {-300, -130, 100, 60}), 0);
    EXPECT_GT(LitPixels(fixture, {200, -130, 100, 60}), 100);
}

}  // namespace
}  // namespace engine
