/*
 * Draws numbers from the object's own engine, so the same seed and calls repeat the same numbers.
 */
#include "engine/util/random.h"

namespace engine {

Random& Random::Shared() {
    static Random shared(std::random_device{}());
    return shared;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // The distribution needs a low bound no higher than its high one; (0, 3) draws 0, 1 or 2.
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(_engine);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(_engine);
}

}  // namespace engine
