/*
 * Passes a scene's load, enter, leave and unload on to the UI manager and keeps no state. Only
 * loading hands over the scene's id; the other calls name no scene, so they must follow the load
 * they belong to.
 */
#include "scenes/scene.h"

#include <string>

#include "engine/core/log.h"
#include "ui/ui_mgr.h"

namespace Framework::Scene {

bool Scene::OnEvent(std::uint32_t uID, const SceneParam*, const SceneParam*) {
    return uID == static_cast<std::uint32_t>(SceneMsgID::INTROSCENE_MSG_);
}

bool Scene::OnLoad() {
    if (!UI::UIMgr::Instance().OnLoadUI(GetSceneID())) {
        engine::LogError(std::string(SceneIDString(GetSceneID())) + " Scene UI Load fail!!");
        return false;
    }
    engine::LogInfo(std::string(SceneIDString(GetSceneID())) + " Scene UI Load OK");
    return true;
}

void Scene::OnUnLoad() {
    UI::UIMgr::Instance().UnLoadUI();
}

bool Scene::OnEnter() {
    return UI::UIMgr::Instance().OnEnter();
}

void Scene::OnLeave() {
    UI::UIMgr::Instance().OnLeave();
}

}  // namespace Framework::Scene
