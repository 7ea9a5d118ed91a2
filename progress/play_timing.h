// Framework::Progress::PlayTiming: how the player hit in their last play with music, kept so that
// the settings can set the note sync from it. The note sync moves the music against the notes
// (a larger value starts it later); a player who hits late on the music's beat is centred by
// music that comes that much earlier, so a late median lowers the sync.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/define/common_define.h"

namespace Framework::Progress {

struct PlayTiming {
    // The median error of the play's judged presses, whole milliseconds, late positive.
    int medianMs = 0;
    // The note sync the play was played with.
    int noteSync = DEFINE::COMMON_DEFINE::NOTE_SYNC_DEFAULT;
    friend bool operator==(PlayTiming, PlayTiming) = default;
};

// The note sync setting's range and its step: one step moves the music by 10 ms.
inline constexpr int kNoteSyncMin = 0;
inline constexpr int kNoteSyncMax = 500;
inline constexpr int kNoteSyncStepMs = 10;
// A judged press lies within the hit window, under half a second at the slowest notes; a stored
// median beyond this is damage.
inline constexpr int kTimingMedianLimitMs = 1000;

// The note sync that centres the play's median: its sync moved by the median in whole steps
// (a half step away from zero), kept within the setting's range.
int CalibratedNoteSync(const PlayTiming& timing);

// The stored form, "median/sync" ("23/250", "-12/248"); none for any other text, or values
// outside their ranges.
std::string EncodePlayTiming(const PlayTiming& timing);
std::optional<PlayTiming> DecodePlayTiming(std::string_view text);

}  // namespace Framework::Progress
