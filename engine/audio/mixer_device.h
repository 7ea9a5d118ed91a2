// The open SDL_mixer output, shared by the audio system and by every clip and song decoded for
// it: it closes when the last of them is gone, so no sample buffer outlives the mixer that made it.
// Engine-internal.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/mixer_voice.h"
#include "engine/core/error.h"

struct Mix_Chunk;
struct _Mix_Music;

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

    // How long a mixed sample waits before it is heard: the device plays one buffer while the
    // next is mixed, so the latency it reports is the length of the buffer it asks the mixer for.
    double OutputLatencySeconds() const;
    // Where `music` (the one on the music stream) is in the song as it reaches the speakers now:
    // the stream's position at the end of the buffer last mixed, less that buffer, less the
    // latency, plus the time since. Nothing before the device has mixed a buffer.
    std::optional<double> HeardMusicPosition(_Mix_Music& music) const;

private:
    MixerDevice() = default;
    // The mixer's post-mix hook, on the audio thread with the device locked.
    static void OnMixed(void* device, std::uint8_t* stream, int bytes);
    bool Owns(MixerVoice voice) const;
    int FreeChannel();

    std::vector<std::uint64_t> _tickets;  // per channel: the play it carries
    std::uint64_t _nextTicket = 1;
    int _bytesPerSecond = 0;
    // Written by OnMixed on the audio thread, read on the game's.
    std::atomic<std::uint64_t> _lastMixCounter = 0;  // SDL's performance counter at the last mix
    std::atomic<double> _lastMixSeconds = 0.0;       // that buffer's length
};

// Mixer volumes run from 0 to 128.
int MixerVolume(float volume);

}  // namespace engine
