#include "engine/util/random.h"

#include "engine/util/date_time.h"

namespace engine {

Random Random::FromWallClockMillisecond() {
    return Random(static_cast<std::uint32_t>(LocalDateTime::Now().millisecond));
}

Random& Random::Shared() {
    static Random shared(std::random_device{}());
    return shared;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(_engine);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(_engine);
}

}  // namespace engine
