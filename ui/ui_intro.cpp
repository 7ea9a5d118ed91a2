/*
 * Drives the title screen: entering it shows the first panel, asks for the banner and starts the
 * music, and a press of start hands over to UIMgr's GotoStage.
 */
#include "ui/ui_intro.h"

#include "app/game_types.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "ui/ui_mgr.h"
#include "ui/ui_outlets.h"

namespace Framework::UI {

[[maybe_unused]] static const bool kRegistered = GameTypes::Add<UIIntro>();

bool UIIntro::RegisterControls() {
    _objStep1 = FindControl("Step_1");
    ButtonAddListner("btn_start", [this] { OnBtnClickStart(); });
    return true;
}

bool UIIntro::OnEnter() {
    // The base call runs RegisterControls, which fills _objStep1, so it must come before the panel
    // is used.
    if (!UIBase::OnEnter()) return false;
    if (engine::Node* step1 = _objStep1.Get()) step1->SetActive(true);
    if (IUIAds* ads = UIOutlets::Ads()) ads->PlayBannerAd(*this);
    SoundPlay(kTitleMusic, false, true);
    return true;
}

void UIIntro::OnUpdate() {
    UIBase::OnUpdate();
    const engine::Input* input = engine::Input::Active();
    if (!input || !(input->KeyDown(engine::Key::Return) || input->KeyDown(engine::Key::Space))) return;
    auto* start = FindControl<engine::Button>("btn_start");
    // The key goes through the button's own click, so it does nothing while the button refuses the
    // pointer.
    if (start && start->AcceptsPointer()) start->Click();
}

void UIIntro::Terminate() {
    UIBase::Terminate();
    if (IUISound* sound = UIOutlets::Sound()) sound->SoundStop2D(true);
}

void UIIntro::OnBtnClickStart() {
    PlayClickSound();
    GotoStage();
}

void UIIntro::GotoStage() {
    UIMgr::Instance().GotoStage();
}

}  // namespace Framework::UI
