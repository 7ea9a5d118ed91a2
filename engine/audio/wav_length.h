// The length of a plain PCM WAV file, read from its header: a silent run learns a short clip's
// length without loading FFmpeg (whose libraries are most of what a start-up would load for it).
// Engine-internal.
#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Seconds of sound in an uncompressed PCM WAV file whose data lies whole in the file, computed as
// FFmpeg computes it; nothing for any other file (compressed, truncated or not a WAV at all),
// which FFmpeg's probe then reads.
std::optional<double> PcmWavSeconds(const std::filesystem::path& file);

}  // namespace engine
