// Framework::UI::UIGame: the play screen. It builds the whole chart of the chosen song as notes
// waiting at their start points, counts down, starts the play clock and, after the lead-in, the
// music; then each frame it reads the touches and keys, moves the notes in motion and sets the
// notes whose time slot has come in motion. The judgement zones' trigger contacts (GameUnit) grade
// the notes; a press takes the grade the contacts gave. At the end of the song the score is made,
// the progress saved and the result popup opened, possibly after burning mode.
//
// Its parts own their state: the note field (notes and their motion), the judge (grades, combo,
// score), the timeline (start, pause, speed, end), the lanes, the display around them (PlayHud), the
// item bar and burning mode. The screen wires them together, one concern a file, and each of its
// fields is used by at most two of them: ui_game.cpp (life cycle, controls and set-up),
// ui_game_motion.cpp (the frame loop, the timeline, pause), ui_game_input.cpp (touches, keys, lanes),
// ui_game_judgement.cpp (the notes in motion and their judgement), ui_game_timing.cpp, ui_game_end.cpp,
// ui_game_burning.cpp and ui_game_items.cpp.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/define/common_define.h"
#include "app/define/game_enums.h"
#include "engine/core/math.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "play/burning_mode.h"
#include "play/hit_timing.h"
#include "play/item_bar.h"
#include "play/lane_keys.h"
#include "play/note_field.h"
#include "play/play_hud.h"
#include "play/play_judge.h"
#include "play/play_records.h"
#include "play/play_timeline.h"
#include "play/press_timing.h"
#include "play/score_rules.h"
#include "ui/play_screen.h"
#include "ui/ui_screen_base.h"

namespace engine {
class AudioClip;
class Dropdown;
struct Touch;
}  // namespace engine

namespace Framework::Table {
struct ExpTable;
struct SongTable;
struct StageTable;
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
    static constexpr float kDefaultGameSpeed = 2.0f;
    static constexpr float kCountDownSeconds = 3.0f;
    static constexpr float kStartCaptionSeconds = 0.5f;
    static constexpr float kHoldTickSeconds = 0.1f;
    static constexpr int kVibrationMilliseconds = 100;
    static constexpr std::size_t kPrewarmedEffects = 6;
    // The last element: the unit cap of burning mode.
    static constexpr int kLastUnit = DEFINE::COMMON_DEFINE::MAX_NUKLET_COUNT;
    static constexpr std::string_view kCountDownRoutine = "CountDown";
    static constexpr std::string_view kMusicRoutine = "PlayBGM";
    static constexpr std::string_view kBurningRoutine = "StartBurning";
    static constexpr std::string_view kBurningMusic = "Sound/backsound/burning-1";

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
    void StartGame();
    void ResetData();
    void DestroyPlayObjects();

    // The frame loop, the timeline and pause (ui_game_motion.cpp).
    void DropdownSpeedValueChange(int nValue);
    // Lanes take no input once the play has ended, nor while a popup covers them.
    bool LanesTakeInput() const;
    void GamePause();
    void GameResume() override;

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

    // Judgement, combo and score (ui_game_judgement.cpp), used by the notes' contacts.
    // A note that left its zone unplayed: a miss, once the frame's input is read.
    void ProcessColliderExit(DEFINE::stGameUnit& record);
    void ProcessColliderPickExit(DEFINE::stGameUnit& record);
    void AddComboPoint(DEFINE::eColliderState state);
    // The effect of a long note's hold tick, at its zone.
    void PlayHoldTickEffect(const DEFINE::stGameUnit& record);

    // End of the stage (ui_game_end.cpp).
    void GamePlayEnd();

    // Burning (ui_game_burning.cpp).
    void CheckBurningGage();
    void UpdateBurning();
    void StopBurning();

    // Items, the pause buttons, restart, leaving (ui_game_items.cpp).
    void OnInGameItemClick(int nIDX, bool bNeedCalcGage);
    void OnBtnClickPause();
    void OnBtnClickResume();
    void OnBtnClickMenu();
    void GameRestart() override;
    void GotoStage() override;

    // What the bot, the report and the tests read.
    bool GameStarted() const;
    bool GamePaused() const;
    bool BurningReady() const;
    bool BurningRunning() const;
    bool EndHandled() const;
    float GameSpeed() const;
    float StartBGMTime() const;
    float GameTotalTime() const;
    double StartTime() const;
    int MusicID() const;
    const PlayJudge& Judge() const;
    const HitTiming& Timing() const;
    int ComboCount() const { return Judge().ComboCount(); }
    int MaxCombo() const { return Judge().MaxCombo(); }
    int HitCount(DEFINE::eComboGrade grade) const { return Judge().HitCount(grade); }
    int TotalKeyCount() const { return Judge().TotalKeyCount(); }
    int RemoveKeyCount() const { return Judge().RemoveKeyCount(); }
    int LongNoteAddPoint() const { return Judge().LongNoteAddPoint(); }
    int BurningTapCount() const;
    const std::vector<int>& ActiveKeys() const;
    const std::vector<DEFINE::stGameUnit*>& ActiveNotes(int lineGroup, int side) const;
    const DEFINE::stGameUnit* NoteAt(int lane, int slot) const;
    engine::Node* KeyNode(int lane) const;
    bool LanePressed(int lane) const;
    bool TipShown() const;
    bool KeyHintShown(int lane) const;
    engine::Node* GoalNode(int lineGroup) const;
    engine::Node* ActiveUnitPool() const;
    engine::Image* BurningImage() const;
    engine::Slider* BurningGauge() const;
    // The score of this play once it has ended.
    const std::optional<PlayScore>& LastScore() const;

private:
    // Set-up steps.
    void BuildChart(int maskPick);
    void PrewarmEffects();
    // What burning mode hides comes back on every set-up, so a restart after it starts as fresh.
    void ShowPlayField();
    void HidePlayField();
    engine::Routine CountDown();
    engine::Routine PlayBGM();
    void ReleaseMusic();
    void SetPauseButtons(bool paused);

    // The frame loop.
    double Elapsed() const;
    double FrameClock() const;
    // The speed a play starts at: the one the launch chose, or the default.
    static float StartingSpeed();
    float UnitsPerSecond() const;
    // Ends the play once its time is over (through burning mode when the gauge is full).
    void CheckPlayEnd(double elapsed);

    // Input.
    void HandleTouchBegan(const engine::Touch& touch);
    void HandleTouchEnded(const engine::Touch& touch);
    void ReleaseLane(int lane, double playMoment);
    // The first play's tip goes once the first note is judged, or at the end.
    void HideTip();

    // The notes in motion and their judgement.
    // For a fresh play: no note has left its zone, no press is timed, the notes stand now.
    void PrepareJudging();
    // Before moving, the notes a long frame carried past their zones are missed.
    void MoveNotes();
    // Misses every note a long frame carried past its zone without a contact.
    void MissPassedNotes();
    void ActivateDueNotes(double elapsed);
    // True once, when every note of the chart has been resolved.
    bool TakeAllResolved();
    // A press of the lane at the moment: the note it hits, else a miss; true when it hit.
    bool PressLane(int lane, double playMoment);
    // A release of the lane at the moment ends the hold it was playing.
    void ReleaseHold(int lane, double playMoment);
    void PressHit(DEFINE::stGameUnit& note, int lane, const NoteAtPress& place, double playMoment);
    void PressMiss();
    // The clear-all item: every note in motion a Perfect hit; false when none was in motion.
    bool ClearNotesInMotion(bool fillGauge);
    void ResolveNote(DEFINE::stGameUnit& note);
    void ResolveLeftNotes();
    void MissLeftNote(DEFINE::stGameUnit& record);
    void ShowCombo(DEFINE::eColliderState state);

    // Burning.
    engine::Routine StartBurning();
    void StartBurningOnce();
    // The song is over: burning mode when the gauge is full, else the end.
    void FinishSong();
    // A touch at the point while burning mode runs is a tap for it: true when it was.
    bool TapBurning(engine::Vec2 point);

    // Items.
    // A touch at the point on a shown clear-all button uses the item.
    void UseClearAllAt(engine::Vec2 point);
    // The item's key works while its buttons show, that is while the player owns one.
    void UseClearAllByKey();

    void ReportPlay(const PlayTally& tally, const PlayScore& score) const;

    const Table::StageTable* _currStageTable = nullptr;
    const Table::SongTable* _currSongTable = nullptr;
    const Table::ExpTable* _expTable = nullptr;
    engine::Handle<engine::Node> _objActiveUnitPool;
    engine::Handle<engine::Node> _objPause;
    engine::Handle<engine::Node> _objResume;
    engine::Handle<engine::Dropdown> _dropDownSpeed;
    std::shared_ptr<const engine::AudioClip> _audioBGM;
    int _musicID = -1;

    PlayTimeline _timeline;
    PlayHud _hud;
    LaneKeys _lanes;
    NoteField _field;
    PlayJudge _judge;
    HitTiming _timing;
    ItemBar _items;
    BurningMode _burning;
    std::vector<DEFINE::stGameUnit*> _leftZone;  // notes that left their zones in this frame's steps
    double _fieldMoment = 0.0;                   // the play-clock moment the notes stand at
    std::optional<PlayScore> _lastScore;
};

}  // namespace Framework::UI
