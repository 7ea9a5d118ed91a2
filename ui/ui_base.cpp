/*
 * Carries a screen or popup from template to teardown. Initialize instantiates the template, hangs
 * it under the parent and indexes its nodes by name; OnEnter then calls RegisterControls, where a
 * subclass looks its controls up in that index, so Initialize has to come first for a UI loaded by
 * path. Terminate destroys the tree and empties the index. Sounds go out through UIOutlets and are
 * dropped when no sound outlet is set.
 */
#include "ui/ui_base.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/define/game_enums.h"
#include "app/resource_mgr.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/object/world.h"
#include "engine/ui/button.h"
#include "progress/game_mgr.h"
#include "ui/ui_outlets.h"

namespace Framework::UI {

using DEFINE::eOption;

bool UIBase::Initialize(std::string_view strTemplatePath, engine::Node* refParent) {
    if (strTemplatePath.empty() || !refParent) return false;
    // Names from an earlier template must go first, because leaves only take free names and would
    // otherwise lose to the old entries.
    _dicControlList.clear();
    _lastDepth = 0;
    _templatePath = strTemplatePath;
    return LoadUI(strTemplatePath, *refParent);
}

// A missing template and a thrown standard exception both end in a log line and false, so callers
// have one kind of failure to handle.
bool UIBase::LoadUI(std::string_view path, engine::Node& parent) {
    try {
        engine::LogInfo("LoadUI : " + std::string(path));
        engine::Node* root = Resource::ResourceMgr::Instance().InstantiateUI(path);
        if (!root) {
            engine::LogError("LoadUI - (" + std::string(path) + ") load fail!!");
            return false;
        }
        root->SetParent(&parent);
        root->SetLocalPosition({0.0f, 0.0f});
        // Remembered before the indexing starts, so that Terminate can destroy the tree however
        // the indexing ends.
        _objRoot = root;
        InitUIControls(root);
        return true;
    } catch (const std::exception& error) {
        engine::LogError("LoadUI Exception : " + std::string(error.what()));
        return false;
    }
}

void UIBase::Terminate() {
    UnLoadUI();
    _dicControlList.clear();
}

// The handle is emptied after the destruction, which makes a second call do nothing.
void UIBase::UnLoadUI() {
    if (engine::Node* root = _objRoot.Get()) GetWorld().Destroy(*root);
    _objRoot.Reset();
}

bool UIBase::OnEnter() {
    // Every canvas is drawn in screen space over the whole window, so there is no camera to give it.
    engine::LogInfo("OnEnter : " + std::string(UIID()));
    return RegisterControls();
}

void UIBase::OnUpdate() {}

void UIBase::OnBackKeyPressed() {
    engine::LogInfo("BACK!!");
}

void UIBase::PlayClickSound() {
    if (!GameMgr::Instance().GetOption(eOption::OPTION_SOUND_EFF)) return;
    if (IUISound* sound = UIOutlets::Sound()) sound->PlayClickSound();
}

void UIBase::SoundPlay(std::string_view szAudioPath, bool bOneShot, bool bBGM) {
    // The option is checked before the clip is requested, so a sound that is switched off costs no
    // lookup in the resource manager.
    if (!GameMgr::Instance().GetOption(bBGM ? eOption::OPTION_SOUND : eOption::OPTION_SOUND_EFF)) return;
    std::shared_ptr<const engine::AudioClip> clip =
        Resource::ResourceMgr::Instance().GetAudioClip(szAudioPath);
    IUISound* sound = UIOutlets::Sound();
    if (clip && sound) sound->SoundPlay(std::move(clip), bOneShot, bBGM);
}

void UIBase::SendToMessage(int nMessage, std::string_view szCallUID, int nValue) {
    if (UIBase* parent = ParentUI()) parent->ReceiveMessage(nMessage, szCallUID, nValue);
}

// Only a name missing from the index is warned about; an indexed name returns whatever its handle
// still holds, which callers must check for null.
engine::Node* UIBase::FindControl(std::string_view strName) const {
    auto found = _dicControlList.find(strName);
    if (found != _dicControlList.end()) return found->second.Get();
    engine::LogWarning("FindControl - " + std::string(UIID()) + " has no control \"" + std::string(strName) +
                       "\" in " + TemplateName());
    return nullptr;
}

// Leaves a control alone when it is already in the wanted state, whereas UIObjectOnOff sets the
// state each time and reports whether the control was found.
void UIBase::ActiveControl(std::string_view controlName, bool active) {
    engine::Node* control = FindControl(controlName);
    if (control && control->ActiveSelf() != active) control->SetActive(active);
}

bool UIBase::UIObjectOnOff(std::string_view controlName, bool onOff) {
    engine::Node* control = FindControl(controlName);
    if (!control) return false;
    control->SetActive(onOff);
    return true;
}

bool UIBase::HasControl(std::string_view strName) const {
    auto found = _dicControlList.find(strName);
    return found != _dicControlList.end() && found->second.Get() != nullptr;
}

// Only the index entry goes; the node itself stays in the tree, but FindControl no longer knows
// it.
void UIBase::RemoveControl(std::string_view controlName) {
    if (auto found = _dicControlList.find(controlName); found != _dicControlList.end())
        _dicControlList.erase(found);
}

void UIBase::ButtonAddListner(std::string_view strName, std::function<void()> call) {
    engine::Node* control = FindControl(strName);
    if (!control) return;
    if (auto* button = control->GetComponent<engine::Button>()) {
        button->AddClickListener(std::move(call));
    } else {
        engine::LogWarning("ButtonAddListner - " + std::string(UIID()) + ": control \"" +
                           std::string(strName) + "\" in " + TemplateName() + " is not a button");
    }
}

// A popup that comes with its own template is entered without Initialize, so it has no path.
std::string UIBase::TemplateName() const {
    return _templatePath.empty() ? "its own tree" : "template \"" + _templatePath + "\"";
}

// The stack makes later siblings come first, which decides between equal names. Take a root with
// two inner nodes "Panel", each holding a leaf "Text": the second Panel is visited first and its
// Text gets the name, then the first Panel takes over "Panel", but its own Text finds the name
// held. Names that code looks up should therefore be unique within a template.
bool UIBase::InitUIControls(engine::Node* obj) {
    if (!obj) return false;
    try {
        std::vector<engine::Node*> stack{obj};
        while (!stack.empty()) {
            engine::Node* node = stack.back();
            stack.pop_back();
            _dicControlList.insert_or_assign(node->Name(), node);
            for (std::size_t i = 0; i < node->ChildCount(); ++i) {
                engine::Node& child = node->Child(i);
                if (child.ChildCount() > 0) {
                    stack.push_back(&child);
                } else {
                    _dicControlList.try_emplace(child.Name(), &child);
                }
            }
        }
        return true;
    } catch (const std::exception& error) {
        engine::LogInfo("UIBase InitUIControls : " + std::string(error.what()));
        return false;
    }
}

}  // namespace Framework::UI
