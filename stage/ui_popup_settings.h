// Framework::UI::UIPopupSettings: the settings popup of the stage map. Page one switches music,
// note frames, vibration and sound effects, chooses the language for the next start, tunes the
// note timing (by the slider, or from the player's own hits in the last play) and offers the
// progress reset behind a message box; page two shows the credits. Every change is saved at once.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/define/game_enums.h"
#include "engine/object/handle.h"
#include "progress/play_timing.h"
#include "ui/back_key_popup.h"
#include "ui/click_delay.h"
#include "ui/ui_popup_base.h"

namespace engine {
class Button;
class Dropdown;
class Node;
class Slider;
class Text;
}  // namespace engine

namespace Framework::UI {

class UIPopupSettings final : public UIPopupBase, public IBackKeyPopup {
public:
    static constexpr std::string_view kTypeName = "Framework.UI.UIPopupSettings";
    static constexpr int kOptionCount = static_cast<int>(DEFINE::eOption::OPTION_NUM);
    // The language options in eLanguage order, as written.
    static constexpr std::array<std::string_view, 10> kLanguages = {
        "English", "Korean",     "Japanese", "ChineseSimplified", "ChineseTraditional", "Spanish",
        "Russian", "Portuguese", "Thai",     "Vietnamese"};
    std::string_view TypeName() const override { return kTypeName; }

    // The note timing offset of a NoteSync value: 250 is "0.00Sec", 245 "-0.05Sec", 500 "2.50Sec".
    static std::string SyncValueText(int noteSync);
    // The line under the slider for a timed play: `format` (string 4052) with {0} the median in
    // milliseconds, signed, and {1} the note timing it leads to, as the slider's label shows it.
    static std::string CalibrationText(std::string_view format, const Progress::PlayTiming& timing);

    void OnCreate() override { SetTicking(true); }
    void Tick() override;
    bool RegisterControls() override;
    void UnRegisterControls() override;
    // The popup's enter, then the options, the language, the slider and its label as stored.
    bool OnEnter() override;

    void OnVolumnClick() { ToggleOption(DEFINE::eOption::OPTION_SOUND); }
    void OnNoteUIClick() { ToggleOption(DEFINE::eOption::OPTION_NOTE_UI); }
    void OnVibrationClick() { ToggleOption(DEFINE::eOption::OPTION_VIBRATION); }
    void OnVolumnEffectClick() { ToggleOption(DEFINE::eOption::OPTION_SOUND_EFF); }
    void DropdownLanguageValueChange(int nValue);
    void NoteSyncChanged(float fValue);
    // Sets the note timing that centres the last play's hits; pressable only when that differs.
    void OnCalibrateClick();
    void OnResetClick();
    void OnCreditClick();
    void OnExplainEndClick();
    void OnPopupEndClick();
    // On the credits page, back to the settings; on the settings page, close.
    void OnBackKey() override;

private:
    void InitData();
    void ToggleOption(DEFINE::eOption option);
    void ShowOption(int option);
    void RefreshSyncLabel();
    void RefreshCalibration();
    void ApplyNoteSync(int noteSync);
    void ShowPage(bool credits);

    engine::Handle<engine::Node> _objStep1;
    engine::Handle<engine::Node> _objStep2;
    std::array<engine::Handle<engine::Node>, kOptionCount> _objOn;
    std::array<engine::Handle<engine::Node>, kOptionCount> _objOff;
    engine::Handle<engine::Dropdown> _dropDownLanguage;
    engine::Handle<engine::Slider> _sliderSync;
    engine::Handle<engine::Text> _txtSyncValue;
    engine::Handle<engine::Text> _txtCalibration;
    engine::Handle<engine::Button> _btnCalibrate;
    bool _syncListening = false;
    Stage::ClickDelay _clickDelay;
};

}  // namespace Framework::UI
