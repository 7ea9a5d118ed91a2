// Framework::Scene::SceneID and SceneMsgID: the four logical scenes of the game, switched inside
// the one engine scene, and the ids of the messages a scene may take.
#pragma once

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

// The member name ("CI", "STAGE"); log lines name scenes this way.
std::string_view SceneIDString(SceneID id);

}  // namespace Framework::Scene
