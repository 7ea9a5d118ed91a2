// Sound numbers of the game's data. Nothing looks a sound up by them (sounds go by resource path);
// they are kept so the values stay reserved.
#pragma once

#include <cstdint>

namespace Framework::Sound {

enum class SOUND_IDX : std::int32_t { BGM_MAIN = 400000000, EFF_INGAME_SUCCESS = 400000008 };

enum class SOUND_QUALITY_OPTION : std::int32_t {
    SOUND_QUALITY_OPTION_LOW_MAX = 6,
    SOUND_QUALITY_OPTION_MIDDLE_MAX = 8
};

}  // namespace Framework::Sound
