// Scene messages: which scene takes which message, and how scene events compare.
#include "scenes/scene_event.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "scenes/game_scenes.h"
#include "scenes/scene_mgr.h"
#include "tests/ui/game_session.h"

namespace ui_test {
namespace {

using namespace Framework::Scene;

// Covers scene messages at three levels. Scenes are first asked directly which message numbers
// they take, then the manager passes messages to the current scene of a running session, and
// finally SceneEvent values are compared through their operators and their hash. The tests share
// no state; only the second needs a game session.
TEST(SceneMessages, EachSceneTakesItsOwnMessageAndTheCommonOne) {
    CIScene logo;
    IntroScene title;
    StageScene map;
    GameScene play;
    struct Case {
        Scene* scene;
        std::vector<std::uint32_t> taken;
    };
    // Message 2 is the common one. The loop below also tries 0 and 5, which no scene takes, so a
    // scene that accepted everything would fail.
    const Case cases[] = {{&logo, {1, 2}}, {&title, {2}}, {&map, {2, 3}}, {&play, {2, 4}}};
    for (const Case& c : cases) {
        for (std::uint32_t message = 0; message <= 5; ++message) {
            const bool expected = std::find(c.taken.begin(), c.taken.end(), message) != c.taken.end();
            EXPECT_EQ(c.scene->OnEvent(message, nullptr, nullptr), expected)
                << c.scene->TypeName() << " message " << message;
        }
    }
}

TEST(SceneMessages, TheManagerDeliversToTheCurrentSceneAndADelayedOneAtOnce) {
    GameSession game;
    game.ReachTitle();
    SceneMgr& scenes = game.Scenes();
    // The title is the current scene after ReachTitle, so the answers match its row in the test
    // above: 2 is taken, 3 is not.
    EXPECT_TRUE(scenes.SendSceneEvent(2, nullptr, nullptr));
    EXPECT_FALSE(scenes.SendSceneEvent(3, nullptr, nullptr)) << "the title does not take the map's message";
    EXPECT_TRUE(scenes.SendDelaySceneEvent(5.0f, 3, nullptr, nullptr)) << "true whatever the scene answered";
}

// A parameter that is nothing but its text. Two Words with the same text are different objects,
// which shows whether a comparison goes by text or by pointer.
class Word final : public SceneParam {
public:
    explicit Word(std::string text) : _text(std::move(text)) {}
    std::string ToText() const override { return _text; }

private:
    std::string _text;
};

TEST(SceneEvents, EventsDueWithinTheSmallestDelayCompareByMessageThenParameters) {
    const SceneParamPtr apple = std::make_shared<Word>("apple");
    const SceneParamPtr otherApple = std::make_shared<Word>("apple");
    const SceneParamPtr pear = std::make_shared<Word>("pear");
    struct Case {
        const char* what;
        SceneEvent a, b;
        // Each result has its own column because none follows from the others: with a parameter on
        // the left only, both < and > hold, and with the sides swapped neither does.
        bool equal, less, greater;
    };
    // The parameter rules are the same for < and >: a present parameter orders first both ways.
    const Case cases[] = {
        {"0.02 s apart, same message and parameters",
         {1.0f, 3, apple, nullptr},
         {1.02f, 3, apple, nullptr},
         true,
         false,
         false},
        {"equal parameters by text",
         {1.0f, 3, apple, nullptr},
         {1.0f, 3, otherApple, nullptr},
         true,
         false,
         false},
        {"0.04 s apart: by time", {1.04f, 1, apple, nullptr}, {1.0f, 3, apple, nullptr}, false, false, true},
        {"due together: by message",
         {1.0f, 2, apple, nullptr},
         {1.01f, 3, apple, nullptr},
         false,
         true,
         false},
        {"then a present first parameter",
         {1.0f, 3, pear, nullptr},
         {1.0f, 3, nullptr, nullptr},
         false,
         true,
         true},
        {"an absent first parameter",
         {1.0f, 3, nullptr, nullptr},
         {1.0f, 3, pear, nullptr},
         false,
         false,
         false},
        {"then a present second parameter",
         {1.0f, 3, apple, pear},
         {1.0f, 3, apple, nullptr},
         false,
         true,
         true},
    };
    // Times 0.02 s apart count as equal and 0.04 s apart do not, so the message and the parameters
    // decide only in the first case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
        EXPECT_EQ(c.a < c.b, c.less);
        EXPECT_EQ(c.a > c.b, c.greater);
    }
    SceneEvent moved(1.0f, 3, apple, nullptr);
    const std::size_t before = moved.GetHashCode();
    // Only the time changes here, from 1.0 to 2.5, so the new hash must come from the time.
    moved.SetSceneEventInfo(2.5f, 3, apple, nullptr);
    EXPECT_NE(moved.GetHashCode(), before) << "the hash follows the fields";
    // The other "apple" object gives the same hash, in keeping with == treating equal texts as
    // equal.
    EXPECT_EQ(moved.GetHashCode(), SceneEvent(2.5f, 3, otherApple, nullptr).GetHashCode());
}

}  // namespace
}  // namespace ui_test
