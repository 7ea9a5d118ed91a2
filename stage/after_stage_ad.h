// Whether the way from the result popup back to the stage map passes through a rewarded video.
// Only from the sixth play of a run on, never in a play that used the no-ads item, and then by a
// draw against the stage's ad percentage in tenths.
#pragma once

#include <cstdint>

namespace Framework::Stage {

// The item that keeps the video away after the play it was used in.
inline constexpr int kNoAdsItem = 4;
inline constexpr int kFirstPlayWithAds = 6;
// Draws run from 1 to kDrawMax.
inline constexpr int kDrawMax = 9;

// `draw` is 1 to 9. The threshold (100 - adPercentage) / 10 is unsigned, so a percentage above 100
// makes it huge and no draw beats it.
bool ShowsAdAfterStage(int gamePlayCount, bool noAdsItemUsed, std::uint32_t adPercentage, int draw);

// A draw from the engine's shared generator.
int DrawForAd();

}  // namespace Framework::Stage
