// The open SDL_mixer output, shared by the audio system and by every clip and song decoded for
// it: it closes when the last of them is gone, so no sample buffer outlives the mixer that made it.
// Engine-internal.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/mixer_voice.h"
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

private:
    MixerDevice() = default;
    bool Owns(MixerVoice voice) const;
    int FreeChannel();

    std::vector<std::uint64_t> _tickets;  // per channel: the play it carries
    std::uint64_t _nextTicket = 1;
};

// Mixer volumes run from 0 to 128.
int MixerVolume(float volume);

}  // namespace engine
