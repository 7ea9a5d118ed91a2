/*
 * Works out the length of a WAV file from its chunk headers without reading the samples. After the
 * RIFF header it walks chunk by chunk, remembering the format and skipping what it does not know,
 * until the data chunk gives the byte count. Anything unexpected on the way ends in an empty
 * result.
 */
#include "engine/audio/wav_length.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

constexpr std::uint16_t kPcm = 1;

// Going through unsigned char keeps bytes above 127 from turning negative, and the top byte is
// widened before its shift because it could overflow an int. The bytes 44 AC 00 00 give 44100.
std::uint32_t Little32(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

std::uint16_t Little16(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

struct PcmFormat {
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
};

}  // namespace

std::optional<double> PcmWavSeconds(const std::filesystem::path& file) {
    std::error_code error;
    // With an error code, a missing file gives an empty result instead of an exception.
    const std::uintmax_t fileBytes = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::array<char, 12> riff{};
    if (!in.read(riff.data(), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::optional<PcmFormat> format;
    // Mirrors the stream's position so that the data's end can be checked against the file size.
    // With a 16-byte format chunk first, it goes 12, 20, 36, and 44 where the data begins.
    std::uintmax_t offset = riff.size();
    std::array<char, 8> chunk{};
    while (in.read(chunk.data(), chunk.size())) {
        const std::uint32_t size = Little32(chunk.data() + 4);
        offset += chunk.size();
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            std::array<char, 16> fields{};
            if (size < fields.size() || !in.read(fields.data(), fields.size())) return std::nullopt;
            if (Little16(fields.data()) != kPcm) return std::nullopt;
            format = PcmFormat{Little16(fields.data() + 2), Little32(fields.data() + 4),
                               Little16(fields.data() + 14)};
            // Skips any extension of the format chunk, plus the pad byte that follows a chunk of
            // odd size: size 18 skips 2 bytes.
            in.seekg(static_cast<std::streamoff>(size - fields.size() + (size & 1)), std::ios::cur);
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            // The format comes first, and data that runs past the end is a truncated file.
            if (!format || format->channels == 0 || format->rate == 0 || format->bits == 0 ||
                format->bits % 8 != 0 || offset + size > fileBytes)
                return std::nullopt;
            // A trailing partial frame is dropped. For 16-bit stereo, 176400 bytes make 44100
            // frames, one second at 44100 Hz.
            const std::uint64_t frames = (static_cast<std::uint64_t>(size) * 8) /
                                         (static_cast<std::uint64_t>(format->channels) * format->bits);
            // Multiplying by the reciprocal can round differently from dividing by the rate, so
            // the form matters for matching FFmpeg.
            return static_cast<double>(frames) * (1.0 / static_cast<double>(format->rate));
        } else {
            // A skip beyond the end makes the next header read fail, which ends the loop.
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
        offset += size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace engine
