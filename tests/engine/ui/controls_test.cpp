/*
 * Drives a slider, a dropdown and a scroll view with scripted touches and checks what they report
 * and draw. Each test builds its own markup, registers a listener, and runs a frame before the
 * first touch. Touch() then plays a path at one point per frame, so a control can react to the
 * press, each move and the lift separately. Expected numbers follow from the sizes in the markup,
 * with the canvas origin at the centre.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/engine/render/render_fixture.h"

namespace engine {
namespace {

using render_test::RenderFixture;

// Presses at the first point, moves through the others and lifts at the last, with a frame after
// each step. A path of one point is a tap. The path must not be empty, since its first point is
// read without a check.
void Touch(RenderFixture& fixture, std::initializer_list<Vec2> path) {
    Input& input = *Input::Active();
    auto point = path.begin();
    input.InjectTouchDown(0, *point);
    fixture.Frame();
    for (++point; point != path.end(); ++point) {
        input.InjectTouchMove(0, *point);
        fixture.Frame();
    }
    input.InjectTouchUp(0, *(path.end() - 1));
    fixture.Frame();
}

TEST(UiControls, ASliderFollowsTheTouchAndShowsItsValue) {
    RenderFixture fixture;
    Node* root = fixture.Build(R"(
        <node name="ui"><Canvas/>
          <node name="volume" size="400,40">
            <Image color="#202020"/>
            <Slider min="0" max="10" value="5" wholeNumbers="true" fill="fill" handle="knob"/>
            <node name="fill"><Image type="filled" color="#00ff00"/></node>
            <node name="knob" size="20,40"><Image color="#ff0000"/></node>
          </node>
        </node>)");
    Slider* slider = root->FindInSubtree("volume")->GetComponent<Slider>();
    std::vector<float> heard;
    slider->AddValueChangedListener([&](float value) { heard.push_back(value); });
    fixture.Frame();
    // The slider has passed its value on to the fill image: 5 on a range of 0 to 10 is one half.
    EXPECT_EQ(root->FindInSubtree("fill")->GetComponent<Image>()->FillAmount(), 0.5f);

    // The slider is 400 wide and centred, so x = -100 is a quarter of the way along: 100 / 400 *
    // 10 = 2.5. The press alone already sets a value, and x = 300 is held at the maximum.
    Touch(fixture, {{-100, 0}, {100, 0}, {300, 0}});  // 2.5 -> 3, then 7.5 -> 8, then past the end
    EXPECT_EQ(heard, (std::vector<float>{3.0f, 8.0f, 10.0f}));
    EXPECT_EQ(slider->Value(), 10.0f);
    EXPECT_EQ(fixture.PixelAt({190, 0}), render_test::kRed);  // the knob at the right end
    EXPECT_EQ(fixture.PixelAt({0, 0}), render_test::kGreen);  // all filled
}

TEST(UiControls, ADropdownOpensItsListAndReportsTheChoice) {
    RenderFixture fixture;
    Node* root = fixture.Build(R"(
        <node name="ui"><Canvas sortingOrder="10"/>
          <node name="language" position="0,100" size="300,60">
            <Image color="#ffffff"/>
            <Dropdown value="1" itemHeight="50">
              <Option text="English"/><Option text="한국어"/><Option text="ไทย"/>
            </Dropdown>
            <node name="caption"><Text color="#000000"/></node>
          </node>
        </node>)");
    Dropdown* dropdown = root->FindInSubtree("language")->GetComponent<Dropdown>();
    std::vector<int> heard;
    dropdown->AddValueChangedListener([&](int value) { heard.push_back(value); });
    fixture.Frame();
    Text* caption = root->FindInSubtree("caption")->GetComponent<Text>();
    // Options count from zero, so value 1 is the second one. The caption node has no text in the
    // markup; the dropdown fills it in.
    EXPECT_EQ(caption->GetText(), "한국어");

    Touch(fixture, {{0, 100}});
    ASSERT_TRUE(dropdown->IsShown());
    // Rows of 50 below the box, whose bottom is at 70: the third spans -30 down to -80.
    Touch(fixture, {{0, -55}});
    EXPECT_FALSE(dropdown->IsShown());
    // The single entry shows that the starting value was not reported, although it did set the
    // caption.
    EXPECT_EQ(heard, (std::vector<int>{2}));
    EXPECT_EQ(caption->GetText(), "ไทย");

    Touch(fixture, {{0, 100}});
    Touch(fixture, {{500, -300}});  // a touch beside the list closes it and chooses nothing
    EXPECT_FALSE(dropdown->IsShown());
    EXPECT_EQ(dropdown->Value(), 2);
    dropdown->SetValue(0);
    // A value set from code is reported like a chosen one, and the touch beside the list added
    // nothing.
    EXPECT_EQ(heard, (std::vector<int>{2, 0}));
}

TEST(UiControls, AScrollViewMovesItsContentByDragAndWheelAndClipsIt) {
    RenderFixture fixture;
    Node* root = fixture.Build(R"(
        <node name="ui"><Canvas/>
          <node name="list" size="300,200">
            <Image color="#000040"/>
            <ScrollView/>
            <node name="Content" anchor="0.5,1" pivot="0.5,1" size="300,600">
              <node name="top" anchor="0.5,1" pivot="0.5,1" size="300,100"><Image color="#ff0000"/></node>
              <node name="row" anchor="0.5,1" pivot="0.5,1" position="0,-100" size="300,100">
                <Image color="#00ff00"/><Button/>
              </node>
              <node name="far" anchor="0.5,1" pivot="0.5,1" position="0,-400" size="300,100"><Image color="#0000ff"/></node>
            </node>
          </node>
        </node>)");
    Node* content = root->FindInSubtree("Content");
    ScrollView* scroll = root->FindInSubtree("list")->GetComponent<ScrollView>();
    int clicks = 0;
    root->FindInSubtree("row")->GetComponent<Button>()->AddClickListener([&] { ++clicks; });
    fixture.Frame();
    // The list shows y from -100 to 100. At rest the red row fills the upper half and the green
    // row the lower half, and the content continues below the edge.
    EXPECT_EQ(fixture.PixelAt({0, 60}), render_test::kRed);
    EXPECT_EQ(fixture.PixelAt({0, -50}), render_test::kGreen);
    EXPECT_EQ(fixture.PixelAt({0, -150}), render_test::kBlack);  // below the viewport: clipped

    // Drag up by 250: past the threshold, so the drag scrolls and the row under the finger is not clicked.
    Touch(fixture, {{0, -80}, {0, -40}, {0, 170}});
    EXPECT_EQ(clicks, 0);
    // The finger went from -80 to 170, and the content follows it one to one: 250 units.
    EXPECT_FLOAT_EQ(content->LocalPosition().y, 250.0f);
    // The blue row starts 400 below the content's top, which is now at 100 + 250 = 350, so it
    // covers -50 down to -150.
    EXPECT_EQ(fixture.PixelAt({0, -80}), render_test::kBlue);

    // InjectWheel carries no position, so the pointer is placed over the list first.
    Input::Active()->InjectPointerMove({0, 0});
    Input::Active()->InjectWheel(
        -10.0f);  // far past the end: stops with the content's bottom at the viewport's
    fixture.Frame();
    // The furthest offset is the content's height less the view's: 600 - 200 = 400. A vertical
    // position of 1 therefore means the end of the list.
    EXPECT_FLOAT_EQ(content->LocalPosition().y, 400.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalPosition(), 1.0f);
    Input::Active()->InjectWheel(1.0f);
    fixture.Frame();
    // One wheel step is 60 units, and a positive one goes back towards the top: 400 - 60 = 340.
    EXPECT_FLOAT_EQ(content->LocalPosition().y, 340.0f);
}

}  // namespace
}  // namespace engine
