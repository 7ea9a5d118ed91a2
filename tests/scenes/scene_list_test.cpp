// The scene list is the one place a scene is written: each row gives the scene manager its scene
// and the UI manager its screen, and names the scene in log lines.
#include "app/define/scene_list.h"

#include <gtest/gtest.h>

#include <string>

#include "scenes/scene_mgr.h"
#include "tests/ui/game_session.h"
#include "ui/ui_base.h"
#include "ui/ui_mgr.h"

namespace scenes_test {
namespace {

using Framework::Scene::kSceneList;
using Framework::Scene::SceneID;
using Framework::Scene::SceneListRow;
using ui_test::GameSession;

TEST(SceneList, EveryRowBecomesASceneAndAScreenOfItsClasses) {
    GameSession game;
    for (const SceneListRow& row : kSceneList) {
        SCOPED_TRACE(std::string(row.name));
        Framework::Scene::Scene* scene = game.Scenes().FindScene(row.id);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->TypeName(), row.sceneClass);
        Framework::UI::UIBase* screen = game.UI().FindUI(row.id);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->UIID(), row.screenClass);
        EXPECT_EQ(screen->GetSceneID(), row.id);
    }
}

TEST(SceneList, NamesComeFromTheRowsAndTheTwoEnds) {
    EXPECT_EQ(Framework::Scene::SceneIDString(SceneID::NONE), "NONE");
    EXPECT_EQ(Framework::Scene::SceneIDString(SceneID::STAGE), "STAGE");
    EXPECT_EQ(Framework::Scene::SceneIDString(SceneID::SCENE_MAX), "SCENE_MAX");
}

}  // namespace
}  // namespace scenes_test
