// The end of a stage: the final score, the experience it earns, the saved progress, the result
// popup and, for scripted runs, the play report.
#include <string>

#include "app/game_app.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "play/play_report.h"
#include "play/ui_game.h"
#include "progress/experience_rules.h"
#include "progress/game_mgr.h"
#include "sound/sound_mgr.h"
#include "tables/rows/item_table.h"
#include "tables/rows/song_table.h"
#include "tables/table_helper.h"
#include "ui/result_popup.h"
#include "ui/ui_mgr.h"

namespace Framework::UI {

namespace {

constexpr int kScoreDoublingItem = 1;

std::uint32_t MaxScoreFor(const Table::SongTable& song, std::uint32_t lineType) {
    switch (lineType) {
        case 0:
            return song.m_dwMaxScore2Line;
        case 1:
            return song.m_dwMaxScore4Line;
        default:
            return song.m_dwMaxScore6Line;
    }
}

}  // namespace

void UIGame::GamePlayEnd() {
    ReleaseMusic();
    if (Sound::SoundMgr* sound = Sound::SoundMgr::RegisteredInstance()) sound->StopBGM();

    GameMgr& game = GameMgr::Instance();
    const std::uint32_t endTime = _currSongTable ? _currSongTable->m_dwEndtime : 0;
    game.SetTotalGameTime(engine::SaturatingAdd(game.TotalGameTime(), engine::SaturatingCast<int>(endTime)));
    game.SetTotalProgressNumber(engine::SaturatingAdd(game.TotalProgressNumber(), 1));

    PlayTally tally;
    tally.keyScore = game.StagePlayScore();
    tally.maxScore = _currSongTable ? MaxScoreFor(*_currSongTable, game.CurrentSelectLine()) : 0;
    tally.hitCount = _hitCount;
    tally.totalKeyCount = _totalKeyCount;
    tally.longNoteAddPoint = _longNoteAddPoint;
    tally.burningTaps = _burnigResponCount;
    tally.burningValue = _currSongTable ? _currSongTable->m_dwBurningValue : 0;
    tally.scoreDoubled = game.IsUseItem(kScoreDoublingItem);
    if (tally.scoreDoubled) {
        const Table::ItemTable* item = Table::TableHelper::GetItemTable(kScoreDoublingItem);
        tally.multiplier = item ? static_cast<float>(item->m_dwValue) / 100.0f : 1.0f;
    }
    const PlayScore score = ScorePlay(tally);
    _lastScore = score;

    if (engine::Status saved = Progress::AwardPlayExperience(game, score.total); !saved) {
        engine::LogError(saved.GetError().Describe());
    }
    ReportPlay(tally, score);

    UIMgr& ui = UIMgr::Instance();
    UIPopupBase* popup = ui.AddUIPopup(IResultPopup::kPopupName);
    if (auto* result = dynamic_cast<IResultPopup*>(popup)) {
        result->SetComplete(true);
        result->SetScore(score.total);
        result->SetStage(game.CurrentStage());
        result->SetResultCalcText(ResultCalcText(tally, score));
    }
}

void UIGame::ReportPlay(const PlayTally& tally, const PlayScore& score) const {
    const GameApp::GameApp* app = GameApp::TheAPP::GetGameApp();
    if (!app || app->Launch().reportFile.empty()) return;
    const GameMgr& game = GameMgr::Instance();
    PlayReportLine line;
    line.stage = game.CurrentStage();
    line.song = static_cast<int>(game.CurrentSongIDX());
    line.lines = static_cast<int>(game.CurrentSelectLine()) * 2 + 2;
    line.tally = tally;
    line.score = score;
    line.maxCombo = _maxCombo;
    line.userLevel = game.UserLevel();
    line.completeStage = game.CompleteStage();
    if (engine::Status written = AppendPlayReport(app->Launch().reportFile, line); !written) {
        engine::LogError(written.GetError().Describe());
    }
}

}  // namespace Framework::UI
