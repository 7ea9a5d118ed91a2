/*
 * Builds small WAV files byte by byte in a temporary folder and checks the length that
 * PcmWavSeconds reads from their headers. A WavCase describes one file, WavBytes lays out its
 * chunks and Write puts it on disk. Plain PCM files, and the WAV files under the assets folder,
 * must give exactly the number that FFmpeg's probe gives. Files outside that plain form must give
 * no value at all, which leaves them to FFmpeg.
 */
#include "engine/audio/wav_length.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/audio_probe.h"
#include "tests/support/temp_folder.h"

namespace {

// The bytes of a WAV file: its format chunk and `dataBytes` of silence, with what the case adds.
struct WavCase {
    // Also the file's name in the test folder, so two cases of one test need different names.
    const char* name;
    std::uint16_t formatTag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 44100;
    std::uint16_t bits = 16;
    // With the defaults a second takes 44100 * 2 = 88200 bytes, so 13230 bytes last 0.15 s.
    std::uint32_t dataBytes = 13230;
    std::uint32_t extraFormatBytes = 0;  // a longer format chunk
    std::uint32_t chunkBeforeData = 0;   // a LIST chunk of this size between format and data
    std::uint32_t missingDataBytes = 0;  // cut off the end of the file
    bool dataBeforeFormat = false;
};

// Lowest byte first, as RIFF stores its numbers: 44100 is 0xAC44 and goes out as 44 AC 00 00.
void Put32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
}
void Put16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>(value >> 8));
}

std::string WavBytes(const WavCase& wav) {
    std::string format = "fmt ";
    Put32(format, 16 + wav.extraFormatBytes);
    Put16(format, wav.formatTag);
    Put16(format, wav.channels);
    Put32(format, wav.rate);
    // Multiplied out before the division by 8, so sizes that are not whole bytes lose nothing
    // early: 12 bits mono gives 66150 bytes a second.
    Put32(format, wav.rate * wav.channels * wav.bits / 8);
    Put16(format, static_cast<std::uint16_t>(wav.channels * wav.bits / 8));
    Put16(format, wav.bits);
    // A chunk of odd size is followed by a pad byte that its size field does not count: 3 extra
    // bytes give a stated size of 19 and 4 zeros here.
    format.append(wav.extraFormatBytes + (wav.extraFormatBytes & 1), '\0');
    std::string list;
    if (wav.chunkBeforeData) {
        list = "LIST";
        Put32(list, wav.chunkBeforeData);
        list.append(wav.chunkBeforeData + (wav.chunkBeforeData & 1), 'x');
    }
    std::string data = "data";
    Put32(data, wav.dataBytes);
    // The size above stays the full one, so a cut file promises more data than it holds.
    // missingDataBytes must not exceed dataBytes, as the unsigned difference would wrap.
    data.append(wav.dataBytes - wav.missingDataBytes, '\0');
    // The LIST chunk is written only in the usual order; with the data first it is left out.
    const std::string body = wav.dataBeforeFormat ? data + format : format + list + data;
    std::string file = "RIFF";
    // The 4 counts the "WAVE" tag, which lies inside the RIFF size.
    Put32(file, static_cast<std::uint32_t>(4 + body.size()));
    return file + "WAVE" + body;
}

std::filesystem::path Write(const std::filesystem::path& folder, const WavCase& wav) {
    const std::filesystem::path file = folder / (std::string(wav.name) + ".wav");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(file, std::ios::binary) << WavBytes(wav);
    return file;
}

// Every length read from the header is the very number FFmpeg gives the same file.
TEST(PcmWavSeconds, EqualsFfmpegForPlainPcmFiles) {
    testing_support::TempFolder folder;
    const WavCase cases[] = {
        {.name = "mono16"},
        {.name = "stereo16_48k", .channels = 2, .rate = 48000, .dataBytes = 192001 * 4},
        {.name = "mono8_22k", .rate = 22050, .bits = 8, .dataBytes = 7777},
        {.name = "stereo24", .channels = 2, .bits = 24, .dataBytes = 6 * 12345},
        {.name = "odd_frames", .dataBytes = 13231},
        {.name = "long_format", .extraFormatBytes = 3},
        {.name = "list_chunk", .chunkBeforeData = 27},
    };
    for (const WavCase& wav : cases) {
        const std::filesystem::path file = Write(folder.Path(), wav);
        const auto header = engine::PcmWavSeconds(file);
        const auto ffmpeg = engine::ProbeAudioSecondsWithFfmpeg(file);
        ASSERT_TRUE(ffmpeg) << wav.name << ": " << ffmpeg.GetError().Describe();
        ASSERT_TRUE(header.has_value()) << wav.name;
        // Compared without a tolerance: a header length that differs in the last bit from FFmpeg's
        // fails.
        EXPECT_EQ(*header, ffmpeg.Value()) << wav.name;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(NUKLETS_SOURCE_DIR "/assets")) {
        if (entry.path().extension() != ".wav") continue;
        const auto header = engine::PcmWavSeconds(entry.path());
        const auto ffmpeg = engine::ProbeAudioSecondsWithFfmpeg(entry.path());
        ASSERT_TRUE(header.has_value() && ffmpeg) << entry.path();
        EXPECT_EQ(*header, ffmpeg.Value()) << entry.path();
    }
}

TEST(PcmWavSeconds, LeavesOtherFilesToFfmpeg) {
    testing_support::TempFolder folder;
    const WavCase cases[] = {
        {.name = "adpcm", .formatTag = 0x11, .bits = 4}, {.name = "extensible", .formatTag = 0xfffe},
        {.name = "truncated", .missingDataBytes = 100},  {.name = "data_first", .dataBeforeFormat = true},
        {.name = "no_channels", .channels = 0},          {.name = "twelve_bits", .bits = 12},
    };
    for (const WavCase& wav : cases)
        EXPECT_FALSE(engine::PcmWavSeconds(Write(folder.Path(), wav))) << wav.name;
    // Neither another format's content nor a missing file is a failure for the caller to handle,
    // just an empty result.
    const std::filesystem::path notWav = folder.Path() / "song.ogg";
    std::ofstream(notWav, std::ios::binary) << "OggS not a wav";
    EXPECT_FALSE(engine::PcmWavSeconds(notWav));
    EXPECT_FALSE(engine::PcmWavSeconds(folder.Path() / "absent.wav"));
}

}  // namespace
