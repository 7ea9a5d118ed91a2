/*
 * Runs the screens, the popup stack and the fade layer. Initialize creates the screen components
 * on this node without loading their templates; OnLoadUI picks one as current and loads its
 * template, after which OnEnter, the frame tick, OnLeave and UnLoadUI act on that screen. Popups
 * are created by name when opened and destroyed when closed, while screen components stay until
 * Terminate. A scene switch covers the screen with the fade layer before it asks for the new
 * scene.
 */
#include "ui/ui_mgr.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "app/common_data.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/ui/image.h"
#include "ui/ui_outlets.h"

namespace Framework::UI {
namespace {

using Scene::SceneID;

constexpr std::string_view kScreenFolder = "Prefabs/UI/";
constexpr std::string_view kPopupFolder = "Prefabs/UI/Popup/";

// The result is null when the world has no type registry, so callers check it before adding the
// component.
std::unique_ptr<engine::Component> CreateByName(const engine::World& world, std::string_view className) {
    const engine::TypeRegistry* types = world.GetServices().types;
    return types ? types->Create(className) : nullptr;
}

// The shared scratch text, emptied and filled with `first` + `second`. Callers copy it before
// anything else may use the scratch text (a template being made, say).
const std::string& ScratchText(std::string_view first, std::string_view second) {
    Common::CommonData& common = Common::CommonData::Instance();
    common.TextClear();
    common.m_sbText.append(first).append(second);
    return common.m_sbText;
}

}  // namespace

// An open popup takes the back key even if it has no close action, so the key does not reach the
// screen beneath. The current screen is looked up again for its update, since handling the key may
// have changed it.
void UIMgr::Tick() {
    if (const engine::Input* input = engine::Input::Active(); input && input->BackKeyDown()) {
        if (UIPopupBase* top = TopPopup()) {
            if (!top->CloseByBackKey())
                engine::LogInfo("UIMgr - " + std::string(top->UIID()) +
                                " has no close action for the back key");
        } else if (UIBase* current = CurrentUI()) {
            current->OnBackKeyPressed();
        }
    }
    if (UIBase* current = CurrentUI()) current->OnUpdate();
}

void UIMgr::OnApplicationPause(bool pause) {
    if (UIBase* current = CurrentUI()) current->ApplicationOnPause(pause);
}

void UIMgr::OnApplicationFocus(bool focus) {
    if (UIBase* current = CurrentUI()) current->ApplicationOnFocus(focus);
}

bool UIMgr::Initialize(engine::Node* refParent) {
    if (!ValidateComponent(refParent)) return false;
    engine::LogInfo("name : " + refParent->Name());
    // A row whose class cannot be created is logged and skipped; the other screens are still made
    // and Initialize succeeds.
    for (const Scene::SceneListRow& row : Scene::kSceneList) CreateUI(row.id, row.screenClass);
    BuildFadeLayer();
    SetHideFlags(engine::HideFlags::None);
    return true;
}

void UIMgr::CreateUI(SceneID id, std::string_view className) {
    std::unique_ptr<engine::Component> created = CreateByName(GetWorld(), className);
    if (!created) {
        engine::LogError(std::string(className) + " type is null");
        return;
    }
    engine::LogInfo("CreateUI parent : " + GetNode().Name());
    auto* ui = dynamic_cast<UIBase*>(GetNode().AddComponent(std::move(created)));
    if (!ui) {
        engine::LogInfo("CreateUI ui == null     Value = " + std::string(Scene::SceneIDString(id)) +
                        "    className = " + std::string(className));
        return;
    }
    ui->SetSceneID(id);
    _dicUIs[id] = ui;
}

// A missing fade template is only logged, because the fade helpers check for the layer and its
// image before they use them.
void UIMgr::BuildFadeLayer() {
    engine::Node* fade = Resource::ResourceMgr::Instance().InstantiateUI(kFadeTemplate);
    if (!fade) {
        engine::LogError("UIMgr - Initialize - FadeObjSetting - FadeOBJ is null");
        return;
    }
    fade->SetParent(&GetNode());
    _FadeOBJ = fade;
    // The fade image is the leaf named "Image"; inner nodes are searched, the last such leaf wins.
    std::vector<engine::Node*> stack{fade};
    while (!stack.empty()) {
        engine::Node* node = stack.back();
        stack.pop_back();
        for (std::size_t i = 0; i < node->ChildCount(); ++i) {
            engine::Node& child = node->Child(i);
            if (child.ChildCount() > 0) {
                stack.push_back(&child);
            } else if (child.Name() == "Image") {
                _imgFade = child.GetComponent<engine::Image>();
            }
        }
    }
    fade->SetActive(false);
}

// Routines stop first, so no fade or scene switch resumes on objects being torn down. The current
// screen is terminated while its component still exists, since that call destroys its template.
void UIMgr::Terminate() {
    StopAllRoutines();
    if (UIBase* current = CurrentUI()) current->Terminate();
    _currentUI.Reset();
    for (const auto& [id, screen] : _dicUIs) {
        if (UIBase* ui = screen.Get()) GetWorld().Destroy(*ui);
    }
    _dicUIs.clear();
    ReleaseComponent();
    if (engine::Node* fade = _FadeOBJ.Get()) GetWorld().Destroy(*fade);
    _FadeOBJ.Reset();
    _imgFade.Reset();
}

bool UIMgr::OnLoadUI(SceneID id) {
    // Set before loading, because CurrentUI and the calls below work on this handle; it stays set
    // when the load fails.
    _currentUI = FindUI(id);
    UIBase* current = CurrentUI();
    if (!current) {
        engine::LogError("UIMgr OnLoadUI " + std::string(Scene::SceneIDString(id)) + " not found");
        return false;
    }
    try {
        // The 13 characters of the class prefix are cut off, so "Framework.UI.UIIntro" loads
        // "Prefabs/UI/UIIntro". An id shorter than the prefix makes substr throw, which the catch
        // below turns into false.
        const std::string path = ScratchText(kScreenFolder, current->UIID().substr(kUIClassPrefix.size()));
        engine::LogInfo(path);
        if (!current->Initialize(path, &GetNode())) return false;
        engine::LogInfo("UIMgr OnLoadUI " + path + " complete");
        return true;
    } catch (const std::exception& error) {
        engine::LogInfo("m_sbText.Append : " + Common::CommonData::Instance().m_sbText + " : " +
                        error.what());
        return false;
    }
}

bool UIMgr::OnEnter() {
    UIBase* current = CurrentUI();
    return current ? current->OnEnter() : false;
}

void UIMgr::OnLeave() {
    if (UIBase* current = CurrentUI()) current->OnLeave();
}

// Popups close first, while the screen under them still has its template. The screen's component
// stays in _dicUIs, so OnLoadUI can bring the same screen up again later.
void UIMgr::UnLoadUI() {
    UIBase* current = CurrentUI();
    if (!current) return;
    CloseAllPopup();
    current->Terminate();
    _currentUI.Reset();
}

// One short name gives both class and template: "UIPopupGameEnd" creates
// "Framework.UI.UIPopupGameEnd" and loads "Prefabs/UI/Popup/UIPopupGameEnd". Null means that
// nothing was pushed on the stack.
UIPopupBase* UIMgr::AddUIPopup(std::string_view szPopupName) {
    if (szPopupName.empty()) return nullptr;
    std::unique_ptr<engine::Component> created =
        CreateByName(GetWorld(), ScratchText(kUIClassPrefix, szPopupName));
    if (!created) {
        engine::LogError(std::string(szPopupName) + " type is null");
        return nullptr;
    }
    auto* popup = dynamic_cast<UIPopupBase*>(GetNode().AddComponent(std::move(created)));
    const std::string path = ScratchText(kPopupFolder, szPopupName);
    if (!popup || !popup->Initialize(path, &GetNode())) return nullptr;
    popup->OnEnter();
    // Pushed only after OnEnter, so while a popup registers its controls FindUIPopup does not find
    // it yet.
    PushPopup(*popup);
    return popup;
}

void UIMgr::PushPopup(UIPopupBase& popup) {
    _stackPopup.emplace_back(&popup);
}

// The entry leaves the stack before the popup is terminated, so the stack never lists one being
// torn down. An entry whose popup is already gone is just dropped; each call thus removes one
// entry, which lets CloseAllPopup come to an end.
void UIMgr::ClosePopup() {
    if (_stackPopup.empty()) return;
    UIPopupBase* popup = _stackPopup.back().Get();
    _stackPopup.pop_back();
    if (!popup) return;
    popup->Terminate();
    GetWorld().Destroy(*popup);
}

void UIMgr::CloseAllPopup() {
    while (!_stackPopup.empty()) ClosePopup();
}

// Closes whichever popup is on top a frame later, not the one that was on top at the call. The
// manager is looked up again after the wait because it may be gone by then.
engine::Routine UIMgr::ClosePopupRoutine() {
    co_await engine::NextFrame{};
    if (UIMgr* ui = RegisteredInstance()) ui->ClosePopup();
}

// Searches from the top, so the newest of several equal popups is found. The id is compared with
// UIID, the full class name by default, not with the short name AddUIPopup takes.
UIPopupBase* UIMgr::FindUIPopup(std::string_view uiID) const {
    auto found = std::find_if(_stackPopup.rbegin(), _stackPopup.rend(),
                              [uiID](const auto& popup) { return popup && popup->UIID() == uiID; });
    return found == _stackPopup.rend() ? nullptr : found->Get();
}

UIBase* UIMgr::FindUI(SceneID id) const {
    auto found = _dicUIs.find(id);
    return found == _dicUIs.end() ? nullptr : found->second.Get();
}

UIBase* UIMgr::FindUI(std::string_view uiID) const {
    for (const auto& [id, screen] : _dicUIs) {
        if (UIBase* ui = screen.Get(); ui && ui->UIID() == uiID) return ui;
    }
    return nullptr;
}

// Goes by the scene that the scenes outlet reports, which need not match _currentUI while a switch
// is under way.
UIBase* UIMgr::GetCurrentSceneUI() const {
    const IUIScenes* scenes = UIOutlets::Scenes();
    return FindUI(scenes ? scenes->CurrentSceneID() : SceneID::NONE);
}

void UIMgr::UnLoadAndLeaveUI(SceneID id) {
    UIBase* ui = FindUI(id);
    if (!ui) {
        engine::LogError("UIMgr - UnLoadUI - id = " + std::string(Scene::SceneIDString(id)));
        return;
    }
    ui->Terminate();
    ui->OnLeave();
}

engine::Image* UIMgr::FadeImage() const {
    return _imgFade.Get();
}

void UIMgr::SetFadeActive(bool active) const {
    if (engine::Node* fade = FadeObject()) fade->SetActive(active);
}

// Changes only the alpha and keeps the image's colour. The clamp is needed because the fade
// routines step past 0 and 1.
void UIMgr::SetFadeOpacity(float opacity) const {
    engine::Image* image = FadeImage();
    if (!image) return;
    engine::Color color = image->GetColor();
    color.a = std::clamp(opacity, 0.0f, 1.0f);
    image->SetColor(color);
}

// The first step comes before the first wait, so the opacity left by an earlier fade is not drawn.
// With a fadeTime of 1 s and frames of 0.25 s, t runs 0.25, 0.5, 0.75, 1 and the loop ends. The
// layer stays active, keeping the screen covered until the caller hides it.
engine::Routine UIMgr::FadeOutRoutine(float delay, float fadeTime) {
    co_await engine::WaitSeconds{delay};
    SetFadeActive(true);
    float t = 0.0f;
    do {
        t += GetWorld().Time().DeltaTime() / fadeTime;
        SetFadeOpacity(t);
        co_await engine::NextFrame{};
    } while (t < 1.0f);
}

// Starts fully covered and holds that for one frame before counting down. The loop still runs at
// exactly 0, so with a fadeTime of 1 s and frames of 0.25 s it takes five steps, the last one to
// -0.25, shown as 0.
engine::Routine UIMgr::FadeInRoutine(float delay, float fadeTime) {
    co_await engine::WaitSeconds{delay};
    SetFadeActive(true);
    float t = 1.0f;
    SetFadeOpacity(t);
    co_await engine::NextFrame{};
    while (t >= 0.0f) {
        t -= GetWorld().Time().DeltaTime() / fadeTime;
        SetFadeOpacity(t);
        co_await engine::NextFrame{};
    }
}

void UIMgr::FadeInOut(bool bFadeIn, float fDuration, float fDelay) {
    if (bFadeIn) {
        StartRoutine("FadeInRoutine", FadeInRoutine(fDuration, fDelay));
    } else {
        StartRoutine("FadeOutRoutine", FadeOutRoutine(fDuration, fDelay));
    }
}

void UIMgr::StartSwitch(SceneID target) {
    StartRoutine("SwitchSceneRoutine", SwitchSceneRoutine(target));
}

// The scene is set only once the fade has fully covered the screen, which hides the change. The
// layer is switched off afterwards even if no scenes outlet is there, so it cannot stay over the
// screen.
engine::Routine UIMgr::SwitchSceneRoutine(SceneID target) {
    co_await FadeOutRoutine(kSwitchDelay, kSwitchFadeTime);
    if (IUIScenes* scenes = UIOutlets::Scenes()) scenes->SetScene(target, true);
    SetFadeActive(false);
}

}  // namespace Framework::UI
