// The open SDL_mixer output, shared by the audio system and by every clip and song decoded for
// it: it closes when the last of them is gone, so no sample buffer outlives the mixer that made it.
// Engine-internal.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/mixer_voice.h"
#include "engine/audio/output_latency.h"
#include "engine/core/error.h"

struct Mix_Chunk;

namespace engine {

class MixerDevice {
public:
    // The process's mixer, opened on first use; an error when there is no audio device.
    static Result<std::shared_ptr<MixerDevice>> Open();
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    Result<Mix_Chunk*> LoadChunk(const std::filesystem::path& file);
    static double ChunkSeconds(const Mix_Chunk& chunk);

    // Plays on a free channel, or on the one whose play is oldest when every channel is busy.
    MixerVoice Play(Mix_Chunk& chunk, bool loop, float volume);
    bool IsPlaying(MixerVoice voice) const;
    void Halt(MixerVoice voice);
    void Pause(MixerVoice voice);
    void Resume(MixerVoice voice);
    void SetVolume(MixerVoice voice, float volume);
    void SetMasterVolume(float volume);

    // How long a mixed sample waits before it is heard, from the end of the buffer before it: as
    // the sound server reports it where it does (PulseAudio), else the length of one buffer (the
    // device plays one while the next is mixed).
    double OutputLatencySeconds() const;
    // That latency and where it comes from, for the log.
    std::string DescribeOutputLatency() const;
    // Takes the latency from `source` while it has a reading (Open picks the sound server's).
    void UseLatencySource(std::unique_ptr<OutputLatencySource> source) { _latencySource = std::move(source); }
    // The music stream has just started playing `seconds` into its song: the frames it mixes
    // are counted from here.
    void CountMusicFrom(double seconds);
    // Where the music stream is in its song as it reaches the speakers now: its start plus the
    // frames mixed up to the end of the buffer last mixed, less that buffer, less the latency,
    // plus the time since. Counting the frames the device took, rather than asking the decoder
    // where it stands, keeps a decoder's read-ahead out of it. Nothing before a buffer is mixed.
    std::optional<double> HeardMusicPosition() const;

private:
    MixerDevice() = default;
    // The mixer's post-mix hook, on the audio thread with the device locked.
    static void OnMixed(void* device, std::uint8_t* stream, int bytes);
    bool Owns(MixerVoice voice) const;
    int FreeChannel();

    std::vector<std::uint64_t> _tickets;  // per channel: the play it carries
    std::uint64_t _nextTicket = 1;
    int _bytesPerSecond = 0;
    int _bytesPerFrame = 0;
    // Written by OnMixed on the audio thread, read on the game's.
    std::atomic<std::uint64_t> _lastMixCounter = 0;       // SDL's performance counter at the last mix
    std::atomic<double> _lastMixSeconds = 0.0;            // that buffer's length
    std::atomic<bool> _musicRestarted = false;            // set by CountMusicFrom, taken by the next mix
    std::atomic<double> _musicStart = 0.0;                // seconds into the song the count starts at
    std::atomic<std::uint64_t> _musicFrames = 0;          // mixed since then while the music played
    std::unique_ptr<OutputLatencySource> _latencySource;  // none: one buffer stands in
};

// Mixer volumes run from 0 to 128.
int MixerVolume(float volume);

}  // namespace engine
