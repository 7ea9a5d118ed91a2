/*
 * Turns scores and quiz points into stage and user experience, and reads that experience back as
 * gauges measured against the table thresholds. A play award adds both shares before it checks for
 * level-ups and stage completion, and saves last so that the one save covers all of these changes.
 * User experience is a running total that level-ups do not reduce, so the level gauge subtracts
 * the previous level's threshold.
 */
#include "progress/experience_rules.h"

#include <algorithm>
#include <string>

#include "app/define/common_define.h"
#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "progress/game_mgr.h"
#include "tables/rows/exp_table.h"
#include "tables/rows/stage_table.h"
#include "tables/table_helper.h"

namespace Framework::Progress {
namespace {

using DEFINE::COMMON_DEFINE;
using Table::TableHelper;

constexpr float kStageShare = 0.4f;
constexpr float kUserShare = 0.6f;

void CompleteStageIfDone(GameMgr& game) {
    const int stage = game.Play().CurrentStage();
    const Table::StageTable* row = TableHelper::GetStageTable(stage);
    if (!row) {
        engine::LogError("Stage Table Not Exist!!! INDEX : " + std::to_string(stage));
        return;
    }
    const int total = engine::SaturatingCast<int>(row->m_dwTotalscore);
    if (game.GetStageExp(stage) < total) return;
    game.SetStageExp(stage, total);
    // Only a stage beyond the highest completed one moves the mark and raises the flag, so
    // replaying an earlier stage does neither.
    if (game.CompleteStage() < stage) {
        game.SetCompleteStage(stage);
        game.Play().SetShowStageInfo(true);
    }
}

// A span of zero or less counts as full, which also avoids dividing by zero.
float Fraction(float part, float whole) {
    return whole > 0.0f ? std::clamp(part / whole, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

ExperienceShares SplitPlayExperience(int score) {
    // The sign is checked below because converting a negative float to unsigned is undefined. A
    // score of 101 gives 40 and 60: truncation drops the last point.
    const float userShare = static_cast<float>(score) * kUserShare;
    return {static_cast<int>(static_cast<float>(score) * kStageShare),
            userShare > 0.0f ? static_cast<std::uint32_t>(userShare) : 0u};
}

engine::Status AwardPlayExperience(GameMgr& game, int score) {
    const int stage = game.Play().CurrentStage();
    const ExperienceShares shares = SplitPlayExperience(score);
    game.AddStageExp(stage, shares.stage);
    game.SetUserExp(engine::SaturatingAdd(game.UserExp(), shares.user));
    ApplyLevelUp(game);
    CompleteStageIfDone(game);
    game.SetLastPlayStage(stage);
    return game.SaveData();
}

void AwardQuizTestPoints(GameMgr& game, std::uint32_t points) {
    game.SetUserExp(engine::SaturatingAdd(game.UserExp(), points));
    ApplyLevelUp(game);
}

void ApplyLevelUp(GameMgr& game) {
    const Table::ExpTable* row = TableHelper::GetExpTable(game.UserLevel());
    if (!row) {
        engine::LogError("expTable Is Null!! => Index : " + std::to_string(game.UserLevel()));
        return;
    }
    // The comparison is strict: experience equal to the threshold stays at the level. With
    // thresholds 100 and 300 for levels 1 and 2, 350 climbs to level 3.
    while (row && row->m_dwSongExp < game.UserExp() && game.UserLevel() < COMMON_DEFINE::MAX_LEVEL) {
        game.SetUserLevel(game.UserLevel() + 1);
        row = TableHelper::GetExpTable(game.UserLevel());
    }
}

std::optional<int> LevelGauge(const GameMgr& game) {
    const int level = game.UserLevel();
    const Table::ExpTable* row = TableHelper::GetExpTable(level);
    if (!row) {
        engine::LogInfo("Eexp Table is null. IDX : " + std::to_string(level));
        return std::nullopt;
    }
    const Table::ExpTable* previous = level > 1 ? TableHelper::GetExpTable(level - 1) : nullptr;
    // Signed 64-bit differences let experience below the floor go negative and clamp to 0 instead
    // of wrapping. With thresholds 100 and 300, 150 at level 2 gives 50 / 200, so 25.
    const std::int64_t floor = previous ? previous->m_dwSongExp : 0;
    const float progress = Fraction(static_cast<float>(static_cast<std::int64_t>(game.UserExp()) - floor),
                                    static_cast<float>(static_cast<std::int64_t>(row->m_dwSongExp) - floor));
    return static_cast<int>(progress * 100.0f);
}

std::optional<float> StageProgress(const GameMgr& game, int stage) {
    const Table::StageTable* row = TableHelper::GetStageTable(stage);
    if (!row) {
        engine::LogError("Stage Table Not Exist!!! INDEX : " + std::to_string(stage));
        return std::nullopt;
    }
    return Fraction(static_cast<float>(game.GetStageExp(stage)), static_cast<float>(row->m_dwTotalscore));
}

}  // namespace Framework::Progress
