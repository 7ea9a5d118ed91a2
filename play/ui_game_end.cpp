// The end of a stage: the final score, the experience it earns, the saved progress with the
// player's timing, the result popup showing it and, for scripted runs, the play report.
#include <cmath>
#include <string>

#include "app/define/string_define.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/host/app_lifecycle.h"
#include "play/play_report.h"
#include "play/ui_game.h"
#include "progress/experience_rules.h"
#include "progress/game_mgr.h"
#include "sound/sound_mgr.h"
#include "tables/rows/item_table.h"
#include "tables/rows/song_table.h"
#include "tables/table_helper.h"
#include "ui/localization_mgr.h"
#include "ui/result_popup.h"
#include "ui/ui_mgr.h"

namespace Framework::UI {

namespace {

// Closes a play in a fixed order: the music stops, the running totals grow, the judge's counts and
// the song's values are gathered into a tally, and the tally becomes the score. That score then
// feeds the experience award, the optional report and the popup, so all of them show the same
// result. Failures to save or to write the report are logged and do not keep the popup from
// opening.
constexpr int kScoreDoublingItem = 1;

}  // namespace

// Meant to run once a play, since each call adds the song's time and one more play to the totals.
// Both ways out of a song lead here: directly, or through StopBurning when burning mode ran.
void UIGame::GamePlayEnd() {
    ReleaseMusic();
    if (Sound::SoundMgr* sound = Sound::SoundMgr::RegisteredInstance()) sound->StopBGM();

    GameMgr& game = GameMgr::Instance();
    const std::uint32_t endTime = _currSongTable ? _currSongTable->m_dwEndtime : 0;
    // The end time is unsigned and the total an int, so both steps clamp: 3000000000 becomes
    // 2147483647 instead of turning negative.
    game.SetTotalGameTime(engine::SaturatingAdd(game.TotalGameTime(), engine::SaturatingCast<int>(endTime)));
    game.SetTotalProgressNumber(engine::SaturatingAdd(game.TotalProgressNumber(), 1));

    PlayTally tally;
    const PlayJudge& judge = Judge();
    tally.keyScore = judge.StagePlayScore();
    tally.maxScore =
        _currSongTable ? Table::MaxScoreFor(*_currSongTable, game.Play().CurrentSelectLine()) : 0;
    tally.hitCount = judge.HitCounts();
    tally.totalKeyCount = judge.TotalKeyCount();
    tally.longNoteAddPoint = judge.LongNoteAddPoint();
    tally.burningTaps = BurningTapCount();
    tally.burningValue = _currSongTable ? _currSongTable->m_dwBurningValue : 0;
    tally.scoreDoubled = game.Play().IsUseItem(kScoreDoublingItem);
    if (tally.scoreDoubled) {
        const Table::ItemTable* item = Table::TableHelper::GetItemTable(kScoreDoublingItem);
        // The item's value is a percentage: 150 gives 1.5. The cast comes before the division,
        // which in integers would drop the fraction. Without the item's row the factor is 1.
        tally.multiplier = item ? static_cast<float>(item->m_dwValue) / 100.0f : 1.0f;
    }
    const PlayScore score = ScorePlay(tally);
    _lastScore = score;

    if (engine::Status saved = Progress::AwardPlayExperience(game, score.total); !saved) {
        engine::LogError(saved.GetError().Describe());
    }
    // Comes after the experience award, so the level and completed stage it reads are those the
    // award left.
    ReportPlay(tally, score);
    // The note sync moves the music, so only a play with music tells how to set it.
    if (const std::optional<HitTimingSummary> timing = _timing.Summary();
        timing && game.GetOption(DEFINE::eOption::OPTION_SOUND)) {
        // The median is rounded to whole milliseconds, halves away from zero (12.5 gives 13, -12.5
        // gives -13), and stored with the note sync in force now.
        game.SetLastPlayTiming({static_cast<int>(std::llround(timing->medianMs)), game.NoteSync()});
        (void)game.SaveLastPlayTiming();  // a failed save logs itself
    }

    UIMgr& ui = UIMgr::Instance();
    UIPopupBase* popup = ui.AddUIPopup(IResultPopup::kPopupName);
    // The cast gives null for a missing popup as well as for one of another type, so either skips
    // the filling.
    if (auto* result = dynamic_cast<IResultPopup*>(popup)) {
        result->SetComplete(true);
        result->SetScore(score.total);
        result->SetStage(game.Play().CurrentStage());
        std::string calc = ResultCalcText(tally, score);
        // Unlike the saved timing, this line does not depend on the sound option, only on there
        // being a summary.
        if (const std::optional<HitTimingSummary> timing = Timing().Summary()) {
            calc += "\n" + TimingLine(Localization::LocalizationMgr::Instance().GetStringByStringTable(
                                          DEFINE::STRING_DEFINE::STRING_41),
                                      *timing);
        }
        result->SetResultCalcText(calc);
    }
}

void UIGame::ReportPlay(const PlayTally& tally, const PlayScore& score) const {
    // Without a report file set, nothing is gathered or written.
    if (PlayReportFile().empty()) return;
    const GameMgr& game = GameMgr::Instance();
    PlayReportLine line;
    line.stage = game.Play().CurrentStage();
    line.song = static_cast<int>(game.CurrentSongIDX());
    line.lines = game.Play().LaneCount();
    line.tally = tally;
    line.score = score;
    line.maxCombo = MaxCombo();
    line.userLevel = game.UserLevel();
    line.completeStage = game.CompleteStage();
    line.timing = Timing().Summary();
    if (engine::Status written = AppendPlayReport(PlayReportFile(), line); !written) {
        engine::LogError(written.GetError().Describe());
        // Also reports a failure code of 1 to the host, if it offers a lifecycle service.
        if (engine::AppLifecycle* lifecycle = GetWorld().GetServices().lifecycle) lifecycle->ReportFailure(1);
    }
}

const std::optional<PlayScore>& UIGame::LastScore() const {
    return _lastScore;
}

}  // namespace Framework::UI
