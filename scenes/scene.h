// Framework::Scene::Scene: a logical scene, a component on the scene manager's node. Its life
// cycle is its screen's: the UI manager loads, enters, leaves and unloads the screen that belongs
// to the scene's id.
#pragma once

#include "app/define/scene_list.h"
#include "engine/object/component.h"
#include "scenes/i_scene.h"

namespace Framework::Scene {

class Scene : public engine::Component, public Interface::IScene {
public:
    virtual SceneID GetSceneID() const = 0;

    bool Initialize() override { return true; }
    void Terminate() override {}
    // Takes the messages meant for every scene (INTROSCENE_MSG_).
    bool OnEvent(std::uint32_t uID, const SceneParam* param1, const SceneParam* param2) override;
    // Loads the scene's screen; false, with an error line naming the scene, when it does not load.
    bool OnLoad() override;
    void OnUnLoad() override;
    bool OnEnter() override;
    void OnLeave() override;
};

}  // namespace Framework::Scene
