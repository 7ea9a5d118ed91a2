#include "scenes/game_scenes.h"

namespace Framework::Scene {
namespace {

constexpr std::uint32_t MessageId(SceneMsgID message) {
    return static_cast<std::uint32_t>(message);
}

}  // namespace

// Each scene takes its own message besides the common ones of the base.
bool CIScene::OnEvent(std::uint32_t uID, const SceneParam* param1, const SceneParam* param2) {
    return uID == MessageId(SceneMsgID::CISCENE_MSG_) || Scene::OnEvent(uID, param1, param2);
}

bool StageScene::OnEvent(std::uint32_t uID, const SceneParam* param1, const SceneParam* param2) {
    return uID == MessageId(SceneMsgID::STAGESCENE_MSG_) || Scene::OnEvent(uID, param1, param2);
}

bool GameScene::OnEvent(std::uint32_t uID, const SceneParam* param1, const SceneParam* param2) {
    return uID == MessageId(SceneMsgID::GAMESCENE_MSG_) || Scene::OnEvent(uID, param1, param2);
}

}  // namespace Framework::Scene
