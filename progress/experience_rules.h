// How results become progress: the experience of a play, level-ups, stage completion, and how far
// the player stands within a level or a stage. The rules change GameMgr; only the play award saves.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/error.h"

namespace Framework {
class GameMgr;
}

namespace Framework::Progress {

// A play's score split into the stage's share (40 %) and the player's (60 %), each truncated on its
// own; a negative score gives the player nothing.
struct ExperienceShares {
    int stage = 0;
    std::uint32_t user = 0;
};
ExperienceShares SplitPlayExperience(int score);

// The shares of `score` to the stage and the player; then level-ups, stage completion (the stage's
// experience held at its "Totalscore"), LastPlayStage and SaveData.
engine::Status AwardPlayExperience(GameMgr& game, int score);

// Quiz test points to the user experience, then level-ups; the caller saves.
void AwardQuizTestPoints(GameMgr& game, std::uint32_t points);

// Raises UserLevel while the experience exceeds the level's threshold, up to MAX_LEVEL, several
// levels at once if need be. Stops with an error line at a level the experience table lacks.
void ApplyLevelUp(GameMgr& game);

// The level gauge, 0 to 100: how far the experience has come from the last threshold to the next.
// None (with an info line) when the experience table has no row for the level.
std::optional<int> LevelGauge(const GameMgr& game);

// A stage's experience over its "Totalscore", 0 to 1; none when the stage table lacks the stage.
std::optional<float> StageProgress(const GameMgr& game, int stage);

}  // namespace Framework::Progress
