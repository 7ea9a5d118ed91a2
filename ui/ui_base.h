// Framework::UI::UIBase: a screen or popup. It loads one UI template under a parent node and
// indexes the template's nodes by name, so that the subclass finds its controls by name
// (FindControl("btn_start")). It also carries what every screen shares: the UI id (the class's
// full name), the click sound, sounds played through the options, the back key, and a message
// channel from a child UI to its parent.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/define/scene_list.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/node.h"

namespace Framework::UI {

// Every screen and popup class is named "Framework.UI." + its template's name.
inline constexpr std::string_view kUIClassPrefix = "Framework.UI.";

class UIBase : public engine::Component {
public:
    // Loads the template at `strTemplatePath` under `refParent` and indexes it.
    virtual bool Initialize(std::string_view strTemplatePath, engine::Node* refParent);
    // Destroys the template and forgets its controls.
    virtual void Terminate();
    // Registers the controls; false when that fails.
    virtual bool OnEnter();
    virtual void OnLeave() { UnRegisterControls(); }
    // The frame tick of the current screen (the UI manager's; popups tick on their own).
    virtual void OnUpdate();
    // The back key (Escape on a desktop) while this is the current screen and no popup is open;
    // the UI manager sends it (to the top popup's close action when one is open).
    virtual void OnBackKeyPressed();
    virtual void ApplicationOnPause(bool /*pause*/) {}
    virtual void ApplicationOnFocus(bool /*focus*/) {}
    // The click sound, when effect sounds are on.
    virtual void PlayClickSound();
    // Music (bBGM) when music is on, an effect when effect sounds are on. The options are read now.
    virtual void SoundPlay(std::string_view szAudioPath, bool bOneShot, bool bBGM);
    // Subclasses look up their controls and attach their handlers here.
    virtual bool RegisterControls() { return true; }
    virtual void UnRegisterControls() {}
    // To ParentUI's ReceiveMessage; dropped when there is no parent.
    virtual void SendToMessage(int nMessage, std::string_view szCallUID, int nValue);
    virtual void ReceiveMessage(int /*nMessage*/, std::string_view /*szCallUID*/, int /*nValue*/) {}
    // The class's full name, which also names the template.
    virtual std::string_view UIID() const { return TypeName(); }
    virtual int LASTDEPTH() { return _lastDepth; }
    virtual void SetLASTDEPTH(int depth) { _lastDepth = depth; }

    // The node named `strName` in this UI's template, or null with a warning naming the UI, the
    // control and the template: a renamed node must not leave a control silently dead.
    engine::Node* FindControl(std::string_view strName) const;
    template <typename T>
    T* FindControl(std::string_view strName) const {
        engine::Node* control = FindControl(strName);
        return control ? control->GetComponent<T>() : nullptr;
    }
    // Whether the template has a node of that name (no warning: for optional controls).
    bool HasControl(std::string_view strName) const;
    void ActiveControl(std::string_view controlName, bool active);
    bool UIObjectOnOff(std::string_view controlName, bool onOff);
    void RemoveControl(std::string_view controlName);
    void ButtonAddListner(std::string_view strName, std::function<void()> call);
    // (Re)indexes the tree under `obj`: a node with children takes its name over from whatever held
    // it, a leaf only takes a name nobody holds yet.
    bool InitUIControls(engine::Node* obj);

    engine::Node* UIROOT() const { return _objRoot.Get(); }
    UIBase* ParentUI() const { return _parentUI.Get(); }
    void SetParentUI(UIBase* parent) { _parentUI = parent; }
    UIBase* CallUI() const { return _callUI.Get(); }
    void SetCallUI(UIBase* caller) { _callUI = caller; }
    Scene::SceneID GetSceneID() const { return _sceneID; }
    void SetSceneID(Scene::SceneID id) { _sceneID = id; }

private:
    bool LoadUI(std::string_view path, engine::Node& parent);
    void UnLoadUI();
    std::string TemplateName() const;

    engine::Handle<engine::Node> _objRoot;
    std::string _templatePath;
    int _lastDepth = 0;
    engine::Handle<UIBase> _parentUI;
    engine::Handle<UIBase> _callUI;
    std::map<std::string, engine::Handle<engine::Node>, std::less<>> _dicControlList;
    Scene::SceneID _sceneID = Scene::SceneID::NONE;
};

}  // namespace Framework::UI
