#include "ui/ui_intro.h"

#include "app/game_types.h"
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
    if (!UIBase::OnEnter()) return false;
    if (engine::Node* step1 = _objStep1.Get()) step1->SetActive(true);
    if (IUIAds* ads = UIOutlets::Ads()) ads->PlayBannerAd(*this);
    SoundPlay(kTitleMusic, false, true);
    return true;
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
