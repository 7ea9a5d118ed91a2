// How a finished play becomes its final score: the key score (maybe doubled by an item), a clear
// bonus by the share of the song's maximum, a combo bonus by the share of Perfect, Great or Good
// hits, and a burning bonus by the taps of burning mode. Pure rules over the tables, computed in
// single precision and truncated towards zero, as the score has always been computed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/define/game_enums.h"

namespace Framework::UI {

// What the play gathered.
struct PlayTally {
    int keyScore = 0;               // StagePlayScore, hold ticks included
    std::uint32_t maxScore = 0;     // the song's maximum for the lane layout played
    std::array<int, 4> hitCount{};  // by eComboGrade: Bad, Good, Great, Perfect
    int totalKeyCount = 0;
    int longNoteAddPoint = 0;
    int burningTaps = 0;
    std::uint32_t burningValue = 0;  // the song's BurningValue
    bool scoreDoubled = false;       // the score-doubling item was in use
    float multiplier = 1.0f;         // that item's Value / 100, else 1
};

struct PlayScore {
    int percent = 0;  // of the song's maximum
    int clearBonus = 0;
    std::optional<DEFINE::eComboGrade> comboGrade;  // the grade whose share earned the combo bonus
    int comboPercent = 0;
    int comboBonus = 0;
    int burningBonus = 0;
    int total = 0;  // burning bonus included
    int stageExp = 0;
    std::uint32_t userExpGain = 0;
};

// 0 below 50 %; a missing clear-point row is logged and gives 0.
int GetStageClearAddPoint(int nClearPoint, int nPercent);
int GetComboAddPoint(int nClearPoint, DEFINE::eComboGrade comboGrade, int nPercent);
// The Percentage cell for a share: 0 at exactly 100, 1 for 95-99 and above 100, ... 10 for 50-54;
// none below 50.
std::optional<int> ComboPercentCell(int nPercent);

PlayScore ScorePlay(const PlayTally& tally);
// The breakdown shown in the result popup, in the running language (lines of the string table).
std::string ResultCalcText(const PlayTally& tally, const PlayScore& score);

}  // namespace Framework::UI
