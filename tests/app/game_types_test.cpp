// The game's types register beside their classes; the game entry hands them all over in one go.
#include "app/game_types.h"

#include <gtest/gtest.h>

#include <string_view>

#include "engine/object/type_registry.h"
#include "stage/ui_popup_menu.h"

namespace app_test {
namespace {

TEST(GameTypes, EveryClassThatRegistersBesideItselfIsHandedOver) {
    engine::TypeRegistry types;
    ASSERT_TRUE(Framework::GameTypes::RegisterAll(types));
    EXPECT_EQ(types.Count(), Framework::GameTypes::Count());
    // One of each kind, from each folder that has types: a scene, the screens, popups, components.
    for (std::string_view name :
         {"Framework.Scene.GameScene", "Framework.UI.UICI", "Framework.UI.UIGame", "Framework.UI.UIPopupMenu",
          "Framework.UI.UIPopupFail", "Framework.UI.UILocalize", "Framework.Unit.GameUnit",
          "Framework.Play.AutoPlayer", "Framework.GameApp.GameApp"}) {
        EXPECT_TRUE(types.Contains(name)) << name;
    }
}

TEST(GameTypes, AFailureIsReportedAndTheOtherTypesStillRegister) {
    engine::TypeRegistry types;
    ASSERT_TRUE(types.Register<Framework::UI::UIPopupMenu>());
    EXPECT_FALSE(Framework::GameTypes::RegisterAll(types)) << "the menu is there twice";
    EXPECT_EQ(types.Count(), Framework::GameTypes::Count());
}

}  // namespace
}  // namespace app_test
