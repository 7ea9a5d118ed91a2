// The length of a sound file, read without an audio device (libavformat), so that a silent run
// still knows when a clip or a song ends. Engine-internal.
#pragma once

#include <filesystem>

#include "engine/core/error.h"

namespace engine {

// Seconds of the file's first audio stream; an error when the file holds no readable audio. A
// plain PCM WAV file is read from its header, anything else with FFmpeg.
Result<double> ProbeAudioSeconds(const std::filesystem::path& file);
// The same through FFmpeg whatever the file.
Result<double> ProbeAudioSecondsWithFfmpeg(const std::filesystem::path& file);

}  // namespace engine
