// Framework::UI::UIMgr: everything drawn as UI. One screen per row of the scene list, the stack of
// popups open over the current screen, and a black fade layer. The scenes forward their life cycle
// here; screens and popups open popups by class or by name, close the top one and switch scene
// with a fade to black. The current screen gets the frame tick and the pause and focus
// notifications.
#pragma once

#include <concepts>
#include <map>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/component_singleton.h"
#include "app/define/scene_list.h"
#include "app/i_common_mgr.h"
#include "app/resource_mgr.h"
#include "engine/object/handle.h"
#include "engine/object/node.h"
#include "engine/routine/routine.h"
#include "ui/ui_base.h"
#include "ui/ui_popup_base.h"

namespace engine {
class Image;
}

namespace Framework::UI {

class UIMgr final : public Misc::ComponentSingleton<UIMgr>, public Interface::ICommonMgr {
public:
    static constexpr std::string_view kTypeName = "Framework.UI.UIMgr";
    static constexpr std::string_view kFadeTemplate = "Prefabs/UI/FadeObj";
    // A scene switch: a short delay, then the fade to black, then the transition.
    static constexpr float kSwitchDelay = 0.1f;
    static constexpr float kSwitchFadeTime = 2.0f;
    std::string_view TypeName() const override { return kTypeName; }

    void OnCreate() override { SetTicking(true); }
    void Tick() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationFocus(bool focus) override;

    // Attaches under the root, creates the listed screens and the fade layer. Missing screen classes
    // and a missing fade layer are logged and do not fail it.
    bool Initialize(engine::Node* refParent) override;
    // Stops the fades and switches, terminates the current screen, removes the screens, releases
    // the manager and the fade layer.
    void Terminate() override;

    // Called by the scenes.
    bool OnLoadUI(Scene::SceneID id);
    bool OnEnter();
    void OnLeave();
    // Closes every popup, top first, then terminates the current screen.
    void UnLoadUI();

    // Popups. A popup class is "Framework.UI." + name, its template "Prefabs/UI/Popup/" + name.
    UIPopupBase* AddUIPopup(std::string_view szPopupName);
    // The same by class: AddUIPopup<UIPopupMenu>(); null when it does not open.
    template <std::derived_from<UIPopupBase> T>
    T* AddUIPopup() {
        return dynamic_cast<T*>(AddUIPopup(PopupName<T>()));
    }
    // A template that carries its own popup component: entered and pushed, not initialised.
    template <std::derived_from<engine::Component> T>
    T* AddUIPopup(std::string_view path);
    // A copy of the template at `path`: its root node, or the root's T (no copy is left when the
    // root has none); null when it does not load.
    template <typename T>
    static T* Instantiate(std::string_view path);
    void ClosePopup();
    void CloseAllPopup();
    // Closes the top popup one frame later. A popup closes itself by running this on itself, so
    // it stays on screen for the rest of the frame its button was pressed in.
    static engine::Routine ClosePopupRoutine();
    int GetPopupCount() const { return static_cast<int>(_stackPopup.size()); }
    // The popup opened last, or null when none is open.
    UIPopupBase* TopPopup() const { return _stackPopup.empty() ? nullptr : _stackPopup.back().Get(); }
    UIPopupBase* FindUIPopup(std::string_view uiID) const;

    // Screens.
    UIBase* FindUI(Scene::SceneID id) const;
    UIBase* FindUI(std::string_view uiID) const;
    UIBase* GetCurrentSceneUI() const;
    UIBase* CurrentUI() const { return _currentUI.Get(); }
    template <typename T>
    T* CurrentUI() const;
    void UnLoadAndLeaveUI(Scene::SceneID id);

    // Fades and scene switches.
    engine::Routine FadeOutRoutine(float delay, float fadeTime);
    engine::Routine FadeInRoutine(float delay, float fadeTime);
    // The fade routine gets fDuration as its delay and fDelay as its fade time, in that order.
    void FadeInOut(bool bFadeIn, float fDuration, float fDelay);
    void GoIntroLobbyScene() { StartSwitch(Scene::SceneID::INTRO); }
    void GotoStage() { StartSwitch(Scene::SceneID::STAGE); }
    void GotoGame() { StartSwitch(Scene::SceneID::GAME); }

    bool NeedIntro() const { return _isNeedIntro; }
    void SetNeedIntro(bool need) { _isNeedIntro = need; }
    engine::Node* FadeObject() const { return _FadeOBJ.Get(); }
    engine::Image* FadeImage() const;

private:
    void CreateUI(Scene::SceneID id, std::string_view className);
    void BuildFadeLayer();
    void PushPopup(UIPopupBase& popup);
    void SetFadeActive(bool active) const;
    void SetFadeOpacity(float opacity) const;
    void StartSwitch(Scene::SceneID target);
    engine::Routine SwitchSceneRoutine(Scene::SceneID target);

    bool _isNeedIntro = true;
    engine::Handle<UIBase> _currentUI;
    std::map<Scene::SceneID, engine::Handle<UIBase>> _dicUIs;
    std::vector<engine::Handle<UIPopupBase>> _stackPopup;  // the most recent last
    engine::Handle<engine::Image> _imgFade;
    engine::Handle<engine::Node> _FadeOBJ;
};

template <typename T>
T* UIMgr::Instantiate(std::string_view path) {
    engine::Node* copy = Resource::ResourceMgr::Instance().InstantiateUI(path);
    if constexpr (std::is_same_v<T, engine::Node>) {
        return copy;
    } else {
        T* component = copy ? copy->GetComponent<T>() : nullptr;
        if (copy && !component) copy->GetWorld().Destroy(*copy);
        return component;
    }
}

template <std::derived_from<engine::Component> T>
T* UIMgr::AddUIPopup(std::string_view path) {
    T* instance = Instantiate<T>(path);
    if (!instance) return nullptr;
    if (auto* popup = instance->GetNode().template GetComponent<UIPopupBase>()) {
        popup->OnEnter();
        PushPopup(*popup);
    }
    return instance;
}

template <typename T>
T* UIMgr::CurrentUI() const {
    UIBase* current = CurrentUI();
    return current && current->UIID() == T::kTypeName ? dynamic_cast<T*>(current) : nullptr;
}

}  // namespace Framework::UI
