/*
 * Creates the listed scenes as components on its own node and moves between them. SetScene either
 * calls TransitionScene directly or leaves the scene in _NextScene for Tick to pick up.
 * TransitionScene is the one place that makes a scene current, and it also records the scene to go
 * back to. The manager refers to scenes through handles, so each use checks that the scene still
 * exists.
 */
#include "scenes/scene_mgr.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/object/node.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"

namespace Framework::Scene {
namespace {

// The null case is needed: there is no old scene to name on the first transition.
std::string NameOf(const Scene* scene) {
    return scene ? std::string(scene->TypeName()) : std::string();
}

}  // namespace

void SceneMgr::OnCreate() {
    SetTicking(true);
    UI::UIOutlets::PlugScenes(*this);
}

void SceneMgr::Tick() {
    if (Scene* next = _NextScene.Get()) TransitionScene(next);
}

bool SceneMgr::Initialize(engine::Node* refParent) {
    if (!ValidateComponent(refParent)) return false;
    _sceneRootParent = refParent;
    // All scenes must exist before InitializeScenes walks the list.
    for (const SceneListRow& row : kSceneList) CreateScene(row.sceneClass);
    if (!InitializeScenes()) {
        engine::LogError("SceneMgr - Initialize - InitializeScenes() - fail!");
        return false;
    }
    _CurrentScene.Reset();
    _NextScene.Reset();
    return true;
}

void SceneMgr::CreateScene(std::string_view className) {
    const engine::TypeRegistry* types = GetWorld().GetServices().types;
    std::unique_ptr<engine::Component> created = types ? types->Create(className) : nullptr;
    // An unknown class name and a type that is not a Scene both end here; the unique_ptr then
    // frees whatever was created, and the list goes on without that scene.
    if (!dynamic_cast<Scene*>(created.get())) {
        engine::LogError(std::string(className) + " type is null");
        return;
    }
    // The node takes ownership and the list keeps only a handle. The check above is what makes the
    // static_cast valid.
    _SceneList.emplace_back(static_cast<Scene*>(GetNode().AddComponent(std::move(created))));
}

bool SceneMgr::InitializeScenes() {
    for (const engine::Handle<Scene>& handle : _SceneList) {
        Scene* scene = handle.Get();
        if (scene && !scene->Initialize()) {
            engine::LogError("SceneMgr - InitializeScenes() - Scene : " +
                             std::string(SceneIDString(scene->GetSceneID())));
            return false;
        }
    }
    return true;
}

void SceneMgr::Terminate() {
    _sceneRootParent.Reset();
    // The current scene is left and unloaded while it still exists; only then are the scenes
    // terminated and destroyed, and the manager releases itself last.
    if (Scene* current = _CurrentScene.Get()) {
        current->OnLeave();
        current->OnUnLoad();
    }
    _CurrentScene.Reset();
    _NextScene.Reset();
    _PrevScene.Reset();
    for (const engine::Handle<Scene>& handle : _SceneList) {
        if (Scene* scene = handle.Get()) {
            scene->Terminate();
            GetWorld().Destroy(*scene);
        }
    }
    _SceneList.clear();
    ReleaseComponent();
}

bool SceneMgr::SetScene(SceneID eNext, bool bForce) {
    Scene* found = FindScene(eNext);
    if (!found) {
        engine::LogError("SceneMgr - Couldn't found next Scene");
        return false;
    }
    // No scene has loaded yet, so there is nothing to wait for. True means here that the scene was
    // found, not that it loaded; if loading fails the id stays NONE and the next request is
    // immediate again.
    if (_uCurrentSceneID == SceneID::NONE) {
        _NextScene = found;
        TransitionScene(found);
        return true;
    }
    // Asking for the current scene is only logged; the request goes on, and TransitionScene
    // returns early for it.
    if (eNext == _uCurrentSceneID)
        engine::LogInfo("SceneMgr - SetScene() Scene : " + NameOf(found) + "already set");
    // A forced request reports the outcome of the transition itself.
    if (bForce) return TransitionScene(found);
    _NextScene = found;
    return true;
}

Scene* SceneMgr::FindScene(SceneID eId) const {
    if (_SceneList.empty()) {
        engine::LogInfo("SceneMgr - FindScene() - SceneList is empty!");
        return nullptr;
    }
    for (const engine::Handle<Scene>& handle : _SceneList) {
        Scene* scene = handle.Get();
        if (scene && scene->GetSceneID() == eId) return scene;
    }
    return nullptr;
}

// Switches to the given scene and returns whether it loaded; the result of OnEnter is not looked
// at.
bool SceneMgr::TransitionScene(Scene* refScene) {
    if (!refScene) {
        engine::LogError("SceneMgr - TransitionScene() - refScene is null");
        engine::LogInfo("Log >> TransitionScene -> refScene == null");
        return false;
    }
    Scene* old = _CurrentScene.Get();
    if (refScene == old) return true;
    engine::LogWarning("SceneMgr = " + NameOf(old));
    if (old) {
        engine::LogWarning("SceneMgr = OnLeave " + NameOf(old));
        old->OnLeave();
        engine::LogWarning("SceneMgr = OnUnLoad " + NameOf(old));
        old->OnUnLoad();
    }
    const bool loaded = refScene->OnLoad();
    // Cleared after loading but before OnEnter, so an unforced request made inside OnEnter
    // survives until the next tick.
    _NextScene.Reset();
    // Recorded even when loading failed: if STAGE to GAME fails, no scene is current, but
    // RestoreScene can still load STAGE again.
    _PrevScene = old;
    if (loaded) {
        // Scene and id are set before OnEnter, so code running there already sees the new scene as
        // current.
        _CurrentScene = refScene;
        _uCurrentSceneID = refScene->GetSceneID();
        engine::LogWarning("SceneMgr _CurrentScene OnEnter = " +
                           std::string(SceneIDString(_uCurrentSceneID)));
        refScene->OnEnter();
    } else {
        engine::LogWarning("TransitionScene ERRRR " + NameOf(old));
        // Gives a partly loaded screen the chance to be cleaned up. The old scene was already
        // unloaded, so the manager is left without a current one.
        refScene->OnUnLoad();
        _CurrentScene.Reset();
        engine::LogError("SceneMgr TransitionScene failed = " +
                         std::string(SceneIDString(refScene->GetSceneID())));
        return false;
    }
    engine::LogWarning("SceneMgr TransitionScene OK = " + std::string(SceneIDString(_uCurrentSceneID)));
    return true;
}

// The transition records the scene it leaves, so two calls in a row swap back and forth: after
// STAGE to GAME, the first returns to STAGE and the second to GAME.
bool SceneMgr::RestoreScene() {
    Scene* previous = _PrevScene.Get();
    return previous ? TransitionScene(previous) : false;
}

bool SceneMgr::SendSceneEvent(std::uint32_t uID, const SceneParam* param1, const SceneParam* param2) {
    Scene* current = _CurrentScene.Get();
    return current ? current->OnEvent(uID, param1, param2) : true;
}

bool SceneMgr::SendDelaySceneEvent(float, std::uint32_t uID, const SceneParam* param1,
                                   const SceneParam* param2) {
    SendSceneEvent(uID, param1, param2);
    return true;
}

void SceneMgr::InputGameRestart() {
    GetWorld().ReloadStartScene();
}

}  // namespace Framework::Scene
