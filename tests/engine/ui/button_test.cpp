/*
 * Checks buttons through injected touches and rendered pixels on a small screen built from markup.
 * A touch is injected into the active Input, the next frame lets the button react, and the test
 * then reads the click count, the pressed state or a pixel. Input is therefore not seen until a
 * frame has run, while Click() acts directly. Positions are canvas units with the origin at the
 * centre and y pointing up.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/render/render_fixture.h"

namespace engine {
namespace {

using render_test::RenderFixture;

// The button is centred on (100, -50) and measures 200 by 80, so it spans x from 0 to 200 and y
// from -90 to -10. The touch points in the tests are chosen against these edges.
constexpr const char* kScreen = R"(
    <node name="ui">
      <Canvas/>
      <node name="btn_start" position="100,-50" size="200,80">
        <Image color="#ffffff"/>
        <Button pressedColor="#808080"/>
        <node name="txt_start"><Text text="Start" size="30" align="center"/></node>
      </node>
    </node>)";

class UiButton : public testing::Test {
protected:
    void SetUp() override {
        _screen = _fixture.Build(kScreen);
        _button = _screen->FindInSubtree("btn_start")->GetComponent<Button>();
        _button->AddClickListener([this] { ++_clicks; });
        // Runs one frame before any touch, so the tests start from a screen that has already been
        // updated and drawn.
        _fixture.Frame();
    }
    // A touch that goes down at `from` in one frame and up at `to` in the next.
    void Tap(Vec2 from, Vec2 to) {
        Input::Active()->InjectTouchDown(3, from);
        _fixture.Frame();
        Input::Active()->InjectTouchUp(3, to);
        _fixture.Frame();
    }

    RenderFixture _fixture;
    // The two pointers refer to nodes and components of the fixture's world and are not owned
    // here.
    Node* _screen = nullptr;
    Button* _button = nullptr;
    int _clicks = 0;
};

TEST_F(UiButton, ATouchThatBeginsAndEndsOnTheButtonClicksIt) {
    Tap({100, -50}, {190, -80});
    EXPECT_EQ(_clicks, 1);
    // The label on top of the button does not take the touch away from it.
    Tap({100, -50}, {100, -50});
    EXPECT_EQ(_clicks, 2);
}

TEST_F(UiButton, TouchesOutsideOrLeavingDoNotClick) {
    Tap({100, 0}, {100, 0});      // just above the button (its top edge is at -10)
    Tap({100, -50}, {300, -50});  // slides off before lifting
    Tap({300, -50}, {100, -50});  // slides on
    EXPECT_EQ(_clicks, 0);
}

TEST_F(UiButton, ShowsThePressedTintWhileHeld) {
    Image* image = _button->GetNode().GetComponent<Image>();
    Input::Active()->InjectTouchDown(1, {100, -50});
    _fixture.Frame();
    EXPECT_TRUE(_button->Pressed());
    // White multiplied by the pressed colour #808080 gives 128 in each channel. The sample point
    // lies on the button, to the left of the centred label.
    EXPECT_EQ(_fixture.PixelAt({50, -50}), (Rgba{128, 128, 128, 255}));
    Input::Active()->InjectTouchUp(1, {100, -50});
    _fixture.Frame();
    EXPECT_FALSE(_button->Pressed());
    EXPECT_EQ(image->Tint(), Color::White());
    EXPECT_EQ(_fixture.PixelAt({50, -50}), (Rgba{255, 255, 255, 255}));
}

TEST_F(UiButton, ANonInteractableButtonDoesNothing) {
    _button->SetInteractable(false);
    Tap({100, -50}, {100, -50});
    EXPECT_EQ(_clicks, 0);
    // The switch also stops a click made from code, not just touches. The listener stays
    // registered, so the click after re-enabling counts.
    _button->Click();
    EXPECT_EQ(_clicks, 0);
    _button->SetInteractable(true);
    _button->Click();
    EXPECT_EQ(_clicks, 1);
}

TEST_F(UiButton, APopupBackdropKeepsTouchesFromTheScreen) {
    // The backdrop has an image but no button. Being on a canvas with a higher sorting order is
    // enough for it to take the touch.
    _fixture.Build(
        R"(<node name="popup"><Canvas sortingOrder="10"/><node name="dim"><Image color="#00000080"/></node></node>)");
    Tap({100, -50}, {100, -50});
    EXPECT_EQ(_clicks, 0);
}

TEST_F(UiButton, RectanglesContainScreenPointsThroughAnchorsAndScale) {
    const RectTransform* rect = _button->GetNode().GetComponent<RectTransform>();
    EXPECT_TRUE(rect->ContainsScreenPoint({1, -89}));
    EXPECT_FALSE(rect->ContainsScreenPoint({-1, -50}));
    Node* corner = _fixture
                       .Build(R"(
        <node name="hud"><Canvas/>
          <node name="pause" anchor="1,1" pivot="1,1" position="-20,-20" size="80,60" scale="2,1"/>
        </node>)")
                       ->FindChild("pause");
    const RectTransform* pause = corner->GetComponent<RectTransform>();
    // Anchored to the upper-right corner (640, 360), 20 units in, twice as wide.
    EXPECT_TRUE(pause->ContainsScreenPoint({619, 339}));
    // The width is 80 * 2 = 160, so x runs from 460 to 620; the height stays 60, so y runs from
    // 280 to 340. The four points lie one unit inside or outside these edges.
    EXPECT_TRUE(pause->ContainsScreenPoint({461, 281}));
    EXPECT_FALSE(pause->ContainsScreenPoint({459, 300}));
    EXPECT_FALSE(pause->ContainsScreenPoint({621, 300}));
}

}  // namespace
}  // namespace engine
