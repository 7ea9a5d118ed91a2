// Framework::Scene::SceneID, SceneMsgID and the scene list: the four logical scenes of the game,
// switched inside the one engine scene. The list is the one place a scene is written: the scene
// manager makes a scene per row, the UI manager the row's screen, and the log names come from it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Framework::Scene {

enum class SceneID : std::int32_t { NONE = 0, CI = 1, INTRO = 2, STAGE = 3, GAME = 4, SCENE_MAX = 5 };

enum class SceneMsgID : std::int32_t {
    SCENEMSG_NONE = 0,
    CISCENE_MSG_ = 1,
    INTROSCENE_MSG_ = 2,
    STAGESCENE_MSG_ = 3,
    GAMESCENE_MSG_ = 4,
    SCENEMSG_MAX = 5
};

struct SceneListRow {
    SceneID id;
    std::string_view name;         // the member name; log lines name scenes this way
    std::string_view sceneClass;   // the scene's type name
    SceneMsgID message;            // the message the scene takes besides the common ones
    std::string_view screenClass;  // the screen's type name; its template is "Prefabs/UI/" + the last part
};

inline constexpr std::array kSceneList{
    SceneListRow{SceneID::CI, "CI", "Framework.Scene.CIScene", SceneMsgID::CISCENE_MSG_, "Framework.UI.UICI"},
    SceneListRow{SceneID::INTRO, "INTRO", "Framework.Scene.IntroScene", SceneMsgID::INTROSCENE_MSG_,
                 "Framework.UI.UIIntro"},
    SceneListRow{SceneID::STAGE, "STAGE", "Framework.Scene.StageScene", SceneMsgID::STAGESCENE_MSG_,
                 "Framework.UI.UIStage"},
    SceneListRow{SceneID::GAME, "GAME", "Framework.Scene.GameScene", SceneMsgID::GAMESCENE_MSG_,
                 "Framework.UI.UIGame"},
};

// The row of a scene id; rows are in id order from CI on.
constexpr const SceneListRow& SceneRow(SceneID id) {
    return kSceneList[static_cast<std::size_t>(id) - static_cast<std::size_t>(SceneID::CI)];
}
constexpr bool IsListedScene(SceneID id) {
    return id >= SceneID::CI && id < SceneID::SCENE_MAX;
}

// The member name ("CI", "STAGE"), "NONE" and "SCENE_MAX" included.
constexpr std::string_view SceneIDString(SceneID id) {
    if (id == SceneID::NONE) return "NONE";
    if (id == SceneID::SCENE_MAX) return "SCENE_MAX";
    return IsListedScene(id) ? SceneRow(id).name : std::string_view();
}

namespace SceneListChecks {
constexpr bool RowsInIdOrder() {
    for (std::size_t i = 0; i < kSceneList.size(); ++i) {
        if (static_cast<std::size_t>(kSceneList[i].id) != i + static_cast<std::size_t>(SceneID::CI))
            return false;
    }
    return true;
}
static_assert(RowsInIdOrder() && kSceneList.size() + 1 == static_cast<std::size_t>(SceneID::SCENE_MAX),
              "one row per scene id, in id order");
}  // namespace SceneListChecks

}  // namespace Framework::Scene
