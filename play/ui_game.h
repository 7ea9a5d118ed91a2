// Framework::UI::UIGame: the play screen. It builds the whole chart of the chosen song as notes
// waiting at their start points, counts down, starts the play clock and, after the lead-in, the
// music; then each frame it reads the touches and keys, moves the notes in motion and sets the
// notes whose time slot has come in motion. The judgement zones' trigger contacts (GameUnit) grade
// the notes; a press takes the grade the contacts gave. At the end of the song the score is made,
// the progress saved and the result popup opened, possibly after burning mode.
//
// Its parts own their state: the note field (notes and their motion), the judge (grades, combo,
// score) and the chart builder. The screen's own code is split by concern: ui_game.cpp (life cycle
// and set-up), ui_game_controls.cpp, ui_game_motion.cpp, ui_game_input.cpp, ui_game_judgement.cpp,
// ui_game_end.cpp, ui_game_burning.cpp and ui_game_items.cpp.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/define/common_define.h"
#include "app/define/game_enums.h"
#include "engine/core/math.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "play/beat_log.h"
#include "play/burning_mode.h"
#include "play/hit_timing.h"
#include "play/item_bar.h"
#include "play/lane_keys.h"
#include "play/note_clock.h"
#include "play/note_field.h"
#include "play/play_judge.h"
#include "play/play_records.h"
#include "play/press_timing.h"
#include "play/score_rules.h"
#include "ui/play_screen.h"
#include "ui/ui_screen_base.h"

namespace engine {
class AnimationPlayer;
class AudioClip;
class Dropdown;
class Text;
class Texture;
struct Touch;
}  // namespace engine

namespace Framework::Table {
struct ExpTable;
struct SongTable;
struct StageTable;
struct UnitTable;
}  // namespace Framework::Table

namespace Framework::UI {

class UIGame final : public UIScreenBase, public IPlayScreen {
public:
    static constexpr std::string_view kTypeName = "Framework.UI.UIGame";
    std::string_view TypeName() const override { return kTypeName; }
    std::string_view UIID() const override { return kTypeName; }

    static constexpr int kLanes = DEFINE::COMMON_DEFINE::MAX_KEY_UNIT;
    static constexpr int kLineGroups = DEFINE::COMMON_DEFINE::TOTAL_LINE_GROUP;
    static constexpr int kSlotsPerLane = NoteField::kSlotsPerLane;
    static constexpr float kMoveSpeed = 128.0f;  // canvas units per second at speed 1
    static constexpr float kDefaultGameSpeed = 2.0f;
    static constexpr float kLeadInAtSpeed1 = 5.3515625f;  // 685 units at 128 units per second
    static constexpr float kCountDownSeconds = 3.0f;
    static constexpr float kStartCaptionSeconds = 0.5f;
    static constexpr float kHoldTickSeconds = 0.1f;
    static constexpr int kVibrationMilliseconds = 100;
    static constexpr std::size_t kPrewarmedEffects = 6;
    static constexpr float kEndDelayAfterLastNote = 3.0f;
    // The last element: the unit cap of burning mode.
    static constexpr int kLastUnit = DEFINE::COMMON_DEFINE::MAX_NUKLET_COUNT;
    static constexpr std::string_view kCountDownRoutine = "CountDown";
    static constexpr std::string_view kMusicRoutine = "PlayBGM";
    static constexpr std::string_view kBurningRoutine = "StartBurning";
    static constexpr std::string_view kBurningMusic = "Sound/backsound/burning-1";

    UIGame();

    // UIBase.
    bool OnEnter() override;
    bool RegisterControls() override;
    void OnUpdate() override;
    // Escape, the phone's back key, with no popup open: a running play pauses behind its menu.
    void OnBackKeyPressed() override;
    void Terminate() override;
    void ApplicationOnPause(bool pause) override;
    int LASTDEPTH() override { return UIScreenBase::LASTDEPTH(); }

    // Set-up (ui_game.cpp).
    void InitData();
    void InitStage(int nStage);
    void InitTopAnimState(const Table::StageTable* stage);
    void StartGame();
    void ResetData();
    void DestroyPlayObjects();

    // Motion (ui_game_motion.cpp).
    void DropdownSpeedValueChange(int nValue);

    // Input (ui_game_input.cpp).
    void CheckPhoneInput();
    void CheckEditorInput();
    // A press (`bDown`) or release of lane `nValue` made at `playMoment` on the play clock; without
    // one, at the frame's moment.
    void OnBtnClickInput(int nValue, bool bDown);
    void OnBtnClickInput(int nValue, bool bDown, double playMoment);
    void Vibrate();
    // When this frame's input lets go of the lane, on the play clock; nothing if it does not.
    std::optional<double> LaneReleaseMoment(int lane) const;

    // Timing (ui_game_timing.cpp): moments on the play clock, notes where they stood at them.
    double PlayClock() const { return FrameClock(); }
    // An input moment (unscaled, see engine/input/input.h) on the play clock, and back.
    double PlayMomentOf(double inputMoment) const;
    double InputMomentOf(double playMoment) const;
    std::optional<NoteAtPress> PlaceAt(const DEFINE::stGameUnit& note, double playMoment) const;
    // The note's contact with its zone at the moment: OUT before it, EXIT past it, else its grade.
    DEFINE::eColliderState ContactAt(const DEFINE::stGameUnit& note, double playMoment) const;
    // When the note's centre reaches its zone's centre, at its speed.
    double BeatOf(const DEFINE::stGameUnit& note) const;
    const HitTiming& Timing() const { return _timing; }

    // Judgement, combo and score (ui_game_judgement.cpp), used by the notes' contacts.
    // A note that left its zone unplayed: a miss, once the frame's input is read.
    void ProcessColliderExit(DEFINE::stGameUnit& record);
    // Lanes take no input once the play has ended, nor while a popup covers them.
    bool LanesTakeInput() const;
    // Misses every note a long frame carried past its zone without a contact.
    void MissPassedNotes();
    void ProcessColliderPickExit(DEFINE::stGameUnit& record);
    void AddComboPoint(DEFINE::eColliderState state);
    void UpdateComboState(DEFINE::eColliderState state);
    // The effect of a long note's hold tick, at its zone.
    void PlayHoldTickEffect(const DEFINE::stGameUnit& record);

    // End of the stage (ui_game_end.cpp).
    void GamePlayEnd();

    // Burning (ui_game_burning.cpp).
    void CheckBurningGage();
    void UpdateBurning();
    void StopBurning();

    // Items, pause, restart, leaving (ui_game_items.cpp).
    void OnInGameItemClick(int nIDX, bool bNeedCalcGage);
    void OnBtnClickPause();
    void OnBtnClickResume();
    void OnBtnClickMenu();
    void GamePause();
    void GameResume() override;
    void GameRestart() override;
    void GotoStage() override;

    // What the bot, the report and the tests read.
    bool GameStarted() const { return _gameStart; }
    bool GamePaused() const { return _gamePause; }
    bool BurningReady() const { return _burning.Ready(); }
    bool BurningRunning() const { return _burning.Running(); }
    bool EndHandled() const { return _showEndPopup; }
    float GameSpeed() const { return _gameSpeed; }
    float StartBGMTime() const { return _startBGMTime; }
    float GameTotalTime() const { return _gameTotalTime; }
    double StartTime() const { return _startTime; }
    int MusicID() const { return _musicID; }
    const PlayJudge& Judge() const { return _judge; }
    int ComboCount() const { return _judge.ComboCount(); }
    int MaxCombo() const { return _judge.MaxCombo(); }
    int HitCount(DEFINE::eComboGrade grade) const { return _judge.HitCount(grade); }
    int TotalKeyCount() const { return _judge.TotalKeyCount(); }
    int RemoveKeyCount() const { return _judge.RemoveKeyCount(); }
    int LongNoteAddPoint() const { return _judge.LongNoteAddPoint(); }
    int BurningTapCount() const { return _burning.Taps(); }
    const std::vector<int>& ActiveKeys() const { return _lanes.Active(); }
    const std::vector<DEFINE::stGameUnit*>& ActiveNotes(int lineGroup, int side) const {
        return _field.Active(lineGroup, side);
    }
    const DEFINE::stGameUnit* NoteAt(int lane, int slot) const { return _field.At(lane, slot); }
    engine::Node* KeyNode(int lane) const { return _lanes.Key(lane); }
    bool LanePressed(int lane) const { return _lanes.Pressed(lane); }
    bool TipShown() const { return _lanes.TipShown(); }
    bool KeyHintShown(int lane) const { return _lanes.KeyHintShown(lane); }
    engine::Node* GoalNode(int lineGroup) const { return _lanes.Goal(lineGroup); }
    engine::Node* ActiveUnitPool() const { return _objActiveUnitPool.Get(); }
    engine::Image* BurningImage() const { return _burning.Image(); }
    engine::Slider* BurningGauge() const { return _burning.Gauge(); }
    // The score of this play once it has ended.
    const std::optional<PlayScore>& LastScore() const { return _lastScore; }

private:
    // Set-up steps.
    void BuildChart(int maskPick);
    void PrewarmEffects();
    void ShowPlayField();
    engine::Routine CountDown();
    engine::Routine PlayBGM();
    void ReleaseMusic();

    // Motion.
    // Moves the notes' clock towards the music as it is heard (ui_game_timing.cpp).
    void FollowMusic();
    void UpdateUnitPos();
    void CheckUnitActive();
    double Elapsed() const;
    double FrameClock() const;
    // The speed a play starts at: the one the launch chose, or the default.
    static float StartingSpeed();
    float UnitsPerSecond() const { return _moveSpeed * _gameSpeed; }

    // Input.
    void HandleTouchBegan(const engine::Touch& touch);
    void HandleTouchEnded(const engine::Touch& touch);
    void ReleaseLane(int lane, double playMoment);
    void PressHit(DEFINE::stGameUnit& note, int lane, const NoteAtPress& place, double playMoment);
    void PressMiss(int lane);

    // Judgement helpers.
    void ResolveNote(DEFINE::stGameUnit& note);
    void ResolveLeftNotes();
    void MissLeftNote(DEFINE::stGameUnit& record);
    void CrossFadeCreature(std::string_view state);
    void RestartSideAnimation(int side);
    void ShowScore();
    void ReportPlay(const PlayTally& tally, const PlayScore& score) const;

    // Burning.
    engine::Routine StartBurning();
    void StartBurningOnce();

    // Items and pause.
    void SetPauseButtons(bool paused);

    const Table::StageTable* _currStageTable = nullptr;
    const Table::SongTable* _currSongTable = nullptr;
    engine::Handle<engine::Image> _imgBack;
    engine::Handle<engine::Node> _objActiveUnitPool;
    engine::Handle<engine::Text> _txt_countdown;
    std::array<engine::Handle<engine::Image>, 4> _imgComboBack;
    // Captions are shown and hidden only, whatever draws them.
    std::array<engine::Handle<engine::Node>, 4> _imgComboText;
    engine::Handle<engine::Text> _txt_combo;
    engine::Handle<engine::Text> _txt_score;
    engine::Handle<engine::Node> _objPause;
    engine::Handle<engine::Node> _objResume;
    engine::Handle<engine::Node> _objCombo;
    std::shared_ptr<const engine::AudioClip> _audioBGM;
    engine::Handle<engine::Dropdown> _dropDownSpeed;
    engine::Handle<engine::AnimationPlayer> _tlAnimation;
    engine::Handle<engine::AnimationPlayer> _trAnimation;
    engine::Handle<engine::Node> _objNuklet;
    std::array<engine::Handle<engine::Node>, 2> _fxPoint;
    ItemBar _items;
    NoteField _field;
    DEFINE::stTopUnit _topUnit;
    LaneKeys _lanes;
    std::vector<int> _listGameSpeedValue;
    bool _gameStart = false;
    bool _gamePause = false;
    double _startTime = 0.0;
    float _moveSpeed = kMoveSpeed;
    float _gameSpeed = kDefaultGameSpeed;
    float _startBGMTime = 0.0f;
    float _gameTotalTime = 0.0f;
    PlayJudge _judge;
    HitTiming _timing;
    BeatLog _beats;                              // with --beat-log
    std::vector<DEFINE::stGameUnit*> _leftZone;  // notes that left their zones in this frame's steps
    double _fieldMoment = 0.0;                   // the play-clock moment the notes stand at
    NoteClock _noteClock;                        // the play clock: the frame clock on the music heard
    int _musicID = -1;
    bool _showEndPopup = false;

    BurningMode _burning;

    const Table::ExpTable* _expTable = nullptr;
    std::optional<PlayScore> _lastScore;
};

}  // namespace Framework::UI
