/*
 * Shows the player's settings and writes each change straight back through GameMgr, with no
 * separate confirm step. RegisterControls finds the controls, then OnEnter has InitData fill them
 * from the stored values. The sync slider and the calibrate button both end in ApplyNoteSync,
 * which stores the value, redraws what depends on it and saves. Reset only opens a message box,
 * whose answer goes to the current screen and not to this popup. The option, calibrate, reset and
 * close buttons share one click delay.
 */
#include "stage/ui_popup_settings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "app/define/common_define.h"
#include "app/define/string_define.h"
#include "app/game_types.h"
#include "engine/object/node.h"
#include "engine/object/world.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "progress/game_mgr.h"
#include "stage/ui_popup_msg_box.h"
#include "ui/format_text.h"
#include "ui/localization_mgr.h"
#include "ui/ui_mgr.h"

namespace Framework::UI {

[[maybe_unused]] static const bool kRegistered = GameTypes::Add<UIPopupSettings>();
namespace {

using DEFINE::eOption;

// The string table's texts of the note timing from the last play.
constexpr std::uint32_t kCalibrationLine = 4052;
// Shown as it stands, while the text of kCalibrationLine is a format that takes two values.
constexpr std::uint32_t kCalibrationNone = 4053;
constexpr std::uint32_t kCalibrateButton = 4054;

// The marker number {0} of "on_{0}" / "off_{0}" and the button of each option, by eOption.
constexpr std::array<std::string_view, UIPopupSettings::kOptionCount> kOptionButtons = {
    "btn_volumn", "btn_ui", "btn_vibration", "btn_volumn_eff"};

std::string Numbered(std::string_view prefix, int n) {
    return std::string(prefix) + std::to_string(n);
}

}  // namespace

std::string UIPopupSettings::SyncValueText(int noteSync) {
    // The sync is counted in hundredths of a second and shown relative to its default, which reads
    // "0.00Sec".
    const int offset = noteSync - DEFINE::COMMON_DEFINE::NOTE_SYNC_DEFAULT;
    const int magnitude = std::abs(offset);
    char text[32];
    // The sign is written apart because -5 / 100 is 0 and would lose its minus. An offset of -5
    // gives "-0.05Sec" and 123 gives "1.23Sec".
    std::snprintf(text, sizeof text, "%s%d.%02dSec", offset < 0 ? "-" : "", magnitude / 100, magnitude % 100);
    return text;
}

std::string UIPopupSettings::CalibrationText(std::string_view format, const Progress::PlayTiming& timing) {
    // std::to_string writes a minus but no plus, so 12 becomes "+12", -12 stays "-12" and 0 has no
    // sign.
    const std::string median = (timing.medianMs > 0 ? "+" : "") + std::to_string(timing.medianMs);
    // The second value is the sync that pressing the calibrate button would set, not the one in
    // use.
    return FormatText(format, {median, SyncValueText(Progress::CalibratedNoteSync(timing))});
}

void UIPopupSettings::Tick() {
    _clickDelay.Tick(GetWorld().Time().SmoothDeltaTime());
}

bool UIPopupSettings::RegisterControls() {
    _objStep1 = FindControl("Step_1");
    _objStep2 = FindControl("Step_2");
    // Has to follow the two lookups above, as ShowPage skips a page whose handle is still empty.
    ShowPage(false);
    // The index doubles as the eOption value, so kOptionButtons must keep the order of that enum.
    // The markers count from 1: option 0 has "on_1", "off_1" and "btn_volumn".
    for (int i = 0; i < kOptionCount; ++i) {
        _objOn[static_cast<std::size_t>(i)] = FindControl(Numbered("on_", i + 1));
        _objOff[static_cast<std::size_t>(i)] = FindControl(Numbered("off_", i + 1));
        // The index is captured by value, since the loop variable is gone by the time a click
        // arrives.
        ButtonAddListner(kOptionButtons[static_cast<std::size_t>(i)],
                         [this, i] { ToggleOption(static_cast<eOption>(i)); });
    }
    _sliderSync = FindControl<engine::Slider>("Slider_Sync");
    _dropDownLanguage = FindControl<engine::Dropdown>("dropdown_language");
    if (engine::Dropdown* languages = _dropDownLanguage.Get())
        languages->AddValueChangedListener([this](int value) { DropdownLanguageValueChange(value); });
    _txtSyncValue = FindControl<engine::Text>("txt_value");
    _txtCalibration = FindControl<engine::Text>("txt_sync_calibration");
    _btnCalibrate = FindControl<engine::Button>("btn_sync_calibrate");
    // No handle is kept for this caption, because it is written only here.
    if (auto* caption = FindControl<engine::Text>("txt_sync_calibrate"))
        caption->SetText(Localization::LocalizationMgr::Instance().GetStringByStringTable(kCalibrateButton));
    ButtonAddListner("btn_sync_calibrate", [this] { OnCalibrateClick(); });
    ButtonAddListner("btn_Reset", [this] { OnResetClick(); });
    ButtonAddListner("btn_Credit", [this] { OnCreditClick(); });
    ButtonAddListner("btn_close_1", [this] { OnPopupEndClick(); });
    ButtonAddListner("btn_close_2", [this] { OnExplainEndClick(); });
    return true;
}

void UIPopupSettings::UnRegisterControls() {
    _objStep1.Reset();
    _objStep2.Reset();
    _objOn = {};
    _objOff = {};
    _dropDownLanguage.Reset();
    _sliderSync.Reset();
    _txtSyncValue.Reset();
    _txtCalibration.Reset();
    _btnCalibrate.Reset();
}

bool UIPopupSettings::OnEnter() {
    if (!UIPopupBase::OnEnter()) return false;
    // Filled only once the base class has accepted the popup; if it refuses, the controls stay
    // untouched.
    InitData();
    return true;
}

void UIPopupSettings::InitData() {
    for (int i = 0; i < kOptionCount; ++i) ShowOption(i);
    const GameMgr& game = GameMgr::Instance();
    if (engine::Dropdown* languages = _dropDownLanguage.Get()) {
        // The entries go in before one is selected. Their order must follow eLanguage, because the
        // enum value is used as the list index here and the index is cast back to the enum when
        // the player picks.
        languages->SetOptions(std::vector<std::string>(kLanguages.begin(), kLanguages.end()));
        // The choice for the next start, which the running language may not be.
        languages->SetValueWithoutNotify(static_cast<int>(game.ChosenLanguage()));
    }
    if (engine::Slider* sync = _sliderSync.Get()) {
        // On the first fill, the range and the value are set before the listener is added, so
        // neither can come back as a change by the player and be saved.
        sync->SetRange(static_cast<float>(Progress::kNoteSyncMin),
                       static_cast<float>(Progress::kNoteSyncMax));
        sync->SetValueWithoutNotify(static_cast<float>(game.NoteSync()));
        // InitData runs on each successful OnEnter, and a second listener would apply and save
        // each slider move twice.
        if (!_syncListening) sync->AddValueChangedListener([this](float value) { NoteSyncChanged(value); });
        _syncListening = true;
    }
    RefreshSyncLabel();
    RefreshCalibration();
}

void UIPopupSettings::ShowOption(int option) {
    // The state is read back from GameMgr and not passed in, so the markers show what is stored.
    const bool on = GameMgr::Instance().GetOption(static_cast<eOption>(option));
    if (engine::Node* marker = _objOn[static_cast<std::size_t>(option)].Get()) marker->SetActive(on);
    if (engine::Node* marker = _objOff[static_cast<std::size_t>(option)].Get()) marker->SetActive(!on);
}

void UIPopupSettings::ToggleOption(eOption option) {
    if (!_clickDelay.Accept()) return;
    // Clicks before the switch, so that turning the effects off is still heard.
    PlayClickSound();
    GameMgr& game = GameMgr::Instance();
    game.SetOption(option, !game.GetOption(option));
    ShowOption(static_cast<int>(option));
    (void)game.SaveOption();  // a failed save logs itself
}

void UIPopupSettings::DropdownLanguageValueChange(int nValue) {
    (void)GameMgr::Instance().ChooseLanguage(static_cast<DEFINE::eLanguage>(nValue));  // logs a failure
}

void UIPopupSettings::NoteSyncChanged(float fValue) {
    // The fraction is cut off, so a slider value of 50.9 sets 50.
    ApplyNoteSync(static_cast<int>(fValue));
}

void UIPopupSettings::OnCalibrateClick() {
    const std::optional<Progress::PlayTiming>& timing = GameMgr::Instance().LastPlayTiming();
    // The timing is tested first, so a press with nothing to calibrate does not use up the click
    // delay.
    if (!timing || !_clickDelay.Accept()) return;
    PlayClickSound();
    const int noteSync = Progress::CalibratedNoteSync(*timing);
    // Moves the slider without notifying, since its listener would apply and save the value a
    // first time before the call below does so again.
    if (engine::Slider* sync = _sliderSync.Get()) sync->SetValueWithoutNotify(static_cast<float>(noteSync));
    ApplyNoteSync(noteSync);
}

void UIPopupSettings::ApplyNoteSync(int noteSync) {
    GameMgr& game = GameMgr::Instance();
    // Must come before the two refreshes, because both read the sync back from GameMgr.
    game.SetNoteSync(noteSync);
    RefreshSyncLabel();
    RefreshCalibration();
    (void)game.SaveNoteSync();  // a failed save logs itself
}

void UIPopupSettings::RefreshSyncLabel() {
    if (engine::Text* label = _txtSyncValue.Get())
        label->SetText(SyncValueText(GameMgr::Instance().NoteSync()));
}

// No timed play yet, or its timing already set: nothing to press.
void UIPopupSettings::RefreshCalibration() {
    const GameMgr& game = GameMgr::Instance();
    const std::optional<Progress::PlayTiming>& timing = game.LastPlayTiming();
    const Localization::LocalizationMgr& texts = Localization::LocalizationMgr::Instance();
    if (engine::Text* line = _txtCalibration.Get()) {
        line->SetText(timing ? CalibrationText(texts.GetStringByStringTable(kCalibrationLine), *timing)
                             : texts.GetStringByStringTable(kCalibrationNone));
    }
    // The test of timing also guards the dereference. If calibrating would give 55 and the sync is
    // 50, the button can be pressed; after the press both are 55 and it is disabled.
    if (engine::Button* button = _btnCalibrate.Get())
        button->SetInteractable(timing && Progress::CalibratedNoteSync(*timing) != game.NoteSync());
}

void UIPopupSettings::OnResetClick() {
    if (!_clickDelay.Accept()) return;
    PlayClickSound();
    UIMgr& ui = UIMgr::Instance();
    // SetMessage is not called on the box, so it asks the question it sets for itself at
    // registration.
    auto* box = ui.AddUIPopup<UIPopupMsgBox>();
    if (!box) return;
    // The parent receives the answer and the call UI is only named in it, so the screen below acts
    // while this popup is given as the asker.
    box->SetParentUI(ui.CurrentUI());
    box->SetCallUI(this);
    const Localization::LocalizationMgr& texts = Localization::LocalizationMgr::Instance();
    box->SetButtonText(texts.GetStringByStringTable(DEFINE::STRING_DEFINE::STRING_11),
                       texts.GetStringByStringTable(DEFINE::STRING_DEFINE::STRING_12));
}

// The two pages get opposite states from one flag, so they are never both shown or both hidden by
// this call.
void UIPopupSettings::ShowPage(bool credits) {
    if (engine::Node* page = _objStep1.Get()) page->SetActive(!credits);
    if (engine::Node* page = _objStep2.Get()) page->SetActive(credits);
}

// Turning the pages does not touch the click delay, so the credits can be closed right after they
// open.
void UIPopupSettings::OnCreditClick() {
    PlayClickSound();
    ShowPage(true);
}

void UIPopupSettings::OnExplainEndClick() {
    PlayClickSound();
    ShowPage(false);
}

void UIPopupSettings::OnPopupEndClick() {
    if (!_clickDelay.Accept()) return;
    PlayClickSound();
    StartRoutine("ClosePopupRoutine", UIMgr::ClosePopupRoutine());
}

void UIPopupSettings::OnBackKey() {
    const engine::Node* credits = _objStep2.Get();
    // From the credits the back key returns to the first page; otherwise, or when the layout has
    // no credits page, it closes the popup.
    if (credits && credits->ActiveSelf()) {
        OnExplainEndClick();
    } else {
        OnPopupEndClick();
    }
}

}  // namespace Framework::UI
