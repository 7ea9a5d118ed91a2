// A small seeded pseudo-random generator with the ranges the game asks for.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed) : _engine(seed) {}
    // The one generator the game's draws share, seeded once from the system's entropy source, so
    // that draws made within one millisecond differ. Tests reseed it to replay a run.
    static Random& Shared();
    void Seed(std::uint32_t seed) { _engine.seed(seed); }

    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A number in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);

private:
    std::mt19937 _engine;
};

}  // namespace engine
