/*
 * Binds the controls of the stage map and handles its mode switch, ad buttons, back key and the
 * messages sent back to it. RegisterControls wires the elements, filters, texts and quiz buttons;
 * OnEnter then fills the map through InitStage. While _quizMode is set the player is picking a
 * quiz range, and the mode, ad, reward and settings buttons do nothing until it ends. Message box
 * answers and ad results both arrive in ReceiveMessage, which tells the boxes apart by the id of
 * the UI that asked.
 */
#include "stage/ui_stage.h"

#include <string>

#include "app/define/string_define.h"
#include "app/define/ui_message.h"
#include "app/game_types.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/object/node.h"
#include "engine/object/world.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "progress/game_mgr.h"
#include "quiz/ui_quiz_idx.h"
#include "stage/ui_popup_ad_reward.h"
#include "stage/ui_popup_msg_box.h"
#include "stage/ui_popup_settings.h"
#include "ui/back_key_popup.h"
#include "ui/label_text.h"
#include "ui/localization_mgr.h"
#include "ui/ui_mgr.h"
#include "ui/ui_outlets.h"

namespace Framework::UI {

[[maybe_unused]] static const bool kRegistered = GameTypes::Add<UIStage>();
namespace {

using DEFINE::STRING_DEFINE;
using DEFINE::UI_MESSAGE;

// Has to equal UIPopupSettings::kTypeName; if the two drift apart, a confirmed progress reset is
// no longer recognised in ReceiveMessage.
constexpr std::string_view kSettingsUIID = "Framework.UI.UIPopupSettings";
constexpr int kQuitMessage = 4060;
constexpr int kQuitButton = 4061;

std::string Numbered(std::string_view prefix, int n) {
    return std::string(prefix) + std::to_string(n);
}

}  // namespace

void UIStage::Tick() {
    // Runs the reward button's delay down. The last step may end slightly below 0, which is why
    // the handler tests for greater than 0.
    if (_clickTime > 0.0f) _clickTime -= GetWorld().Time().SmoothDeltaTime();
}

bool UIStage::OnEnter() {
    // When the base refuses to enter, the map is not filled and the refusal is passed on.
    if (!UIBase::OnEnter()) return false;
    InitStage();
    return true;
}

bool UIStage::RegisterControls() {
    RegisterElementButtons();
    RegisterFilters();
    RegisterTexts();
    RegisterQuizButtons();
    SetModeGroups(true);
    ButtonAddListner("btn_reset", [this] { OnBtnClickSetting(); });
    ButtonAddListner("btn_ad", [this] { OnBtnClickAD(); });
    ButtonAddListner("btn_mode", [this] { OnBtnClickMode(); });
    ButtonAddListner("btn_ADReward", [this] { OnBtnClickADReward(); });
    _objTutorial = FindControl("tutorial");
    if (engine::Node* tutorial = _objTutorial.Get())
        tutorial->SetActive(!GameMgr::Instance().DoTutorial(kTutorialKey));
    return true;
}

void UIStage::RegisterElementButtons() {
    for (int n = 1; n <= kElementCount; ++n) {
        stStage& button = _gameStage[static_cast<std::size_t>(n - 1)];
        // Emptied before the lookup, so an element missing from the layout leaves a blank entry
        // rather than an old handle.
        button.Init();
        engine::Node* node = FindControl(Numbered("element_", n));
        if (!node) continue;
        button._objStage = node;
        // Names count from 1 and handlers from 0: "element_1" reports index 0. `n` is captured by
        // value because the listener outlives the loop.
        ButtonAddListner(node->Name(), [this, n] { OnBtnClickStage(n - 1); });
        if (auto* number = node->GetComponentInSubtree<engine::Text>()) {
            number->SetColor({0.4f, 0.4f, 0.4f, 1.0f});
            number->SetText(std::to_string(n));
            button._txtName = number;
        }
    }
}

void UIStage::RegisterFilters() {
    for (int n = 1; n <= kCharacteristicCount; ++n) {
        engine::Node* check = FindControl(Numbered("img_check_charateristi_", n));
        _objCheckCharacteristic[static_cast<std::size_t>(n - 1)] = check;
        // The first filter starts ticked and the others clear.
        if (check) check->SetActive(n == 1);
        ButtonAddListner(Numbered("btn_charateristi_", n), [this, n] { OnBtnClickCharacteristic(n - 1); });
    }
    _dropDownProperty = FindControl<engine::Dropdown>("dropdown_property");
    if (engine::Dropdown* groups = _dropDownProperty.Get()) {
        // The first option is an extra entry ahead of the groups, so group g sits at dropdown
        // value g + 1: group 0, with the text of STRING_21, is value 1.
        std::vector<std::string> options{StringByStringTable(STRING_DEFINE::STRING_31)};
        for (int group = 0; group < static_cast<int>(DEFINE::ePROPERTY::PROPERTY_NUM); ++group)
            options.push_back(StringByStringTable(STRING_DEFINE::STRING_21 + group));
        groups->SetOptions(std::move(options));
        // Set without notice and before the listener is added, so filling the dropdown does not
        // trigger a filter change while the controls are still being registered.
        groups->SetValueWithoutNotify(0);
        groups->AddValueChangedListener([this](int value) { DropdownPropertyValueChange(value); });
    }
}

void UIStage::RegisterTexts() {
    _txtPlayTime = FindControl<engine::Text>("txt_playtime");
    _txtStageTitle = FindControl<engine::Text>("txt_stagetitle");
    _txtPlayProgress = FindControl<engine::Text>("txt_playprogress");
    _txtLevel = FindControl<engine::Text>("txt_level");
    _imgLevel = FindControl<engine::Image>("img_level");
    _txtQuizPercentage = FindControl<engine::Text>("txt_quizpercentage");
    _songExperience = FindControl<engine::Slider>("gage_song");
    if (engine::Slider* gauge = _songExperience.Get()) gauge->SetRange(0.0f, 100.0f);
    _txtQuizChoice = FindControl<engine::Text>("txt_quizchoice");
    _imgQuizStart = FindControl<engine::Image>("img_quizstart");
    // Both belong to picking a quiz range, so they start hidden; the back key hides them again
    // when it calls the picking off.
    ActiveControl("txt_quizchoice", false);
    ActiveControl("img_quizstart", false);
    RefreshTexts();
}

void UIStage::RegisterQuizButtons() {
    for (int n = 1; n <= kQuizButtonCount; ++n) {
        engine::Node* button = FindControl(Numbered("btn_quiz_", n));
        const auto* kind = button ? button->GetComponent<UIQuizIDX>() : nullptr;
        // A missing button, or one without the component, gets kind 0.
        _quizKind[static_cast<std::size_t>(n - 1)] = kind ? kind->_quizKindIDX : 0;
        ButtonAddListner(Numbered("btn_quiz_", n), [this, n] { OnBtnClickQuiz(n - 1); });
    }
}

void UIStage::UnRegisterControls() {
    for (stStage& button : _gameStage) button.Init();
    _objCheckCharacteristic = {};
    _txtLevel.Reset();
    _txtStageTitle.Reset();
    _txtPlayTime.Reset();
    _txtPlayProgress.Reset();
    _dropDownProperty.Reset();
    _songExperience.Reset();
    _imgLevel.Reset();
    _txtQuizPercentage.Reset();
    _txtQuizChoice.Reset();
    _imgQuizStart.Reset();
    _objTutorial.Reset();
}

void UIStage::SetModeGroups(bool gameMode) {
    ActiveControl("GameMode", gameMode);
    ActiveControl("EduMode", !gameMode);
    ActiveControl("ani_top", gameMode);
}

// The quiz range and the pending reward are cleared before the popups are closed, so a video
// result that comes in afterwards grants nothing.
void UIStage::Terminate() {
    UIBase::Terminate();
    StopNextFX();
    _quizMode = false;
    _quizStartIDX = 0;
    _quizEndIDX = 0;
    _quizChoiceStep = 0;
    _rewardPending = false;
    GameMgr& game = GameMgr::Instance();
    game.SetTutorial(kTutorialKey, true);
    (void)game.SaveTutorialData();  // a failed save logs itself
    if (UIMgr* ui = UIMgr::RegisteredInstance()) ui->CloseAllPopup();
}

// One press of the back key undoes one layer: an open popup first, then a quiz range being picked,
// and only with neither of them the question to quit.
void UIStage::OnUpdate() {
    UIBase::OnUpdate();
    const engine::Input* input = engine::Input::Active();
    if (!input || !input->BackKeyDown()) return;
    if (UIMgr::Instance().GetPopupCount() > 0) {
        CloseTopPopupByBackKey();
    } else if (_quizMode) {
        // Picking a range has no button to call it off; the back key does.
        _quizMode = false;
        _quizChoiceStep = 0;
        ActiveControl("txt_quizchoice", false);
        ActiveControl("img_quizstart", false);
        // The map is redrawn for the mode it is in, as leaving the range picking does not change
        // the mode.
        if (_stageMode == DEFINE::eSTAGE_MODE::GAME_MODE)
            InitStage();
        else
            ShowNuklet(false);
    } else {
        AskToQuit();
    }
}

// A popup closes only through its own OnBackKey, so its sounds and delays still apply. One without
// that interface stays open and the press is merely logged; it does not fall through to the quit
// question.
void UIStage::CloseTopPopupByBackKey() {
    UIPopupBase* top = UIMgr::Instance().TopPopup();
    if (auto* closable = dynamic_cast<IBackKeyPopup*>(top)) {
        closable->OnBackKey();
    } else if (top) {
        engine::LogInfo("UIStage - " + std::string(top->UIID()) + " has no close action for the back key");
    }
}

void UIStage::AskToQuit() {
    auto* box = UIMgr::Instance().AddUIPopup<UIPopupMsgBox>();
    if (!box) return;
    box->SetParentUI(this);
    // Makes the answer come back under this UI's own id, which ReceiveMessage takes as the order
    // to quit. While the box is open the back key goes to it, so a second box is not stacked on
    // top.
    box->SetCallUI(this);
    box->SetMessage(StringByStringTable(kQuitMessage));
    box->SetButtonText(StringByStringTable(kQuitButton), StringByStringTable(STRING_DEFINE::STRING_12));
}

void UIStage::ReceiveMessage(int nMessage, std::string_view szCallUID, int /*nValue*/) {
    switch (nMessage) {
        case UI_MESSAGE::UI_MESSAGE_MSGBOX_OK:
            // The OK of two different boxes arrives as the same message; only the caller's id
            // separates resetting the progress from quitting. Any other id does nothing.
            if (szCallUID == kSettingsUIID) ResetProgress();
            if (szCallUID == kTypeName) ApplicationQuit();
            break;
        case UI_MESSAGE::UI_MESSAGE_AD_REWARDAD:
            GrantReward();
            break;
        case UI_MESSAGE::UI_MESSAGE_AD_FAILED:
        case UI_MESSAGE::UI_MESSAGE_AD_SKIPPED:
            // A failed or skipped video ends the request, so a later reward report is refused by
            // GrantReward.
            _rewardPending = false;
            break;
        default:
            break;
    }
}

void UIStage::GrantReward() {
    if (!_rewardPending) {
        engine::LogInfo(
            "UIStage - a reward was reported for no video the map is waiting for: nothing granted");
        return;
    }
    // Cleared before the popup is opened, so one request grants once even if the reward is
    // reported again.
    _rewardPending = false;
    if (auto* reward = UIMgr::Instance().AddUIPopup<UIPopupADReward>())
        reward->InitData(kRewardItem, kRewardCount);
}

void UIStage::OnBtnClickMode() {
    if (_quizMode) return;
    PlayClickSound();
    if (_stageMode == DEFINE::eSTAGE_MODE::EDUCATION_MODE) {
        // The mode is switched before the map is filled, so code run by the fill already sees the
        // new mode; the groups are swapped last.
        _stageMode = DEFINE::eSTAGE_MODE::GAME_MODE;
        InitStage();
        SetModeGroups(true);
    } else {
        _stageMode = DEFINE::eSTAGE_MODE::EDUCATION_MODE;
        StopNextFX();
        InitEduMode();
        SetModeGroups(false);
    }
}

void UIStage::OnBtnClickAD() {
    if (_quizMode) return;
    StopNextFX();
    PlayClickSound();
    if (IUIAds* ads = UIOutlets::Ads()) ads->PlayBannerAd(*this);
}

void UIStage::OnBtnClickADReward() {
    if (_quizMode || _clickTime > 0.0f) return;
    // Presses within the next 0.2 seconds are ignored while Tick counts down, so a double tap asks
    // for one video.
    _clickTime = 0.2f;
    PlayClickSound();
    // Set before the call, so a result reported while it is still running is matched to this
    // request.
    _rewardPending = true;
    if (IUIAds* ads = UIOutlets::Ads()) ads->PlayRewardedVideoAd(this);
}

void UIStage::OnBtnClickSetting() {
    if (_quizMode) return;
    PlayClickSound();
    StopNextFX();
    UIMgr::Instance().AddUIPopup<UIPopupSettings>();
}

void UIStage::StopSound() {
    if (IUISound* sound = UIOutlets::Sound()) sound->SoundStop2D(true);
}

}  // namespace Framework::UI
