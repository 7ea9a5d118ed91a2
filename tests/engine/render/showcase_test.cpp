// A screen made of the game's own pictures and fonts, drawn and saved as showcase.png in the build
// folder for a person to look at; it also proves that the real assets load and draw.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "tests/engine/render/render_fixture.h"

namespace engine {
namespace {

constexpr const char* kShowcase = R"(
<node name="UIShowcase">
  <node name="Canvas">
    <Canvas sortingOrder="0"/>
    <node name="bg"><Image sprite="bg/map"/></node>
    <node name="top" anchor="0.5,1" pivot="0.5,1" position="0,-12" size="1200,80">
      <Image sprite="ui/bar" border="36"/>
      <node name="txt_title" size="600,60"><Text text="Nuklets – ニュークレット – นิวเคลต" size="34" align="center"/></node>
    </node>
    <node name="gauge" position="-300,120" size="408,36">
      <Image sprite="ui/gauge_fill" type="filled" fillAmount="0.65"/>
    </node>
    <node name="ring" position="300,60" size="260,260">
      <Image sprite="ui/gauge_ring_back"/>
      <node name="fill"><Image sprite="ui/gauge_ring_fill" type="filled" fillMethod="radial" fillAmount="0.7"/></node>
    </node>
    <node name="btn_start" position="-220,-160" size="360,110">
      <Image sprite="ui/btn_primary" border="44"/>
      <Button pressedSprite="ui/btn_primary_pressed"/>
      <node name="txt_start"><Text text="Bắt đầu" size="34" align="center" bold="true"/></node>
    </node>
    <node name="btn_close" position="220,-160" size="240,110">
      <Image sprite="ui/btn_danger" border="44"/>
      <Button interactable="false"/>
      <node name="txt_close"><Text text="닫기 / 關閉" size="30" align="center"/></node>
    </node>
  </node>
</node>)";

TEST(RenderShowcase, TheGamesPicturesAndFontsDrawWithoutFailures) {
    LogCapture log;
    render_test::RenderFixture fixture;
    fixture.LinkAssets({"Textures"});
    ASSERT_NE(fixture.Build(kShowcase), nullptr);
    fixture.Frame();
    EXPECT_EQ(log.Count("FAILED"), 0u);
    EXPECT_TRUE(
        fixture.GetRenderer().SaveScreenshot(std::filesystem::path(NUKLETS_BINARY_DIR) / "showcase.png"));
    // The gauge shows its left 65 %: the right end is the map behind it.
    EXPECT_NE(fixture.PixelAt({-300 - 190, 120}), fixture.PixelAt({-300 + 190, 120}));
}

}  // namespace
}  // namespace engine
