#include "play/score_rules.h"

#include <string>

#include "app/define/common_define.h"
#include "engine/core/log.h"
#include "progress/experience_rules.h"
#include "tables/rows/clearpoint_table.h"
#include "tables/table_helper.h"

namespace Framework::UI {
namespace {

using DEFINE::eComboGrade;
using Table::TableHelper;

constexpr int kBonusShare = 50;

// truncate(part / whole * 100) in single precision; 0 of nothing.
int PercentOf(float part, float whole) {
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
    if (nPercent < kBonusShare) return std::nullopt;
    // 95-99 -> 1, 90-94 -> 2, ... 50-54 -> 10
    return 1 + (99 - nPercent) / 5;
}

int GetComboAddPoint(int nClearPoint, eComboGrade comboGrade, int nPercent) {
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
    score.clearBonus = GetStageClearAddPoint(tally.keyScore, score.percent);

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
    if (tally.burningTaps > 0 && tally.burningValue > 0) {
        score.burningBonus =
            Truncate((static_cast<float>(tally.burningTaps) / 100.0f) *
                     (static_cast<float>(score.total) / static_cast<float>(tally.burningValue) *
                      DEFINE::COMMON_DEFINE::BURNING_TOTAL_TIME));
    }
    score.total += score.burningBonus;

    const Progress::ExperienceShares shares = Progress::SplitPlayExperience(score.total);
    score.stageExp = shares.stage;
    score.userExpGain = shares.user;
    return score;
}

std::string ResultCalcText(const PlayTally& tally, const PlayScore& score) {
    std::string text;
    text += "스테이지 클리어 퍼센트 : " + Decimal(score.percent) +
            " => 가산점수 : " + Decimal(score.clearBonus) + "\n";
    text += "콤보 카운트 [퍼펙트] : " + Decimal(tally.hitCount[3]) +
            ", [그레잇] : " + Decimal(tally.hitCount[2]) + ", [굿] : " + Decimal(tally.hitCount[1]) + "\n";
    if (!score.comboGrade) {
        text += "콤보 가산점 0\n";
    } else {
        const char* caption = *score.comboGrade == eComboGrade::COMBO_PERFECT ? "콤보 퍼펙트 퍼센트 : "
                              : *score.comboGrade == eComboGrade::COMBO_GREAT ? "콤보 그레잇 퍼센트 : "
                                                                              : "콤보 굿 퍼센트 : ";
        text += caption + Decimal(score.comboPercent) + " => 가산점수 : " + Decimal(score.comboBonus) + "\n";
    }
    text += "롱노트 추가 점수 : " + Decimal(tally.longNoteAddPoint) + "\n";
    text += "버닝 포인트 : " + Decimal(score.burningBonus) +
            ", 버닝 클릭 수 : " + Decimal(tally.burningTaps) + "\n";
    if (tally.scoreDoubled) {
        text += "키 점수(2배) : " + Decimal(static_cast<long long>(tally.keyScore) * 2);
    } else {
        text += "키 점수(1배) : " + Decimal(tally.keyScore);
    }
    text += ", 합산 점수 : " + Decimal(score.total) + ",  ";
    text += "유저 경험치 : " + Decimal(score.userExpGain) + ",  ";
    text += "스테이지 경험치 : " + Decimal(score.stageExp);
    return text;
}

}  // namespace Framework::UI
