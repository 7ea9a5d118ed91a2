// Framework::Scene::SceneMgr: owns the scenes of the scene list and switches between them. A transition runs
// inside one call, in a fixed order: the old scene is left and unloaded, the new one loaded, and
// entered only if it loaded. Until a first scene has loaded every request transitions at once;
// afterwards an unforced request waits for the manager's next frame tick.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/component_singleton.h"
#include "app/define/scene_list.h"
#include "app/i_common_mgr.h"
#include "engine/object/handle.h"
#include "scenes/scene.h"
#include "ui/ui_outlets.h"

namespace Framework::Scene {

class SceneMgr final : public Misc::ComponentSingleton<SceneMgr>,
                       public Interface::ICommonMgr,
                       public UI::IUIScenes {
public:
    static constexpr std::string_view kTypeName = "Framework.Scene.SceneMgr";
    std::string_view TypeName() const override { return kTypeName; }

    // Ticks, and plugs itself in where the UI manager switches scenes.
    void OnCreate() override;
    // A pending unforced request transitions here.
    void Tick() override;

    // Attaches under the root and creates the listed scenes by class name, then initialises them.
    bool Initialize(engine::Node* refParent) override;
    // Leaves and unloads the current scene, terminates and removes the scenes, releases the manager.
    void Terminate() override;

    bool SetScene(SceneID eNext, bool bForce) override;
    Scene* FindScene(SceneID eId) const;
    // Back to the scene before the last transition, at once; false when there was none.
    bool RestoreScene();
    // The current scene's answer, or true when there is no current scene.
    bool SendSceneEvent(std::uint32_t uID, const SceneParam* param1, const SceneParam* param2);
    // Delivered at once like SendSceneEvent (the delay is not applied); always true.
    bool SendDelaySceneEvent(float fDelay, std::uint32_t uID, const SceneParam* param1,
                             const SceneParam* param2);
    // Loads the start scene again, which restarts the application through the root's destruction.
    void InputGameRestart();

    engine::Node* SceneRootParent() const { return _sceneRootParent.Get(); }
    SceneID CurrentSceneID() const override { return _uCurrentSceneID; }
    Scene* CurrentScene() const { return _CurrentScene.Get(); }
    Scene* NextScene() const { return _NextScene.Get(); }
    Scene* PrevScene() const { return _PrevScene.Get(); }

private:
    void CreateScene(std::string_view className);
    bool InitializeScenes();
    bool TransitionScene(Scene* refScene);

    engine::Handle<Scene> _CurrentScene;
    engine::Handle<Scene> _NextScene;
    engine::Handle<Scene> _PrevScene;
    std::vector<engine::Handle<Scene>> _SceneList;
    SceneID _uCurrentSceneID = SceneID::NONE;
    engine::Handle<engine::Node> _sceneRootParent;
};

}  // namespace Framework::Scene
