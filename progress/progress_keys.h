// Every preference key of the player's progress, with its kind and the value an absent key reads as.
#pragma once

#include <string_view>

namespace Framework::Progress {

struct IntKey {
    std::string_view name;
    int defaultValue;
};

struct TextKey {
    std::string_view name;
    std::string_view defaultValue;
};

inline constexpr IntKey kCompleteStageKey{"CompleteStage", 0};
inline constexpr IntKey kPlayTimeKey{"PlayTime", 0};
inline constexpr IntKey kProgressNumberKey{"ProgressNumber", 0};
inline constexpr IntKey kUserLevelKey{"UserLevel", 1};
inline constexpr TextKey kUserExpKey{"UserExp", "0"};  // text, because the value is unsigned
inline constexpr IntKey kLastPlayStageKey{"LastPlayStage", 1};
inline constexpr IntKey kLastSongIndexKey{"LastSongIndex", 1};
inline constexpr IntKey kLanguageKey{"Language", 10};  // 10: no language chosen yet
inline constexpr IntKey kNoteSyncKey{"NoteSync", 250};
inline constexpr IntKey kShowReviewKey{"ShowReview", 0};
inline constexpr TextKey kQuizPercentKey{"QuizPercent", "0-0"};
inline constexpr TextKey kStageScoreKey{"StageScore", ""};
inline constexpr TextKey kStageExpKey{"StageExp", ""};
inline constexpr TextKey kOptionKey{"Option", "1-1-1-1"};
inline constexpr TextKey kItemKey{"Item", ""};
inline constexpr TextKey kTutorialKey{"Tutorial", ""};
// The last play's timing for the note sync calibration (see play_timing.h); empty before one.
inline constexpr TextKey kLastPlayTimingKey{"LastPlayTiming", ""};

}  // namespace Framework::Progress
