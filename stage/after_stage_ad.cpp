/*
 * Decides from play count, item use and a drawn number whether a video follows.
 */
#include "stage/after_stage_ad.h"

#include "engine/util/random.h"

namespace Framework::Stage {

bool ShowsAdAfterStage(int gamePlayCount, bool noAdsItemUsed, std::uint32_t adPercentage, int draw) {
    if (gamePlayCount < kFirstPlayWithAds || noAdsItemUsed) return false;
    // 35 percent gives 65 / 10 = 6, so draws 7 to 9 pass.
    const std::uint32_t threshold = (100u - adPercentage) / 10u;
    return draw > 0 && static_cast<std::uint32_t>(draw) > threshold;
}

int DrawForAd() {
    return engine::Random::Shared().Range(1, kDrawMax + 1);
}

}  // namespace Framework::Stage
