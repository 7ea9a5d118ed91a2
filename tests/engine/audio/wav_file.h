// Writes a small PCM WAV file (a quiet sine tone), so audio tests need no asset from elsewhere.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace testing_support {

// Replaces a file already there. A part of a frame is cut off: 0.5 s at 8000 Hz gives 4000
// samples.
inline void WriteWav(const std::filesystem::path& file, double seconds, int frequency = 8000) {
    std::filesystem::create_directories(file.parent_path());
    const auto frames = static_cast<std::uint32_t>(seconds * frequency);
    std::vector<std::int16_t> samples(frames);
    for (std::uint32_t i = 0; i < frames; ++i) {
        samples[i] = static_cast<std::int16_t>(2000.0 * std::sin(2.0 * 3.14159265 * 440.0 * i / frequency));
    }
    const std::uint32_t dataBytes = frames * 2;
    std::ofstream out(file, std::ios::binary);
    // Writes the value's bytes as they lie in memory, which suits WAV's little-endian fields on a
    // little-endian machine.
    auto put32 = [&](std::uint32_t value) { out.write(reinterpret_cast<const char*>(&value), 4); };
    auto put16 = [&](std::uint16_t value) { out.write(reinterpret_cast<const char*>(&value), 2); };
    out.write("RIFF", 4);
    // The size after this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data header, then the
    // samples. 8000 data bytes give 8036.
    put32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(static_cast<std::uint32_t>(frequency));
    // Bytes per second: one channel of 2 bytes per sample.
    put32(static_cast<std::uint32_t>(frequency) * 2);
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

}  // namespace testing_support
