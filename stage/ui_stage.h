// Framework::UI::UIStage: the stage map, the game's hub. A periodic table of 118 element buttons
// that shows which elements are completed, which one is next (with its stage gauge and a marker)
// and which are locked; the player's level, play time, plays and quiz score; and the ways to
// everything else: a stage (game mode), an element card and the filters (education mode), the
// quiz tests, the settings, the ads and the reward.
//
// The back key closes the top popup through its own close action; with no popup open it asks
// whether to quit the game.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "app/define/game_enums.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"
#include "stage/stage_element_button.h"
#include "ui/ui_screen_base.h"

namespace engine {
class Dropdown;
class Image;
class Node;
class Slider;
class Text;
}  // namespace engine

namespace Framework::Effect {
class EffectElement;
}

namespace Framework::Table {
struct QuizkindTable;
}

namespace Framework::UI {

class UIStage final : public UIScreenBase {
public:
    static constexpr std::string_view kTypeName = "Framework.UI.UIStage";
    static constexpr std::string_view kStageMusic = "Sound/backsound/Main";
    static constexpr std::string_view kNextEffect = "fx_next_element";
    static constexpr std::string_view kTutorialKey = "Stage";
    static constexpr int kElementCount = 118;
    static constexpr int kCharacteristicCount = 4;
    static constexpr int kQuizButtonCount = 10;
    // The reward of a finished rewarded video: three clear-all items.
    static constexpr int kRewardItem = 2;
    static constexpr int kRewardCount = 3;
    static constexpr float kMarkerDelay = 1.5f;
    std::string_view TypeName() const override { return kTypeName; }

    void OnCreate() override { SetTicking(true); }
    // The click delay runs down.
    void Tick() override;

    bool RegisterControls() override;
    void UnRegisterControls() override;
    // Registers the controls, then refreshes the map.
    bool OnEnter() override;
    // The back key.
    void OnUpdate() override;
    void Terminate() override;
    void ReceiveMessage(int nMessage, std::string_view szCallUID, int nValue) override;

    // The map refresh of game mode.
    void InitStage();
    void InitEduMode();
    // Shows the elements of the filter (every element with bShowAll), the others as locked tiles.
    void ShowNuklet(bool bShowAll);

    void OnBtnClickStage(int nValue);
    void OnBtnClickCharacteristic(int nValue);
    void DropdownPropertyValueChange(int nValue);
    void OnBtnClickMode();
    void OnBtnClickAD();
    void OnBtnClickADReward();
    void OnBtnClickSetting();
    void OnBtnClickQuiz(int nValue);
    void StopSound();

    DEFINE::eSTAGE_MODE StageMode() const { return _stageMode; }
    bool QuizMode() const { return _quizMode; }
    std::uint32_t CompleteUnitEndIDX() const { return _completeUnitEndIDX; }
    std::uint32_t NextStageUnitStartIDX() const { return _nextStageUnitStartIDX; }
    const stStage& ElementButton(int index) const { return _gameStage[static_cast<std::size_t>(index)]; }
    // The marker on the next element, or null when there is none.
    engine::Node* NextMarker() const;

private:
    void RegisterElementButtons();
    void RegisterTexts();
    void RegisterFilters();
    void RegisterQuizButtons();
    void SetModeGroups(bool gameMode);
    // Steps 1 to 3 of the refresh: the stage indexes and the button states (textures on request).
    void RefreshButtons(bool applyTextures);
    void RefreshButton(stStage& button, std::uint32_t unitIDX, bool applyTextures);
    // The marker effect, the level gauge and badge, and the texts.
    void RefreshMarker();
    void RefreshLevel();
    void RefreshTexts();
    void StopNextFX();
    engine::Routine PlayEffect(std::uint32_t unit);
    engine::Node* ElementNode(std::uint32_t unitIDX) const;
    void ResetProgress();
    void GrantReward();
    void AskToQuit();
    void CloseTopPopupByBackKey();

    std::array<stStage, kElementCount> _gameStage;
    std::array<engine::Handle<engine::Node>, kCharacteristicCount> _objCheckCharacteristic;
    engine::Handle<engine::Text> _txtLevel;
    engine::Handle<engine::Text> _txtStageTitle;
    engine::Handle<engine::Text> _txtPlayTime;
    engine::Handle<engine::Text> _txtPlayProgress;
    engine::Handle<engine::Dropdown> _dropDownProperty;
    engine::Handle<engine::Slider> _songExperience;
    engine::Handle<engine::Image> _imgLevel;
    engine::Handle<engine::Text> _txtQuizPercentage;
    engine::Handle<engine::Text> _txtQuizChoice;
    engine::Handle<engine::Image> _imgQuizStart;
    engine::Handle<engine::Node> _objTutorial;
    std::shared_ptr<Effect::EffectElement> _nextFX;
    std::uint32_t _completeUnitEndIDX = 0;
    std::uint32_t _nextStageUnitStartIDX = 0;
    DEFINE::eSTAGE_MODE _stageMode = DEFINE::eSTAGE_MODE::GAME_MODE;
    DEFINE::eCHARACTERISTIC _eCharacteristic = DEFINE::eCHARACTERISTIC::CHARACTERISTIC_SOLID;
    DEFINE::ePROPERTY _eProperty = DEFINE::ePROPERTY::PROPERTY_ALL;
    bool _quizMode = false;
    int _quizStartIDX = 0;
    int _quizEndIDX = 0;
    int _quizChoiceStep = 0;
    std::array<std::uint32_t, kQuizButtonCount> _quizKind{};
    const Table::QuizkindTable* _quizKindTable = nullptr;
    // A rewarded video was asked for and has not reported its reward yet: the reward is granted
    // once for it, however often the button was pressed or the ad service reports.
    bool _rewardPending = false;
    float _clickTime = 0.0f;
};

}  // namespace Framework::UI
