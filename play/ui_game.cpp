// The play screen's life cycle and set-up: entering, its controls found by name and bound, the
// stage's dressing, the count-down, the start of play and of the music, the restart's reset and the
// end of the screen.
#include "play/ui_game.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/common_function.h"
#include "app/game_types.h"
#include "app/resource_mgr.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/music_player.h"
#include "engine/core/log.h"
#include "engine/object/world.h"
#include "engine/ui/dropdown.h"
#include "engine/util/random.h"
#include "play/chart_builder.h"
#include "play/effect_mgr.h"
#include "progress/game_mgr.h"
#include "sound/sound_mgr.h"
#include "tables/rows/exp_table.h"
#include "tables/rows/song_table.h"
#include "tables/rows/stage_table.h"
#include "tables/table_helper.h"
#include "ui/ui_mgr.h"

namespace Framework::UI {

// The initializer does the work, registering the screen's type during static initialization; the
// value itself is not read.
[[maybe_unused]] static const bool kRegistered = GameTypes::Add<UIGame>();

using DEFINE::COMMON_DEFINE;
using DEFINE::eOption;
using Table::TableHelper;

namespace {

constexpr int kMaskedNoteItem = 3;
constexpr int kMaskPicks = 5;
constexpr std::string_view kTutorialKey = "InGame";

}  // namespace

// A stored speed of 0 or less counts as not chosen. Entering and restarting both take their speed
// here, so they agree.
float UIGame::StartingSpeed() {
    const int chosen = GameMgr::Instance().Play().NoteSpeed();
    return chosen > 0 ? static_cast<float>(chosen) : kDefaultGameSpeed;
}

// The count-down and the start of the notes both read this clock; times taken from another one
// must not be mixed with it.
double UIGame::FrameClock() const {
    return GetWorld().Time().Time();
}

// InitData has to run before InitStage: the lead-in is divided by the speed it sets, and the
// effect warm-up reads the experience row it looks up. The count-down comes last, once the chart
// is in place.
bool UIGame::OnEnter() {
    if (!UIBase::OnEnter()) return false;
    InitData();
    GameMgr& game = GameMgr::Instance();
    InitStage(game.Play().CurrentStage());
    game.Play().SetGamePlayCount(game.Play().GamePlayCount() + 1);
    StartRoutine(std::string(kCountDownRoutine), CountDown());
    return true;
}

void UIGame::Terminate() {
    ReleaseMusic();
    DestroyPlayObjects();
    UIBase::Terminate();
    if (UIMgr* ui = UIMgr::RegisteredInstance()) ui->CloseAllPopup();
    GameMgr& game = GameMgr::Instance();
    // Marks the tutorial as done when the screen ends, which keeps RegisterControls from showing
    // the tip next time. A failed save is only logged, so the clean-up goes on.
    game.SetTutorial(kTutorialKey, true);
    if (engine::Status saved = game.SaveTutorialData(); !saved) engine::LogError(saved.GetError().Describe());
    if (Effect::EffectMgr* effects = Effect::EffectMgr::RegisteredInstance()) effects->ReleaseAll();
}

void UIGame::ApplicationOnPause(bool pause) {
    if (pause) {
        GamePause();
    } else {
        GameResume();
    }
}

bool UIGame::RegisterControls() {
    // The stage's effect layer is attached before the binding below, and InitUIControls goes over
    // the root again with the layer in it. Without an eff_point, a stage row or a prefab the
    // screen simply goes without the layer.
    if (engine::Node* effectPoint = FindControl("eff_point")) {
        const Table::StageTable* stage =
            Table::TableHelper::GetStageTable(GameMgr::Instance().Play().CurrentStage());
        if (stage) {
            if (engine::Node* layer =
                    Resource::ResourceMgr::Instance().InstantiateUI("Prefabs/UI/" + stage->m_szStageEffect)) {
                layer->SetParent(effectPoint);
                layer->SetLocalPosition({0.0f, 0.0f});
                layer->SetLocalScale({1.0f, 1.0f});
                InitUIControls(UIROOT());
            }
        }
    }

    _lanes.Bind(*this);
    _hud.Bind(*this);
    _objActiveUnitPool = FindControl("ActiveUnitPool");

    _objPause = FindControl("btn_Pause");
    _objResume = FindControl("btn_Resume");
    // The listeners capture this screen by pointer, so they must not be called after it is gone.
    ButtonAddListner("btn_Pause", [this] { OnBtnClickPause(); });
    ButtonAddListner("btn_Resume", [this] { OnBtnClickResume(); });
    ButtonAddListner("btn_Menu", [this] { OnBtnClickMenu(); });
    SetPauseButtons(false);
    _dropDownSpeed = FindControl<engine::Dropdown>("Dropdown_speed");
    if (engine::Dropdown* speed = _dropDownSpeed.Get()) {
        speed->AddValueChangedListener([this](int value) { DropdownSpeedValueChange(value); });
    }

    _burning.Bind(*this);
    _items.Bind(*this);

    _lanes.ShowTip(!GameMgr::Instance().DoTutorial(kTutorialKey));
    return true;
}

// Shows exactly one of the two buttons, when both were found.
void UIGame::SetPauseButtons(bool paused) {
    if (engine::Node* pause = _objPause.Get()) pause->SetActive(!paused);
    if (engine::Node* resume = _objResume.Get()) resume->SetActive(paused);
}

void UIGame::InitData() {
    GameMgr& game = GameMgr::Instance();
    _lanes.Reset();
    _expTable = TableHelper::GetExpTable(game.UserLevel());
    _timeline.Reset(StartingSpeed());
}

// Sets up one play from the stage's and the song's rows. The judge and the field are cleared
// before BuildChart fills them again. If either row is missing, the method logs it and returns
// with no chart built, so code that runs later cannot assume a song row.
void UIGame::InitStage(int nStage) {
    GameMgr& game = GameMgr::Instance();
    _judge.Reset();
    _lastScore.reset();
    // The stored note sync is an absolute setting; Prepare wants steps away from the default,
    // which may be negative and then shorten the lead-in.
    _timeline.Prepare(game.NoteSync() - COMMON_DEFINE::NOTE_SYNC_DEFAULT);
    _field.Reset();

    _currStageTable = TableHelper::GetStageTable(nStage);
    if (!_currStageTable) {
        engine::LogError("stageTable Is Null!! => Stage Index : " + std::to_string(nStage));
        return;
    }
    _currSongTable = TableHelper::GetSongTable(static_cast<int>(game.CurrentSongIDX()));
    if (!_currSongTable) {
        engine::LogError("songTable Is Null!! => Song Index : " + std::to_string(game.CurrentSongIDX()));
        return;
    }
    // The judge's Reset keeps old points, so the current song's have to be set for each play.
    _judge.SetPoints({_currSongTable->m_dwGood, _currSongTable->m_dwGreat, _currSongTable->m_dwPerfect});
    _burning.SetSongRules(
        {.gagePercent = _currSongTable->m_dwBurningGage, .seconds = _currSongTable->m_dwBurningTime});

    int maskPick = 0;
    if (game.Play().IsUseItem(kMaskedNoteItem)) {
        // Drawn once for the chart, so its notes all share one pick.
        maskPick = engine::Random::Shared().Range(0, kMaskPicks);
    }
    // The order matters: the warm-up collects its effect names from the notes that BuildChart puts
    // in the field.
    BuildChart(maskPick);
    PrewarmEffects();

    _hud.Dress(*_currStageTable);
    _lanes.Dress();
    // The song's own end time is the fallback; resolving the last note can replace it through
    // EndAfterLastNote.
    _timeline.SetEnd(static_cast<float>(_currSongTable->m_dwEndtime));
    _audioBGM = Resource::ResourceMgr::Instance().GetAudioClip(_currSongTable->m_szSoundFile);
    _items.DressUsedItems(game.Play().ListItem());
    _items.DressClearAll(game.GetItemCount(ItemBar::kClearAllItem),
                         _lanes.LineGroup(_lanes.LowestActiveGroup()));
    ShowPlayField();
    PrepareJudging();
}

// Reads the chart for the chosen line and unit, gathers what the notes' looks have in common once,
// then builds the notes cell by cell. The speed in the look is the timeline's, so the timeline
// must have been reset before.
void UIGame::BuildChart(int maskPick) {
    const GameMgr& game = GameMgr::Instance();
    const Chart chart = ReadChart({.songId = _currSongTable->m_dwID,
                                   .selectLine = game.Play().CurrentSelectLine(),
                                   .unitIDX = game.Play().CurrentUnitIDX()});
    NoteLook look{.pool = _objActiveUnitPool.Get(),
                  .masked = game.Play().IsUseItem(kMaskedNoteItem),
                  .maskPick = maskPick,
                  .showEdge = game.GetOption(eOption::OPTION_NOTE_UI),
                  .language = game.Language(),
                  .unitsPerSecond = UnitsPerSecond()};
    for (int lane = 0; lane < kLanes; ++lane) look.startPos[lane] = _lanes.StartPos(lane);
    for (const ChartCell& cell : chart.cells) {
        // A cell that yields no note is neither placed nor counted. Counting it would leave the
        // total above what can be resolved, and TakeAllResolved would not come true.
        if (auto note = BuildNote(cell, look)) {
            _field.Place(std::move(note), cell.lane, cell.slot);
            _judge.CountNote();
        }
    }
    for (int lane = 0; lane < kLanes; ++lane) _lanes.SetKeyUnit(lane, chart.keyUnit[lane]);
}

// Every effect the chart can play sleeps in the pool a few times over before play, so that the
// first hits of a stage instantiate no template.
void UIGame::PrewarmEffects() {
    Effect::EffectMgr* effects = Effect::EffectMgr::RegisteredInstance();
    if (!effects) return;
    // These are views into strings owned by the notes and the experience row, so neither may
    // change until the last loop is done.
    std::vector<std::string_view> names;
    auto add = [&names](std::string_view name) {
        // Notes often share effects; dropping repeats, along with empty names, warms each effect
        // once.
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    };
    _field.ForEachNote([&](const DEFINE::stGameUnit& note) {
        for (std::string_view name :
             {std::string_view(note._successFx), std::string_view(note._longNoteFx),
              std::string_view(note._failFx), std::string_view(note._topFX[0][0]),
              std::string_view(note._topFX[0][1]), std::string_view(note._topFX[1][0]),
              std::string_view(note._topFX[1][1])}) {
            add(name);
        }
    });
    if (_expTable) add(_expTable->m_szBurningFx);
    for (std::string_view name : names) effects->Prewarm(name, kPrewarmedEffects);
}

void UIGame::ShowPlayField() {
    if (engine::Node* pool = _objActiveUnitPool.Get()) pool->SetActive(true);
    _hud.ShowFresh();
    _burning.ShowFresh();
    for (int lane = 0; lane < kLanes; ++lane) _lanes.HideLights(lane);
}

// Switches the whole pool of notes off without destroying it, so ShowPlayField can switch the same
// notes on again.
void UIGame::HidePlayField() {
    _items.Hide();
    if (engine::Node* pool = _objActiveUnitPool.Get()) pool->SetActive(false);
    _hud.HideForBurning();
    _lanes.HideLines();
}

engine::Routine UIGame::CountDown() {
    // The end is fixed once and compared with the clock each frame, so uneven frames do not add up
    // to a longer count.
    const double end = FrameClock() + kCountDownSeconds;
    while (FrameClock() <= end) {
        // The cut-off fraction plus 1 rounds up: 2.4 seconds left show 3, and 0.5 show 1.
        _hud.ShowCountdown(static_cast<int>(end - FrameClock()) + 1);
        co_await engine::NextFrame{};
    }
    _hud.ShowStartCaption();
    co_await engine::WaitSeconds{kStartCaptionSeconds};
    _hud.HideCountdown();
    // Starts the notes only after the caption has had its time, so none of the count-down is part
    // of the play's elapsed time.
    StartGame();
}

void UIGame::StartGame() {
    // This moment is zero for Elapsed(), and the music is timed against it, so it must be set
    // before PlayBGM starts.
    _timeline.Start(FrameClock());
    // Scripted timing runs place their presses by this moment (unscaled, as scripts count).
    engine::LogInfo("UIGame - the notes' clock starts at " + std::to_string(GetWorld().Time().RealTime()) +
                    " s, speed " + std::to_string(_timeline.Speed()));
    // With sound off only the music is left out; the notes run on the same clock.
    if (GameMgr::Instance().GetOption(eOption::OPTION_SOUND))
        StartRoutine(std::string(kMusicRoutine), PlayBGM());
}

// Waits out the lead-in, then loads and starts the song. Each failure ends the routine without
// music and leaves the play running.
engine::Routine UIGame::PlayBGM() {
    const float leadIn = _timeline.LeadIn();
    // The lead-in can be negative: at speed 4 with -150 sync steps it is about 1.338 - 1.5 =
    // -0.162, and the wait is then 0.
    co_await engine::WaitSeconds{leadIn > 0.0f ? leadIn : 0.0};
    // InitStage can return without a song row, and this routine still gets started.
    if (!_currSongTable) co_return;
    engine::AudioSystem* audio = engine::AudioSystem::Of(GetWorld());
    if (!audio) co_return;
    // The song's MP3 among the application's own files; the loader finds the file by its name.
    const std::string path = "Sound/" + Common::CommonFunction::_SplitFileName(_currSongTable->m_szSoundFile);
    auto track = audio->Music().Load(path);
    if (!track) {
        engine::LogError("PlayBGM : " + track.GetError().Describe());
        co_return;
    }
    _musicID = track.Value();
    // The wait ends on a frame, a little after the music was due; starting that much into the song
    // keeps the music on the notes' beat.
    const double late = Elapsed() - static_cast<double>(leadIn);
    // A lead-in of 2.676 with 2.684 seconds elapsed starts the song 0.008 seconds in. A negative
    // lead-in is made up for here too: -0.162 skips at least that much of the song.
    audio->Music().Play(_musicID, false, late > 0.0 ? late : 0.0);
}

// A negative id means no track is held. Setting it back to -1 makes a second call do nothing,
// which matters because both a restart and the end of the screen come through here.
void UIGame::ReleaseMusic() {
    if (_musicID < 0) return;
    if (engine::AudioSystem* audio = engine::AudioSystem::Of(GetWorld())) audio->Music().Release(_musicID);
    _musicID = -1;
}

// Takes a play down for a restart, whatever stage it had reached. It only clears: the chart and
// the count-down have to be set going again through InitStage and CountDown.
void UIGame::ResetData() {
    DestroyPlayObjects();
    ReleaseMusic();
    // Burning mode's music plays through the sound manager; a restart in it starts in silence.
    if (_burning.Ready() || _burning.Running()) {
        if (Sound::SoundMgr* sound = Sound::SoundMgr::RegisteredInstance()) sound->StopBGM();
    }
    // Ends a count-down or a music wait still under way; otherwise it would go on into the next
    // play and start its notes or music at the wrong time.
    StopAllRoutines();
    SetPauseButtons(false);
    _timeline.Reset(StartingSpeed());
    _lanes.ReleaseAll();
    if (engine::Dropdown* speed = _dropDownSpeed.Get()) speed->SetValue(0);
    // The time scale belongs to the world, not to this screen, so it would carry over into the
    // next play if left changed.
    GetWorld().Time().SetTimeScale(1.0f);
}

// Shared by the restart and the end of the screen, so objects made for a single play belong here
// to be removed in both cases.
void UIGame::DestroyPlayObjects() {
    engine::World& world = GetWorld();
    _field.Destroy(world);
    _burning.Destroy(world);
    _hud.DestroyCreature(world);
}

// Negative while no track is loaded, which includes the whole lead-in.
int UIGame::MusicID() const {
    return _musicID;
}

engine::Node* UIGame::ActiveUnitPool() const {
    return _objActiveUnitPool.Get();
}

}  // namespace Framework::UI
