/*
 * Computes a play's score in a chain where each step feeds the next: the percentage of the maximum
 * picks the clear bonus, the first grade with a large enough share picks the combo bonus, both
 * join the key score in the total, the burning bonus is taken from that total, and experience is
 * split from the final sum. ResultCalcText then words the same tally and score for the player and
 * computes no bonus itself.
 */
#include "play/score_rules.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "app/define/common_define.h"
#include "engine/core/log.h"
#include "progress/experience_rules.h"
#include "tables/rows/clearpoint_table.h"
#include "tables/table_helper.h"
#include "ui/format_text.h"
#include "ui/localization_mgr.h"

namespace Framework::UI {
namespace {

using DEFINE::eComboGrade;
using Table::TableHelper;

// The least share in percent that earns a combo bonus. ScorePlay and ComboPercentCell both test
// it, so a share that passes the first has a cell in the second.
constexpr int kBonusShare = 50;

// truncate(part / whole * 100) in single precision; 0 of nothing.
int PercentOf(float part, float whole) {
    // The test also guards the division, so a play without notes or a song without a maximum gives
    // 0 percent.
    return whole > 0.0f ? static_cast<int>(part / whole * 100.0f) : 0;
}

int Truncate(float value) {
    return static_cast<int>(value);
}

std::string Decimal(long long value) {
    return std::to_string(value);
}

}  // namespace

int GetStageClearAddPoint(int nClearPoint, int nPercent) {
    int row = 0;
    // The highest threshold reached decides: 92 takes row 1, 89 row 2, 50 row 3. A row holding 20
    // would turn 1000 points into a bonus of 200.
    if (nPercent >= 90) {
        row = 1;
    } else if (nPercent >= 70) {
        row = 2;
    } else if (nPercent >= 50) {
        row = 3;
    } else {
        return 0;
    }
    const Table::ClearpointTable* clear = TableHelper::GetClearpointTable(row);
    if (!clear) {
        engine::LogError("ClearPoint Table Not Exist!!!! INDEX : " + std::to_string(row));
        return 0;
    }
    return Truncate(static_cast<float>(nClearPoint) * static_cast<float>(clear->m_dwStageClear) / 100.0f);
}

std::optional<int> ComboPercentCell(int nPercent) {
    if (nPercent == 100) return 0;
    if (nPercent > 100) return 1;
    // The highest index is 1 + 49 / 5 = 10, at 50 percent, so m_dwPercentage needs 11 cells.
    if (nPercent < kBonusShare) return std::nullopt;
    // 95-99 -> 1, 90-94 -> 2, ... 50-54 -> 10
    return 1 + (99 - nPercent) / 5;
}

int GetComboAddPoint(int nClearPoint, eComboGrade comboGrade, int nPercent) {
    // The same three rows serve the clear bonus by percentage; here the grade picks the row and
    // another column is read. Any grade other than Perfect and Great takes row 3.
    const int row = comboGrade == eComboGrade::COMBO_PERFECT ? 1
                    : comboGrade == eComboGrade::COMBO_GREAT ? 2
                                                             : 3;
    const Table::ClearpointTable* clear = TableHelper::GetClearpointTable(row);
    if (!clear) {
        engine::LogError("ClearPoint Table Not Exist!!!!");
        return 0;
    }
    const std::optional<int> cell = ComboPercentCell(nPercent);
    if (!cell) return 0;
    return Truncate(static_cast<float>(nClearPoint) * static_cast<float>(clear->m_dwPercentage[*cell]) /
                    100.0f);
}

PlayScore ScorePlay(const PlayTally& tally) {
    PlayScore score;
    score.percent = PercentOf(static_cast<float>(tally.keyScore), static_cast<float>(tally.maxScore));
    // Both bonuses are worked out from the key score before the multiplier, so the doubling item
    // does not enlarge them.
    score.clearBonus = GetStageClearAddPoint(tally.keyScore, score.percent);

    // Best grade first, and the loop stops at the first match: 50 Perfect and 50 Great out of 100
    // earn the Perfect bonus. Shares are not added together, so 40 Perfect, 40 Great and 20 Good
    // earn none.
    for (eComboGrade grade :
         {eComboGrade::COMBO_PERFECT, eComboGrade::COMBO_GREAT, eComboGrade::COMBO_GOOD}) {
        const int share = PercentOf(static_cast<float>(tally.hitCount[static_cast<std::size_t>(grade)]),
                                    static_cast<float>(tally.totalKeyCount));
        if (share >= kBonusShare) {
            score.comboGrade = grade;
            score.comboPercent = share;
            score.comboBonus = GetComboAddPoint(tally.keyScore, grade, share);
            break;
        }
    }

    score.total = Truncate(tally.multiplier * static_cast<float>(tally.keyScore) +
                           static_cast<float>(score.clearBonus) + static_cast<float>(score.comboBonus));
    // The second test keeps the division below from dividing by zero.
    if (tally.burningTaps > 0 && tally.burningValue > 0) {
        // Uses the total before this bonus: 50 taps, a total of 10000 and a burning value of 200
        // give 0.5 * 50, that is 25 times BURNING_TOTAL_TIME.
        score.burningBonus =
            Truncate((static_cast<float>(tally.burningTaps) / 100.0f) *
                     (static_cast<float>(score.total) / static_cast<float>(tally.burningValue) *
                      DEFINE::COMMON_DEFINE::BURNING_TOTAL_TIME));
    }
    score.total += score.burningBonus;

    // Must follow the addition above, or the burning bonus would earn no experience.
    const Progress::ExperienceShares shares = Progress::SplitPlayExperience(score.total);
    score.stageExp = shares.stage;
    score.userExpGain = shares.user;
    return score;
}

std::string ResultCalcText(const PlayTally& tally, const PlayScore& score) {
    // The breakdown's lines in the string table, in the running language.
    enum : std::uint32_t {
        kClearLine = 4071,
        kHitsLine = 4072,
        kNoComboBonusLine = 4073,
        kComboPerfectLine = 4074,
        kComboGreatLine = 4075,
        kComboGoodLine = 4076,
        kHoldLine = 4077,
        kBurningLine = 4078,
        kTotalLine = 4079,
        kDoubledTotalLine = 4080,
    };
    // The values are views of temporary strings that live only to the end of the calling
    // statement, so the text has to be formatted at once and the views not kept.
    const auto line = [](std::uint32_t id, std::initializer_list<std::string_view> values) {
        return FormatText(Localization::LocalizationMgr::Instance().GetStringByStringTable(id), values);
    };
    std::string text;
    text += line(kClearLine, {Decimal(score.percent), Decimal(score.clearBonus)}) + "\n";
    text += line(kHitsLine,
                 {Decimal(tally.hitCount[3]), Decimal(tally.hitCount[2]), Decimal(tally.hitCount[1])}) +
            "\n";
    if (!score.comboGrade) {
        text += line(kNoComboBonusLine, {}) + "\n";
    } else {
        // The grade can be read without a further check because the branch above took the empty
        // case.
        const std::uint32_t caption = *score.comboGrade == eComboGrade::COMBO_PERFECT ? kComboPerfectLine
                                      : *score.comboGrade == eComboGrade::COMBO_GREAT ? kComboGreatLine
                                                                                      : kComboGoodLine;
        text += line(caption, {Decimal(score.comboPercent), Decimal(score.comboBonus)}) + "\n";
    }
    text += line(kHoldLine, {Decimal(tally.longNoteAddPoint)}) + "\n";
    text += line(kBurningLine, {Decimal(score.burningBonus), Decimal(tally.burningTaps)}) + "\n";
    // Widened before the doubling, since a key score above 1073741823 times 2 does not fit an int.
    const long long keyScore = static_cast<long long>(tally.keyScore) * (tally.scoreDoubled ? 2 : 1);
    text +=
        line(tally.scoreDoubled ? kDoubledTotalLine : kTotalLine,
             {Decimal(keyScore), Decimal(score.total), Decimal(score.userExpGain), Decimal(score.stageExp)});
    return text;
}

}  // namespace Framework::UI
