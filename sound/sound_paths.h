// Resource paths of the game's sounds; a clip is named by its path, so these also name the
// music a source holds.
#pragma once

#include <string_view>

namespace Framework::Sound::SoundPath {

// Effects.
inline constexpr std::string_view kButtonClick = "Sound/backsound/soundFX/btn_on";
inline constexpr std::string_view kQuizReady = "Sound/backsound/soundFX/ready";
inline constexpr std::string_view kQuizRight = "Sound/backsound/soundFX/quiz_O";
inline constexpr std::string_view kQuizWrong = "Sound/backsound/soundFX/quiz_X";
inline constexpr std::string_view kResultSuccess = "Sound/backsound/soundFX/result_success";
// Music: the title and the stage map loop, burning mode plays once.
inline constexpr std::string_view kTitleMusic = "Sound/backsound/soundFX/intro_start";
inline constexpr std::string_view kStageMusic = "Sound/backsound/Main";
inline constexpr std::string_view kBurningMusic = "Sound/backsound/burning-1";

}  // namespace Framework::Sound::SoundPath
