// One play of a clip on a mixer channel. The ticket tells whether the channel still carries this
// play or has been handed to a later one.
#pragma once

#include <cstdint>

namespace engine {

struct MixerVoice {
    int channel = -1;
    std::uint64_t ticket = 0;
};

}  // namespace engine
