// The play screen's life cycle and set-up: entering, the stage's dressing, the count-down, the
// start of play and of the music, the restart's reset and the end of the screen.
#include "play/ui_game.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/common_function.h"
#include "app/game_types.h"
#include "app/resource_mgr.h"
#include "engine/animation/animation_player.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/music_player.h"
#include "engine/core/log.h"
#include "engine/object/world.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/util/random.h"
#include "play/chart_builder.h"
#include "play/effect_mgr.h"
#include "play/game_unit.h"
#include "play/play_textures.h"
#include "progress/game_mgr.h"
#include "sound/sound_mgr.h"
#include "tables/rows/exp_table.h"
#include "tables/rows/item_table.h"
#include "tables/rows/song_table.h"
#include "tables/rows/stage_table.h"
#include "tables/rows/unit_table.h"
#include "tables/table_helper.h"
#include "ui/image_from_texture.h"
#include "ui/ui_mgr.h"

namespace Framework::UI {

[[maybe_unused]] static const bool kRegistered = GameTypes::Add<UIGame>();

using DEFINE::COMMON_DEFINE;
using DEFINE::eOption;
using Table::TableHelper;

namespace {

constexpr int kMaskedNoteItem = 3;
constexpr int kMaskPicks = 5;
constexpr std::string_view kTutorialKey = "InGame";

}  // namespace

UIGame::UIGame() {
    _listGameSpeedValue.reserve(4);
}

float UIGame::StartingSpeed() {
    const int chosen = GameMgr::Instance().Play().NoteSpeed();
    return chosen > 0 ? static_cast<float>(chosen) : kDefaultGameSpeed;
}

double UIGame::FrameClock() const {
    return GetWorld().Time().Time() + _noteClock.Offset();
}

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

void UIGame::InitData() {
    _moveSpeed = kMoveSpeed;
    GameMgr& game = GameMgr::Instance();
    _lanes.Reset();
    _expTable = TableHelper::GetExpTable(game.UserLevel());
    _listGameSpeedValue = {1, 2, 3, 4};
    _gameStart = _gamePause = false;
    _startTime = 0.0;
    _noteClock.Reset();
    _gameSpeed = StartingSpeed();
    _gameTotalTime = 0.0f;
}

void UIGame::InitStage(int nStage) {
    GameMgr& game = GameMgr::Instance();
    _judge.Reset();
    _showEndPopup = false;
    _lastScore.reset();
    _startBGMTime = kLeadInAtSpeed1 / _gameSpeed +
                    static_cast<float>(game.NoteSync() - COMMON_DEFINE::NOTE_SYNC_DEFAULT) / 100.0f;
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
    _judge.SetPoints({_currSongTable->m_dwGood, _currSongTable->m_dwGreat, _currSongTable->m_dwPerfect});

    int maskPick = 0;
    if (game.Play().IsUseItem(kMaskedNoteItem)) {
        maskPick = engine::Random::Shared().Range(0, kMaskPicks);
    }
    BuildChart(maskPick);
    PrewarmEffects();

    const std::string creature = Common::CommonFunction::_SplitFileName(_currStageTable->m_szNuklet);
    if (engine::Node* instance = Resource::ResourceMgr::Instance().GetCreature(creature)) {
        _objNuklet = instance;
        instance->SetParent(_topUnit._objNuklet.Get());
        instance->SetLocalPosition({0.0f, 0.0f});
        instance->SetLocalScale({1.0f, 1.0f});
        _topUnit._animNuklet = instance->GetComponentInSubtree<engine::Animator>();
    }

    _lanes.Dress();
    _gameTotalTime = static_cast<float>(_currSongTable->m_dwEndtime);
    _audioBGM = Resource::ResourceMgr::Instance().GetAudioClip(_currSongTable->m_szSoundFile);

    const std::string* backgrounds[] = {
        &_currStageTable->m_szBadBackground, &_currStageTable->m_szGoodBackground,
        &_currStageTable->m_szGreatBackground, &_currStageTable->m_szPerfectBackground};
    for (std::size_t grade = 0; grade < _imgComboBack.size(); ++grade) {
        SetImageFromTexture(_imgComboBack[grade].Get(), GetTexture(*backgrounds[grade]));
    }
    SetImageFromTexture(_imgBack.Get(), GetTexture(_currStageTable->m_szNormalBackground));
    InitTopAnimState(_currStageTable);
    _items.DressUsedItems(game.Play().ListItem());
    _items.DressClearAll(game.GetItemCount(ItemBar::kClearAllItem),
                         _lanes.LineGroup(_lanes.LowestActiveGroup()));
    ShowPlayField();
    if (engine::Text* combo = _txt_combo.Get()) combo->SetText("0");
    if (engine::Text* score = _txt_score.Get()) score->SetText("0");
    // Room for every press and for every note leaving at once, so that play allocates nothing.
    _timing.Reset(static_cast<std::size_t>(_judge.TotalKeyCount()) * 2);
    _beats.Reset(BeatLogFile().empty() ? 0 : static_cast<std::size_t>(_judge.TotalKeyCount()) * 2);
    _leftZone.clear();
    _leftZone.reserve(static_cast<std::size_t>(_judge.TotalKeyCount()));
    _fieldMoment = FrameClock();
}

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
    std::vector<std::string_view> names;
    auto add = [&names](std::string_view name) {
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

// What burning mode hides comes back on every set-up, so a restart after it starts as fresh.
void UIGame::ShowPlayField() {
    if (engine::Node* pool = _objActiveUnitPool.Get()) pool->SetActive(true);
    if (engine::Node* combo = _objCombo.Get()) combo->SetActive(true);
    for (std::size_t grade = 0; grade < _imgComboBack.size(); ++grade) {
        if (engine::Image* back = _imgComboBack[grade].Get()) back->GetNode().SetActive(false);
        if (engine::Node* caption = _imgComboText[grade].Get()) caption->SetActive(false);
    }
    _burning.ShowFresh();
    for (int lane = 0; lane < kLanes; ++lane) _lanes.HideLights(lane);
}

void UIGame::InitTopAnimState(const Table::StageTable* stage) {
    if (!stage) return;
    const std::pair<engine::AnimationPlayer*, const std::string*> players[] = {
        {_tlAnimation.Get(), &stage->m_szStageAniL}, {_trAnimation.Get(), &stage->m_szStageAniR}};
    for (const auto& [player, clipName] : players) {
        if (!player) continue;
        if (!player->HasClip(*clipName)) {
            if (auto clip = Resource::ResourceMgr::Instance().GetAnimationClip(*clipName)) {
                player->AddClip(std::move(clip), *clipName);
            }
        }
        player->SetWrapMode(*clipName, engine::WrapMode::Once);
    }
}

engine::Routine UIGame::CountDown() {
    engine::Text* label = _txt_countdown.Get();
    if (label) label->GetNode().SetActive(true);
    const double end = FrameClock() + kCountDownSeconds;
    while (FrameClock() <= end) {
        if (engine::Text* text = _txt_countdown.Get())
            text->SetText(std::to_string(static_cast<int>(end - FrameClock()) + 1));
        co_await engine::NextFrame{};
    }
    if (engine::Text* text = _txt_countdown.Get()) text->SetText("START");
    co_await engine::WaitSeconds{kStartCaptionSeconds};
    if (engine::Text* text = _txt_countdown.Get()) text->GetNode().SetActive(false);
    StartGame();
}

void UIGame::StartGame() {
    _gameStart = true;
    // Where a device plays the music, it is heard its output latency after the frame that starts
    // it: the notes start that much behind the frame clock, before any of them moves.
    engine::AudioSystem* audio = engine::AudioSystem::Of(GetWorld());
    _noteClock.Reset(audio && audio->Music().HearsDevice() ? -audio->Music().OutputLatency() : 0.0);
    _startTime = GetWorld().Time().Time();
    // Scripted timing runs place their presses by this moment (unscaled, as scripts count).
    engine::LogInfo("UIGame - the notes' clock starts at " + std::to_string(GetWorld().Time().RealTime()) +
                    " s, speed " + std::to_string(_gameSpeed));
    if (GameMgr::Instance().GetOption(eOption::OPTION_SOUND))
        StartRoutine(std::string(kMusicRoutine), PlayBGM());
}

engine::Routine UIGame::PlayBGM() {
    co_await engine::WaitSeconds{_startBGMTime > 0.0f ? _startBGMTime : 0.0};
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
    const double late = GetWorld().Time().Time() - _startTime - static_cast<double>(_startBGMTime);
    audio->Music().Play(_musicID, false, late > 0.0 ? late : 0.0);
}

void UIGame::ReleaseMusic() {
    if (_musicID < 0) return;
    if (engine::AudioSystem* audio = engine::AudioSystem::Of(GetWorld())) audio->Music().Release(_musicID);
    _musicID = -1;
}

void UIGame::ResetData() {
    DestroyPlayObjects();
    ReleaseMusic();
    // Burning mode's music plays through the sound manager; a restart in it starts in silence.
    if (_burning.Ready() || _burning.Running()) {
        if (Sound::SoundMgr* sound = Sound::SoundMgr::RegisteredInstance()) sound->StopBGM();
    }
    StopAllRoutines();
    SetPauseButtons(false);
    _gameStart = _gamePause = false;
    _startTime = 0.0;
    _noteClock.Reset();
    _gameSpeed = StartingSpeed();
    _lanes.ReleaseAll();
    if (engine::Dropdown* speed = _dropDownSpeed.Get()) speed->SetValue(0);
    GetWorld().Time().SetTimeScale(1.0f);
}

void UIGame::DestroyPlayObjects() {
    engine::World& world = GetWorld();
    _field.Destroy(world);
    _burning.Destroy(world);
    if (engine::Node* creature = _objNuklet.Get()) world.Destroy(*creature);
    _objNuklet.Reset();
    _topUnit._animNuklet.Reset();
}

}  // namespace Framework::UI
